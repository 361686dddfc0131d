find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_executable(capcode_forms_tests access_keys_test.cpp picture_names_test.cpp placement_test.cpp)
target_link_libraries(capcode_forms_tests PRIVATE capcode_forms capcode_test_support
                      capcode_test_main)
gtest_discover_tests(capcode_forms_tests DISCOVERY_MODE PRE_TEST)

add_library(capcode_gui_test_main STATIC support/gui_test_main.cpp)
target_include_directories(capcode_gui_test_main PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(capcode_gui_test_main PUBLIC capcode_forms GTest::gtest Qt6::Widgets
                      Qt6::Test)

add_executable(capcode_window_tests window_test.cpp pictures_test.cpp random_window_test.cpp)
target_link_libraries(capcode_window_tests PRIVATE capcode_window capcode_resources
                      capcode_gui_test_main)
target_compile_definitions(capcode_window_tests PRIVATE
                           CAPCODE_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
gtest_discover_tests(capcode_window_tests DISCOVERY_MODE PRE_TEST
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The same window at device-pixel ratios above 1, one run of the program for
# each ratio.
add_executable(capcode_high_dpi_window_tests high_dpi_window_test.cpp)
target_link_libraries(capcode_high_dpi_window_tests PRIVATE capcode_window capcode_resources
                      capcode_gui_test_main)
foreach(ratio 2 1.5)
  string(REPLACE "." "_" name "${ratio}")
  gtest_discover_tests(capcode_high_dpi_window_tests DISCOVERY_MODE PRE_TEST
                       TEST_PREFIX "Ratio${name}."
                       PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=${ratio}")
endforeach()

find_package(X11 REQUIRED)
add_executable(capcode_real_window_tests real_window_test.cpp support/xvfb.cpp
               support/x_display.cpp)
target_link_libraries(capcode_real_window_tests PRIVATE capcode_test_support capcode_test_main
                      X11::X11)
target_compile_definitions(capcode_real_window_tests PRIVATE
                           CAPCODE_PROGRAM_PATH="$<TARGET_FILE:capcode>"
                           CAPCODE_OPENBOX_CONFIG="${CMAKE_CURRENT_SOURCE_DIR}/support/openbox_rc.xml")
add_dependencies(capcode_real_window_tests capcode)
gtest_discover_tests(capcode_real_window_tests DISCOVERY_MODE PRE_TEST)
