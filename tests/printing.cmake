# Printing for real: a private CUPS scheduler and an emulated printer, started
# by the test program itself on loopback ports. They need the machine to
# itself (one scheduler at a time is enough), hence RUN_SERIAL.
add_executable(numoria_printing_tests
  ${CMAKE_CURRENT_LIST_DIR}/printing/printing_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/through_spooler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/printing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/faults_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/window_rest_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/paper_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/cli_print_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/service_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/engine_spooler_test.cpp
)
target_link_libraries(numoria_printing_tests PRIVATE numoria_test_support numoria_app_pictures)
# The command line's tests run the program itself.
target_compile_definitions(numoria_printing_tests PRIVATE NUMORIA_EXE="$<TARGET_FILE:numoria>"
  NUMORIA_TEST_PROGRAM="$<TARGET_FILE:numoria_cli_test_program>")
add_dependencies(numoria_printing_tests numoria numoria_cli_test_program)
if(NUMORIA_SANITIZE)
  target_compile_definitions(numoria_printing_tests PRIVATE NUMORIA_SANITIZED_BUILD)
endif()
gtest_discover_tests(numoria_printing_tests
  PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  DISCOVERY_TIMEOUT 60)

# Many GOs in a row, to PDF files, in a process of their own so its resident
# memory is the program's alone.
add_executable(numoria_repeated_go_test
  ${CMAKE_CURRENT_LIST_DIR}/printing/repeated_go_test.cpp
)
target_link_libraries(numoria_repeated_go_test PRIVATE numoria_test_support numoria_app_pictures numoria_qt_test_main)
if(NUMORIA_SANITIZE)
  target_compile_definitions(numoria_repeated_go_test PRIVATE NUMORIA_SANITIZED_BUILD)
endif()
gtest_discover_tests(numoria_repeated_go_test
  PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
  DISCOVERY_TIMEOUT 60)

# The private spooler as a program of its own, for printing from outside this
# build: tools/windows/test prints to it from the Windows program under Wine.
add_executable(numoria_spooler_helper ${CMAKE_CURRENT_LIST_DIR}/support/spooler_helper.cpp)
target_link_libraries(numoria_spooler_helper PRIVATE numoria_test_support)
# A print service that never answers, as a program of its own, for
# tools/windows/test.
add_executable(numoria_silent_service_helper ${CMAKE_CURRENT_LIST_DIR}/support/silent_service_helper.cpp)
target_link_libraries(numoria_silent_service_helper PRIVATE numoria_test_support)
# Two programs that each start the private spooler take turns.
add_test(NAME spooler.OneAtATime
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/support/spooler_turns.sh $<TARGET_FILE:numoria_spooler_helper>
    $<TARGET_FILE:numoria>)
set_tests_properties(spooler.OneAtATime PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
