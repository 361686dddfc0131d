# Runs the Windows test programs of a cross build under Wine: a wrapper,
# wine-run in the build folder, with a Wine prefix inside the build folder,
# becomes the emulator of every program target made after this.

# Each architecture's own loader, and a prefix of its kind: with the 32-bit
# Wine installed beside the 64-bit one, plain "wine" is the 32-bit loader.
# The prefix reports the newest Windows the tests know of for 64 bits and
# the oldest the programs run on for 32, so that the tests that depend on
# the version see both.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(loader wine64)
  set(CAPCODE_WINEARCH win64)
  set(CAPCODE_WINE_WINDOWS_VERSION win10)
else()
  set(loader wine)
  set(CAPCODE_WINEARCH win32)
  set(CAPCODE_WINE_WINDOWS_VERSION win7)
endif()
find_program(CAPCODE_WINE_LOADER NAMES ${loader} PATHS /usr/lib/wine NO_DEFAULT_PATH
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(CAPCODE_WINESERVER NAMES wineserver PATHS /usr/lib/wine REQUIRED)
find_path(CAPCODE_WINE_FONTS NAMES tahoma.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(CAPCODE_WINEPREFIX "${PROJECT_BINARY_DIR}/wineprefix")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CAPCODE_WINE_RUN "${PROJECT_BINARY_DIR}/wine-run")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CAPCODE_WINE_RUN}")
