# The print run over a device that only records its pages: what each sheet
# and the answer key are drawn with, and the names of the jobs; what is left
# of a run, and what follows its sheets. No print service.
add_executable(numoria_print_run_tests
  ${CMAKE_CURRENT_LIST_DIR}/printing/focus_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/run_rest_test.cpp
)
target_link_libraries(numoria_print_run_tests PRIVATE numoria_test_support numoria_gui_test_main)
gtest_discover_tests(numoria_print_run_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  DISCOVERY_TIMEOUT 60)
