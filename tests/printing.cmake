# Printing for real: a private CUPS scheduler and an emulated printer, started
# by the test program itself on loopback ports. They need the machine to
# itself (one scheduler at a time is enough), hence RUN_SERIAL.
add_executable(numoria_printing_tests
  ${CMAKE_CURRENT_LIST_DIR}/printing/printing_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/spooler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/printing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/app_fakes.cpp
)
target_link_libraries(numoria_printing_tests PRIVATE numoria_app numoria_app_pictures GTest::gtest Qt6::Test)
gtest_discover_tests(numoria_printing_tests
  PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  DISCOVERY_TIMEOUT 60)
