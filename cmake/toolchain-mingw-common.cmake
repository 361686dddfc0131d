# What both Windows toolchain files share, once CAPCODE_MINGW_TRIPLE names
# the compilers' target (x86_64-w64-mingw32 or i686-w64-mingw32).
set(CMAKE_C_COMPILER ${CAPCODE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CAPCODE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CAPCODE_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${CAPCODE_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${CAPCODE_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# Only the target's own headers and libraries: nothing from the build
# machine's /usr/include or /usr/lib may leak into a Windows program.
set(CMAKE_FIND_ROOT_PATH /usr/${CAPCODE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static C and C++ runtimes and winpthreads: the programs then need only the
# DLLs that come with Windows.  No link time in the header: a rebuild gives
# the same bytes (the header's checksum included).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
# Release programs without their symbol tables, as they ship.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")
