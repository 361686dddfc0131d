# The time a release is dated with, in seconds since 1970-01-01 UTC:
#  - SOURCE_DATE_EPOCH, when it is set;
#  - else, in a git checkout, the time of the commit being built (HEAD);
#  - else (sources without git, such as an unpacked archive), the date of the
#    newest entry of packaging/debian/changelog.
# Every file time in the packages is this time, so that the same sources
# give the same bytes whenever they are built.
#
#   cmake -DSOURCE_DIR=<source root> [-DOUTPUT=<file>] -P source_date_epoch.cmake
# prints it, or writes it to OUTPUT, leaving OUTPUT untouched when it holds
# the same time already (so that what depends on it is not rebuilt).

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(origin "SOURCE_DATE_EPOCH")
elseif(EXISTS "${SOURCE_DIR}/.git")
  # A checkout that git cannot read (another user's, say) is an error, not
  # a reason to date the release otherwise.
  execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git cannot read the commit time of ${SOURCE_DIR}; "
                        "set SOURCE_DATE_EPOCH to build from it")
  endif()
  set(origin "the commit")
else()
  file(STRINGS "${SOURCE_DIR}/packaging/debian/changelog" signatures REGEX "^ -- ")
  list(GET signatures 0 signature)
  if(NOT signature MATCHES ">  (.+)$")
    message(FATAL_ERROR "no date in the changelog's signature line: ${signature}")
  endif()
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the changelog's date: ${CMAKE_MATCH_1}")
  endif()
  set(origin "the changelog")
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the time from ${origin} is not a number of seconds: '${epoch}'")
endif()

if(OUTPUT)
  set(old "")
  if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
  endif()
  if(NOT old STREQUAL "${epoch}\n")
    file(WRITE "${OUTPUT}" "${epoch}\n")
  endif()
else()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${epoch}")
endif()
