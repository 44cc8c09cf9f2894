# Sheet rendering: metrics, frame, answer strip, bodies and whole sheets,
# checked against the recording canvas; the sheet's label and the answer key;
# where a sheet runs into itself; the sheet as a picture of the whole paper.
add_executable(numoria_render_tests
  ${CMAKE_CURRENT_LIST_DIR}/render/page_metrics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/sheet_frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/answer_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/bodies_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/column_bodies_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/sheet_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/overlap_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/paper_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/sheet_number_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/answer_key_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/focus_sheet_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/column_sheet_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/problem_text_test.cpp
)
# The pictures are linked in as objects so their resources register.
target_link_libraries(numoria_render_tests PRIVATE numoria_test_support numoria_test_core numoria_glyphs numoria_qt_test_main)
gtest_discover_tests(numoria_render_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  DISCOVERY_TIMEOUT 60)
