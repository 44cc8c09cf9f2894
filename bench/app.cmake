# GO with 36 sheets: to PDF files and through a private CUPS queue.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(numoria_go_bench
  ${CMAKE_CURRENT_LIST_DIR}/app/go_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/app/app_fakes.cpp
  ${PROJECT_SOURCE_DIR}/tests/printing/spooler.cpp
)
target_link_libraries(numoria_go_bench PRIVATE numoria_app numoria_app_pictures benchmark::benchmark Qt6::Test)
