# GO with 36 sheets: to PDF files and through a private CUPS queue.
add_executable(numoria_go_bench ${CMAKE_CURRENT_LIST_DIR}/app/go_bench.cpp)
target_link_libraries(numoria_go_bench PRIVATE numoria_test_support numoria_app_pictures benchmark::benchmark)
# Redrawing the window's miniature and the preview after a setting changed.
add_executable(numoria_preview_bench ${CMAKE_CURRENT_LIST_DIR}/app/preview_bench.cpp)
target_link_libraries(numoria_preview_bench PRIVATE numoria_test_support numoria_app_pictures benchmark::benchmark)
# From main() to the window's first paint and to the miniature's sheet, once
# per process.
add_executable(numoria_first_paint ${CMAKE_CURRENT_LIST_DIR}/app/first_paint.cpp)
target_link_libraries(numoria_first_paint PRIVATE numoria_app numoria_app_pictures)
