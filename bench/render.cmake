# A whole sheet into a PDF print job and into the recording canvas.
add_executable(numoria_render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(numoria_render_bench PRIVATE
  numoria_types numoria_render numoria_glyphs Qt6::Gui Qt6::PrintSupport benchmark::benchmark)
