# The tests of the Windows build.  The test programs run under Wine through
# the emulator wrapper (wine-run in the build folder); the checks of
# capcode-cli.exe against the Linux program run on the build machine.
set(CAPCODE_WINE_TEST_TIMEOUT 60 CACHE STRING "Seconds one test under Wine may take")

gtest_discover_tests(capcode_core_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                     PROPERTIES TIMEOUT ${CAPCODE_WINE_TEST_TIMEOUT})

add_executable(capcode_windows_tests windows/cli_program_test.cpp windows/resources_test.cpp)
target_link_libraries(capcode_windows_tests PRIVATE capcode_test_support capcode_test_main
                      capcode_windows_resources version)
target_compile_definitions(capcode_windows_tests PRIVATE
  CAPCODE_CLI_PATH="${CAPCODE_TEST_PATH_PREFIX}$<TARGET_FILE:capcode-cli>"
  CAPCODE_RESOURCES_DIR="${CAPCODE_TEST_PATH_PREFIX}${PROJECT_SOURCE_DIR}/resources"
  CAPCODE_MANIFEST_PATH="${CAPCODE_TEST_PATH_PREFIX}${PROJECT_BINARY_DIR}/resources/windows/capcode.manifest"
  CAPCODE_VERSION="${PROJECT_VERSION}"
  CAPCODE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  CAPCODE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  CAPCODE_VERSION_PATCH=${PROJECT_VERSION_PATCH})
add_dependencies(capcode_windows_tests capcode-cli)
if(TARGET capcode)
  target_compile_definitions(capcode_windows_tests PRIVATE
    CAPCODE_PROGRAM_PATH="${CAPCODE_TEST_PATH_PREFIX}$<TARGET_FILE:capcode>")
  add_dependencies(capcode_windows_tests capcode)
endif()
gtest_discover_tests(capcode_windows_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                     PROPERTIES TIMEOUT ${CAPCODE_WINE_TEST_TIMEOUT})

# The Linux capcode-cli, built from the same sources with the build
# machine's compiler: what the Windows program must print byte for byte.
include(ExternalProject)
ExternalProject_Add(capcode_linux_cli
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/linux-cli
  CMAKE_ARGS -G Ninja -DCAPCODE_WINDOW=OFF -DCAPCODE_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target capcode-cli
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/linux-cli/cli/capcode-cli
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL OFF)
set(CAPCODE_LINUX_CLI ${PROJECT_BINARY_DIR}/linux-cli/cli/capcode-cli)

foreach(check AllIsByteIdenticalToLinux BadCodesAsOnLinux HungarianLocaleGivesAComma
              ConsoleShowsTheText FailedWriteIsReported)
  add_test(NAME WineCli.${check}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/cli_under_wine.sh ${check}
                   ${CAPCODE_WINE_RUN} $<TARGET_FILE:capcode-cli> ${CAPCODE_LINUX_CLI})
  set_tests_properties(WineCli.${check} PROPERTIES TIMEOUT ${CAPCODE_WINE_TEST_TIMEOUT})
endforeach()
# Each Wine process whose locale differs from the last one's rewrites the
# prefix's regional settings as it starts, and the decimal symbol is read
# from there: a test under another locale runs with no other Wine test.
set_tests_properties(WineCli.HungarianLocaleGivesAComma PROPERTIES RUN_SERIAL ON)

# The installer: installs into the shared prefix, so alone; capcode.exe
# needs an X display.
add_test(NAME WineMsi.InstallRunUninstall
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/win32/with_display.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi_under_wine.sh ${CAPCODE_WINE_RUN}
                 ${CAPCODE_MSI} $<TARGET_EXISTS:capcode>)
set_tests_properties(WineMsi.InstallRunUninstall PROPERTIES TIMEOUT 120 RUN_SERIAL ON)
