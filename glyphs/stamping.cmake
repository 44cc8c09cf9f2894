# The glyph store, the stamping renderer and the QPainter canvas on their own,
# for the glyph tools and tests, which need none of the layouts.
include_guard(GLOBAL)
add_library(numoria_glyph_stamping STATIC
  ${PROJECT_SOURCE_DIR}/render/glyph_store.cpp
  ${PROJECT_SOURCE_DIR}/render/renderer.cpp
  ${PROJECT_SOURCE_DIR}/render/painter_canvas.cpp
)
target_include_directories(numoria_glyph_stamping PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(numoria_glyph_stamping PUBLIC numoria_glyphs Qt6::Gui)
# The pictures reach programs through this archive, as they reach the program
# through numoria_render; the glyph store registers them by name so the
# linker keeps them.
