# Desktop integration: the launcher, the hicolor icons and the AppStream
# metainfo, all named by the one application id NUMORIA_APP_ID, installed to
# the standard places under the install prefix.
#
#   share/applications/<id>.desktop
#   share/icons/hicolor/scalable/apps/<id>.svg
#   share/icons/hicolor/<n>x<n>/apps/<id>.png     n = 16 ... 256
#   share/metainfo/<id>.metainfo.xml
#
# The program itself is installed by app/ (install(TARGETS numoria)).

set(NUMORIA_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/app/data)
set(NUMORIA_ICON_SIZES 16 24 32 48 64 128 256)

set(_desktop_file ${NUMORIA_DATA_DIR}/${NUMORIA_APP_ID}.desktop)
set(_metainfo_file ${NUMORIA_DATA_DIR}/${NUMORIA_APP_ID}.metainfo.xml)
set(_icon_svg ${NUMORIA_DATA_DIR}/icons/${NUMORIA_APP_ID}.svg)

# The files carry the id and the version literally (so that they can be read
# and validated as they stand); refuse to configure when they disagree with
# the project.
file(STRINGS ${_desktop_file} _icon_line REGEX "^Icon=")
if(NOT _icon_line STREQUAL "Icon=${NUMORIA_APP_ID}")
  message(FATAL_ERROR "${_desktop_file}: expected Icon=${NUMORIA_APP_ID}, found '${_icon_line}'")
endif()
file(READ ${_metainfo_file} _metainfo)
if(NOT _metainfo MATCHES "<id>${NUMORIA_APP_ID}</id>")
  message(FATAL_ERROR "${_metainfo_file}: the component id is not ${NUMORIA_APP_ID}")
endif()
if(NOT _metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "${_metainfo_file}: no release entry for version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY
  CMAKE_CONFIGURE_DEPENDS ${_desktop_file} ${_metainfo_file})

install(FILES ${_desktop_file}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_metainfo_file}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size IN LISTS NUMORIA_ICON_SIZES)
  install(FILES ${NUMORIA_DATA_DIR}/icons/${NUMORIA_APP_ID}-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
    RENAME ${NUMORIA_APP_ID}.png)
endforeach()

# The manual page, with the project's version, compressed at configure time
# without a time stamp so that the package is reproducible.
find_program(NUMORIA_GZIP gzip REQUIRED)
set(_manpage ${CMAKE_CURRENT_BINARY_DIR}/desktop/numoria.1)
configure_file(${NUMORIA_DATA_DIR}/numoria.1.in ${_manpage} @ONLY)
execute_process(COMMAND ${NUMORIA_GZIP} -9 -n -c ${_manpage}
  OUTPUT_FILE ${_manpage}.gz RESULT_VARIABLE _gzip_rc)
if(NOT _gzip_rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${_manpage}")
endif()
install(FILES ${_manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Completion of the command line's options in bash (bash-completion finds it
# by the program's name).
install(FILES ${NUMORIA_DATA_DIR}/numoria.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME numoria)
