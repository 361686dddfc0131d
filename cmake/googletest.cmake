# GoogleTest for a cross build, compiled from the sources that Debian's
# googletest package installs, with this build's compiler.  Gives the same
# GTest::gtest target as find_package(GTest) does; the tests use no gmock.
set(CAPCODE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${CAPCODE_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${CAPCODE_GOOGLETEST_SOURCE} "
                      "(Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${CAPCODE_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
foreach(target gtest gtest_main)
  # Not our code: our warning options are not its business.
  target_compile_options(${target} PRIVATE -w)
endforeach()
