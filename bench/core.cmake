# The class set of each column unit, dealt by position.
add_executable(numoria_column_deal_bench ${CMAKE_CURRENT_LIST_DIR}/column_deal_bench.cpp)
target_link_libraries(numoria_column_deal_bench PRIVATE numoria_types benchmark::benchmark_main)
set_target_properties(numoria_column_deal_bench PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
# One whole generation pass.
add_executable(numoria_generate_bench ${CMAKE_CURRENT_LIST_DIR}/generate_bench.cpp)
target_link_libraries(numoria_generate_bench PRIVATE numoria_types benchmark::benchmark_main)
set_target_properties(numoria_generate_bench PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
