# The window printing on the default printer through Qt's engine, for real:
# Windows only, and never by ctest (it would print on a real printer).
# tools/windows/test runs it under Wine, where the default printer is the
# test suite's private scheduler.
add_executable(numoria_default_printer_tests ${CMAKE_CURRENT_LIST_DIR}/windows/default_printer_test.cpp)
target_link_libraries(numoria_default_printer_tests PRIVATE numoria_test_support numoria_app_pictures)
