# The sample sheet: a seeded generation pass rendered to PNG and PDF.
add_executable(numoria-sample-sheet ${CMAKE_CURRENT_SOURCE_DIR}/sample_sheet.cpp)
target_link_libraries(numoria-sample-sheet PRIVATE numoria_types numoria_render numoria_glyphs Qt6::Gui Qt6::PrintSupport)
