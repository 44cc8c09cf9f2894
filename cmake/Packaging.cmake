# The Debian package, built by CPack from the install rules:
#
#   cmake --build build && (cd build && cpack -G DEB)
#
# gives numoria_<version>_<arch>.deb. Its dependencies are Debian's own
# runtime packages, found by dpkg-shlibdeps, plus the font it cannot see.

set(NUMORIA_MAINTAINER "Numoria authors <numoria@users.noreply.github.com>")
set(NUMORIA_HOMEPAGE "https://github.com/numoria/numoria")
set(_debian_dir ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian)
set(_pkg_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_pkg_doc_dir})

# /usr/share/doc/numoria/copyright: machine-readable, with the full text of
# the font licence (Debian keeps no copy of the OFL in common-licenses).
set(_ofl ${CMAKE_CURRENT_SOURCE_DIR}/glyphs/OFL.txt)
file(STRINGS ${_ofl} _ofl_lines)
set(NUMORIA_OFL_TEXT "")
foreach(_line IN LISTS _ofl_lines)
  string(STRIP "${_line}" _stripped)
  if(_stripped STREQUAL "")
    string(APPEND NUMORIA_OFL_TEXT " .\n")
  else()
    string(APPEND NUMORIA_OFL_TEXT " ${_line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" NUMORIA_OFL_TEXT "${NUMORIA_OFL_TEXT}")
configure_file(${_debian_dir}/copyright.in ${_pkg_doc_dir}/copyright @ONLY)

# /usr/share/doc/numoria/changelog.gz, a Debian changelog whose newest entry
# must be this version.
file(STRINGS ${_debian_dir}/changelog _changelog_head LIMIT_COUNT 1)
if(NOT _changelog_head MATCHES "^numoria \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog: the newest entry is not version ${PROJECT_VERSION}")
endif()
find_program(NUMORIA_GZIP gzip REQUIRED)
execute_process(COMMAND ${NUMORIA_GZIP} -9 -n -c ${_debian_dir}/changelog
  OUTPUT_FILE ${_pkg_doc_dir}/changelog.gz RESULT_VARIABLE _gzip_rc)
if(NOT _gzip_rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on cmake/debian/changelog")
endif()
set_property(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} APPEND PROPERTY
  CMAKE_CONFIGURE_DEPENDS ${_debian_dir}/changelog ${_debian_dir}/copyright.in ${_ofl})

install(FILES ${_pkg_doc_dir}/copyright ${_pkg_doc_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numoria)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Numoria authors")
set(CPACK_PACKAGE_CONTACT ${NUMORIA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic worksheets for primary school")
set(CPACK_PACKAGE_DESCRIPTION
"Numoria prints arithmetic worksheets for pupils in the upper years of
primary school: fourteen problems per sheet in a grid of seven rows by two
columns, written in handwritten-style digits. Each sheet has one problem of
each kind: adding and subtracting decimals, sums, differences, products and
quotients of fractions with mixed-number answers, a whole number minus a
fraction, and chains of whole-number operations with and without brackets.

One small window sets the number of sheets, whether the answers and the
answer boxes are printed and the size of the digits; GO deals a fresh set
of problems and prints the sheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUMORIA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NUMORIA_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Architecture: CPack asks dpkg --print-architecture.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Appended to what dpkg-shlibdeps finds in the program (the Qt 6 libraries,
# libcups2, libc, libstdc++): what no library names, the gothic face that
# shows the window's Japanese captions and Qt's translations, which put the
# print dialog, the file chooser and the message boxes' buttons in Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")

# Strip the program as dh_strip would, notes and comment sections included.
set(CPACK_PRE_BUILD_SCRIPTS ${_debian_dir}/strip-notes.cmake)

# Resolve every symbol at start-up so that the whole GOT can be read-only.
if(NOT NUMORIA_SANITIZE)
  target_link_options(numoria PRIVATE -Wl,-z,now)
endif()

include(CPack)
