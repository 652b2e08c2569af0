# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake
#         [-DQUORVAN_WINDOWS_QT=~/.cache/quorvan/qt6-base-VERSION-mingw-w64]
#         [-DQUORVAN_WINDOWS_SQLITE=~/.cache/quorvan/sqlite3-VERSION-mingw-w64]
# Programs without Qt are linked statically (C++ runtime, libgcc, winpthreads), so each .exe
# runs alone; the window program shares the MinGW runtime DLLs with Qt's (see CMakeLists.txt).
# Tests run under Wine through wine-run, with the Wine prefix inside the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# A Windows Qt (./dev windows-qt) is found under its prefix; its tools (moc, rcc, uic) are the
# build machine's own Qt of the same version.
set(QUORVAN_WINDOWS_QT "" CACHE PATH "Prefix of a Qt 6 built for Windows with this compiler")
# SQLite for the store of tags (./dev's windows_sqlite), a static library under its prefix:
# by default the one built into the cache, when there is one; without it the store is left out.
file(GLOB cached_sqlite "$ENV{HOME}/.cache/quorvan/sqlite3-*-mingw-w64")
if(DEFINED ENV{XDG_CACHE_HOME})
  file(GLOB cached_sqlite "$ENV{XDG_CACHE_HOME}/quorvan/sqlite3-*-mingw-w64")
endif()
list(SORT cached_sqlite)
list(POP_BACK cached_sqlite newest_sqlite)
set(QUORVAN_WINDOWS_SQLITE "${newest_sqlite}" CACHE PATH "Prefix of SQLite built for Windows with this compiler")
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${QUORVAN_WINDOWS_QT} ${QUORVAN_WINDOWS_SQLITE})
if(QUORVAN_WINDOWS_QT)
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
# A tree first configured when every program was linked statically keeps "-static" in its
# cache: it goes, so that the Qt programs can share the runtime DLLs.
if(CMAKE_EXE_LINKER_FLAGS STREQUAL "-static")
  set(CMAKE_EXE_LINKER_FLAGS "" CACHE STRING "Flags used by the linker during all build types." FORCE)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)  # listed under Wine when ctest runs, not while building
