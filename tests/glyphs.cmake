# Glyph pictures, their tables, stamping and the QPainter canvas. Built from
# the glyph store, renderer and canvas sources alone, not the layouts.
include(${PROJECT_SOURCE_DIR}/glyphs/stamping.cmake)
add_executable(numoria_glyph_tests
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/pictures_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/stamping_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs/painter_canvas_test.cpp
)
target_link_libraries(numoria_glyph_tests PRIVATE
  numoria_glyph_stamping numoria_qt_test_main GTest::gtest Qt6::Gui Qt6::PrintSupport)
gtest_discover_tests(numoria_glyph_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
