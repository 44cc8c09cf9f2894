# GO with 36 sheets: to PDF files and through a private CUPS queue.
add_executable(numoria_go_bench ${CMAKE_CURRENT_LIST_DIR}/app/go_bench.cpp)
target_link_libraries(numoria_go_bench PRIVATE numoria_test_support numoria_app_pictures benchmark::benchmark)
