# Glyph pictures, their tables, stamping and the QPainter canvas. The
# pictures reach the tests through numoria_render's archive, as they reach the
# program: the glyph store registers them by name so the linker keeps them.
add_executable(numoria_glyph_tests
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/pictures_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/stamping_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/painter_canvas_test.cpp
)
target_link_libraries(numoria_glyph_tests PRIVATE
  numoria_render numoria_qt_test_main GTest::gtest Qt6::Gui Qt6::PrintSupport)
gtest_discover_tests(numoria_glyph_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
