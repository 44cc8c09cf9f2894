# Run by CPack after it has installed and stripped the files to be packaged:
# removes the .comment and .note sections that a plain strip leaves in the
# program, as Debian's dh_strip does.
find_program(_strip NAMES strip)
if(NOT _strip)
  return()
endif()
file(GLOB_RECURSE _programs LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/bin/*")
foreach(_p IN LISTS _programs)
  if(IS_SYMLINK "${_p}")
    continue()
  endif()
  execute_process(COMMAND "${_strip}" --remove-section=.comment --remove-section=.note "${_p}"
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${_p}")
  endif()
endforeach()
