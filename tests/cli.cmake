# The command line, run as the real program (and its output compared with
# sheets and keys made in the test's own process). Headless, and nothing here
# reaches a print spooler: the program's libcups is pointed at a socket that
# does not exist. Printing from the command line is tested in
# tests/printing/cli_print_test.cpp, through the private spooler.
add_executable(numoria_cli_tests ${CMAKE_CURRENT_LIST_DIR}/cli/command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli/options_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli/text_listing_test.cpp)
target_link_libraries(numoria_cli_tests PRIVATE numoria_test_support numoria_app_pictures numoria_gui_test_main)
target_compile_definitions(numoria_cli_tests PRIVATE NUMORIA_EXE="$<TARGET_FILE:numoria>"
  NUMORIA_TEST_PROGRAM="$<TARGET_FILE:numoria_cli_test_program>"
  NUMORIA_MAN_PAGE="${PROJECT_SOURCE_DIR}/app/data/numoria.1.in"
  NUMORIA_BASH_COMPLETION="${PROJECT_SOURCE_DIR}/app/data/numoria.bash-completion")
add_dependencies(numoria_cli_tests numoria numoria_cli_test_program)
gtest_discover_tests(numoria_cli_tests
  PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
  DISCOVERY_TIMEOUT 60)
# The bash completion of the printer names, against a stand-in program.
add_test(NAME cli.completion
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cli/completion.sh ${PROJECT_SOURCE_DIR}/app/data/numoria.bash-completion)
set_tests_properties(cli.completion PROPERTIES ENVIRONMENT "LANG=C.UTF-8")
