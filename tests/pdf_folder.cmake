# Saving a class set one PDF file a sheet in a folder, and the names of the
# files: no print service, so it builds and runs on Windows too (the pages
# are compared through poppler-utils where they are installed).
add_executable(numoria_pdf_folder_tests ${CMAKE_CURRENT_LIST_DIR}/printing/pdf_folder_test.cpp)
target_link_libraries(numoria_pdf_folder_tests PRIVATE numoria_test_support numoria_gui_test_main)
gtest_discover_tests(numoria_pdf_folder_tests
  PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
  DISCOVERY_TIMEOUT 60)
