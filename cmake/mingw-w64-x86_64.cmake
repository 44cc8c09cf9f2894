# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (GCC, POSIX
# threads: Qt needs std::thread).
#
# A Qt for Windows installed outside the MinGW sysroot is found when its
# folder is named by CMAKE_PREFIX_PATH or by the environment variable
# NUMORIA_QT_WINDOWS: both are added to the find roots below, so that Qt's
# package files and libraries are searched there and not on this Linux host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_numoria_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_numoria_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_numoria_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_numoria_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_numoria_mingw})
# CMake reads this file again for every try_compile project, where
# CMAKE_PREFIX_PATH is not set; the environment variable reaches those too.
foreach(_numoria_root IN LISTS CMAKE_PREFIX_PATH NUMORIA_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${_numoria_root})
endforeach()
if(DEFINED ENV{NUMORIA_QT_WINDOWS} AND NOT "$ENV{NUMORIA_QT_WINDOWS}" STREQUAL "")
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{NUMORIA_QT_WINDOWS}")
endif()
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)

# Programs (moc, rcc, lrelease, windres…) run on this host; everything linked
# into the Windows program comes from the roots above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
