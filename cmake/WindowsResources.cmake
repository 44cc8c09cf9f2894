# The Windows program's resources: its icon, made at build time from the
# desktop icons' PNGs (icotool, Debian's icoutils), and its version
# information from the project's version.
#
#   numoria_windows_resources(<var>)  sets <var> to the .rc file to compile in.

function(numoria_windows_resources out_var)
  find_program(NUMORIA_ICOTOOL icotool REQUIRED)
  set(_dir ${PROJECT_BINARY_DIR}/windows)
  set(_icons ${PROJECT_SOURCE_DIR}/app/data/icons)
  set(_pngs "")
  # The sizes Windows shows: lists, the taskbar, the desktop, Explorer's
  # large icons (256 is kept as PNG inside the .ico, as Windows expects).
  foreach(_size 16 24 32 48 64 128)
    list(APPEND _pngs ${_icons}/${NUMORIA_APP_ID}-${_size}.png)
  endforeach()
  set(NUMORIA_ICO ${_dir}/numoria.ico)
  add_custom_command(OUTPUT ${NUMORIA_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${NUMORIA_ICOTOOL} -c -o ${NUMORIA_ICO} ${_pngs} -r ${_icons}/${NUMORIA_APP_ID}-256.png
    DEPENDS ${_pngs} ${_icons}/${NUMORIA_APP_ID}-256.png
    COMMENT "Making the Windows icon")
  add_custom_target(numoria_windows_icon DEPENDS ${NUMORIA_ICO})

  # 1.02 -> 1,2,0,0
  set(NUMORIA_RC_VERSION "${PROJECT_VERSION_MAJOR},0,0,0")
  if(NOT "${PROJECT_VERSION_MINOR}" STREQUAL "")
    math(EXPR _minor "${PROJECT_VERSION_MINOR}")
    set(NUMORIA_RC_VERSION "${PROJECT_VERSION_MAJOR},${_minor},0,0")
  endif()
  set(NUMORIA_RC_DESCRIPTION "Numoria: arithmetic worksheets")
  set(_rc ${_dir}/numoria.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/numoria.rc.in ${_rc} @ONLY)
  set_source_files_properties(${_rc} PROPERTIES OBJECT_DEPENDS ${NUMORIA_ICO})
  set(${out_var} ${_rc} PARENT_SCOPE)
endfunction()
