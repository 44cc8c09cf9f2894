# The window, its spin edits, GO and printer setup, printing to PDF files,
# the miniature of the sheet and the preview window, headless. Nothing here
# reaches a print spooler: libcups is pointed at a socket that does not exist
# and at no D-Bus, so Qt sees no printer at all.
add_executable(numoria_app_tests
  ${CMAKE_CURRENT_LIST_DIR}/app/window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/spin_edit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/go_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/dialogs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/pdf_output_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/sheet_miniature_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/sheet_preview_test.cpp
)
target_link_libraries(numoria_app_tests PRIVATE numoria_test_support numoria_app_pictures numoria_qt_test_main)
gtest_discover_tests(numoria_app_tests
  PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
  DISCOVERY_TIMEOUT 60)
