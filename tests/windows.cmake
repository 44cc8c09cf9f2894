# The window printing on the default printer through Qt's engine, for real:
# Windows only, and never by ctest (it would print on a real printer).
# tools/windows/test runs it under Wine, where the default printer is the
# test suite's private scheduler.
add_executable(numoria_default_printer_tests ${CMAKE_CURRENT_LIST_DIR}/windows/default_printer_test.cpp)
target_link_libraries(numoria_default_printer_tests PRIVATE numoria_test_support numoria_app_pictures)

# The console's Ctrl+C during a wait for the print service: the event raised
# in the test's own console, the program's handler, the command line's
# status. Windows only, never by ctest (it needs a print service that never
# answers); tools/windows/test runs it under Wine against one.
add_executable(numoria_console_stop_tests ${CMAKE_CURRENT_LIST_DIR}/windows/console_stop_test.cpp)
target_link_libraries(numoria_console_stop_tests PRIVATE numoria_test_support numoria_app_pictures numoria_cli)
