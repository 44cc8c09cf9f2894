# Where a PDF document is drawn (printing/pdf/pdf_buffer.h): this system's buffer,
# as the printing layer has it; and on Linux also the temporary file Windows
# uses, built from its own source, so that both are tried here.
add_executable(numoria_pdf_buffer_tests ${CMAKE_CURRENT_LIST_DIR}/printing/pdf_buffer_test.cpp)
target_link_libraries(numoria_pdf_buffer_tests PRIVATE numoria_printing GTest::gtest_main)
gtest_discover_tests(numoria_pdf_buffer_tests TEST_PREFIX "system.")
if(NOT WIN32)
  add_executable(numoria_pdf_temporary_file_tests
    ${CMAKE_CURRENT_LIST_DIR}/printing/pdf_buffer_test.cpp
    ${PROJECT_SOURCE_DIR}/printing/pdf/pdf_buffer_temporary_file.cpp)
  target_include_directories(numoria_pdf_temporary_file_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(numoria_pdf_temporary_file_tests PRIVATE Qt6::Core GTest::gtest_main)
  gtest_discover_tests(numoria_pdf_temporary_file_tests TEST_PREFIX "temporary_file.")
endif()
