# Glyph pictures: the generator (run by hand; it needs the Klee One typeface
# only when it runs, not to build) and the contact sheet for review.
add_executable(numoria-glyphgen ${CMAKE_CURRENT_SOURCE_DIR}/glyphgen.cpp)
target_link_libraries(numoria-glyphgen PRIVATE Qt6::Gui)

add_executable(numoria-contact-sheet ${CMAKE_CURRENT_SOURCE_DIR}/contact_sheet.cpp)
target_link_libraries(numoria-contact-sheet PRIVATE numoria_render Qt6::Gui)
