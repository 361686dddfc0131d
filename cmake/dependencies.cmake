# Every library the build uses, each looked up once, here, for the whole
# tree; the folders only link their targets.

# A cross build from Linux takes the header-only libraries from the build
# machine.
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
  include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
  capcode_offer_host_headers(nlohmann_json nlohmann_json::nlohmann_json /usr/include/nlohmann
                             /usr/share/cmake/nlohmann_json)
endif()
# capcode-cli's JSON output; header-only.
find_package(nlohmann_json 3.2 REQUIRED)

if(CAPCODE_WINDOW AND NOT WIN32)
  # The form layer's Qt backend, the resources and the pictures' generator;
  # the window tests drive Qt through its test library.
  set(qt_components Core Gui Widgets)
  if(CAPCODE_TESTS)
    list(APPEND qt_components Test)
  endif()
  find_package(Qt6 REQUIRED COMPONENTS ${qt_components})
  # Where Qt talks to X11 the backend reaches libxcb; the real-window tests
  # and the start-up benchmark watch the X server through Xlib and Damage.
  if(QT_FEATURE_xcb OR CAPCODE_TESTS OR CAPCODE_BENCHMARKS)
    find_package(X11 REQUIRED)
  endif()
endif()

if(CAPCODE_TESTS)
  if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/googletest.cmake)
  else()
    find_package(GTest REQUIRED)
  endif()
endif()
if(CAPCODE_BENCHMARKS AND NOT WIN32)
  find_package(benchmark REQUIRED)
endif()
