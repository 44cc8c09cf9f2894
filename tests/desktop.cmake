# Desktop integration and the Debian package: what `cmake --install` puts in
# place, and the .deb that CPack makes of it. Only in the normal build: the
# sanitizer build's program is not what gets installed.
if(NUMORIA_SANITIZE)
  return()
endif()

set(_desktop_tests ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
set(_deb_dir ${CMAKE_CURRENT_BINARY_DIR}/desktop-deb)
# The icon sizes a desktop picks from: each must be installed.
set(_icon_sizes "16 24 32 48 64 128 256")
# Install into a scratch DESTDIR: launcher, metainfo and icons validate and
# agree on the application id; nothing else is installed.
add_test(NAME desktop.install
  COMMAND ${_desktop_tests}/install.sh ${CMAKE_BINARY_DIR} ${NUMORIA_APP_ID}
          ${PROJECT_VERSION} "${_icon_sizes}")
set_tests_properties(desktop.install PROPERTIES TIMEOUT 60 LABELS desktop)

# The metainfo's screenshot addresses name pictures committed to the tree.
add_test(NAME desktop.screenshots
  COMMAND ${_desktop_tests}/screenshots.sh ${PROJECT_SOURCE_DIR}
          ${PROJECT_SOURCE_DIR}/app/data/${NUMORIA_APP_ID}.metainfo.xml)
set_tests_properties(desktop.screenshots PROPERTIES TIMEOUT 30 LABELS desktop)

# The package tests share one .deb, built by the first and removed by the last.
add_test(NAME desktop.deb.build
  COMMAND ${_desktop_tests}/make-deb.sh ${CMAKE_BINARY_DIR} ${_deb_dir})
add_test(NAME desktop.deb.lintian
  COMMAND ${_desktop_tests}/lintian.sh ${_deb_dir})
add_test(NAME desktop.deb.contents
  COMMAND ${_desktop_tests}/deb-contents.sh ${_deb_dir} ${NUMORIA_APP_ID}
          ${PROJECT_VERSION} "${_icon_sizes}")
add_test(NAME desktop.deb.starts
  COMMAND ${_desktop_tests}/deb-starts.sh ${_deb_dir})
add_test(NAME desktop.deb.resolves
  COMMAND ${_desktop_tests}/deb-resolves.sh ${_deb_dir})
add_test(NAME desktop.deb.cleanup
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_deb_dir})

set_tests_properties(desktop.deb.build PROPERTIES
  FIXTURES_SETUP numoria_deb TIMEOUT 180 LABELS desktop)
set_tests_properties(desktop.deb.lintian PROPERTIES
  FIXTURES_REQUIRED numoria_deb TIMEOUT 300 LABELS desktop)
set_tests_properties(desktop.deb.contents PROPERTIES
  FIXTURES_REQUIRED numoria_deb FIXTURES_SETUP numoria_deb_root TIMEOUT 60 LABELS desktop)
set_tests_properties(desktop.deb.starts PROPERTIES
  FIXTURES_REQUIRED "numoria_deb;numoria_deb_root" TIMEOUT 60 LABELS desktop)
set_tests_properties(desktop.deb.resolves PROPERTIES
  FIXTURES_REQUIRED numoria_deb SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS desktop)
set_tests_properties(desktop.deb.cleanup PROPERTIES
  FIXTURES_CLEANUP "numoria_deb;numoria_deb_root" LABELS desktop)
