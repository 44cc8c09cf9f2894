# GO with 36 sheets: to PDF files and through a private CUPS queue.
add_executable(numoria_go_bench ${CMAKE_CURRENT_LIST_DIR}/app/go_bench.cpp)
target_link_libraries(numoria_go_bench PRIVATE numoria_test_support numoria_app_pictures benchmark::benchmark)
# Redrawing the window's miniature and the preview after a setting changed.
add_executable(numoria_preview_bench ${CMAKE_CURRENT_LIST_DIR}/app/preview_bench.cpp)
target_link_libraries(numoria_preview_bench PRIVATE numoria_test_support numoria_app_pictures benchmark::benchmark)
# From main() to the window's first paint and to the miniature's sheet, once
# per process.
add_executable(numoria_first_paint ${CMAKE_CURRENT_LIST_DIR}/app/first_paint.cpp)
target_link_libraries(numoria_first_paint PRIVATE numoria_window numoria_app numoria_app_pictures)
# The command line: from its start to the first sheet accepted by a private
# CUPS scheduler, and to a saved PDF file.
add_executable(numoria_cli_bench ${CMAKE_CURRENT_LIST_DIR}/app/cli_bench.cpp)
target_link_libraries(numoria_cli_bench PRIVATE numoria_test_support benchmark::benchmark Qt6::Core)
target_compile_definitions(numoria_cli_bench PRIVATE NUMORIA_EXE="$<TARGET_FILE:numoria>")
add_dependencies(numoria_cli_bench numoria)
