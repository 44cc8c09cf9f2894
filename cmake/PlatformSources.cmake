# The one way a folder chooses its platform files. Each seam is one header
# with one source per system behind it (terminal.h: terminal_posix.cpp and
# terminal_windows.cpp); a folder lists its seams' sources with
#
#   numoria_platform_sources(<list> LINUX <sources...> WINDOWS <sources...>)
#
# which appends this system's sources to <list>. No other CMake code asks
# which system it builds for to pick a source. The texts of every system's
# sources are translated alike (numoria_translated_sources).
function(numoria_platform_sources list)
  cmake_parse_arguments(PARSE_ARGV 1 _platform "" "" "LINUX;WINDOWS")
  if(_platform_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "numoria_platform_sources: LINUX or WINDOWS before ${_platform_UNPARSED_ARGUMENTS}")
  endif()
  if(WIN32)
    set(_chosen ${_platform_WINDOWS})
  else()
    set(_chosen ${_platform_LINUX})
  endif()
  set(${list} ${${list}} ${_chosen} PARENT_SCOPE)
endfunction()

# Every source and header of the folder of the calling CMakeLists.txt and
# its sub-folders, whichever system they are built for, into <variable> of
# the parent scope: what lupdate reads for the folder (app/CMakeLists.txt).
function(numoria_translated_sources variable)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(${variable} ${_files} PARENT_SCOPE)
endfunction()
