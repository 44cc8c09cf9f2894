# The device that prints through Qt's print engine, over a stand-in engine:
# no print service, no Windows (so it can run under Wine too), and nothing
# of the machine's printing in sight; and the walk-away threads under it.
add_executable(numoria_engine_device_tests
  ${CMAKE_CURRENT_LIST_DIR}/printing/engine_device_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing/walk_away_test.cpp
)
target_link_libraries(numoria_engine_device_tests PRIVATE numoria_test_support numoria_gui_test_main)
gtest_discover_tests(numoria_engine_device_tests
  PROPERTIES TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"
  DISCOVERY_TIMEOUT 60)
