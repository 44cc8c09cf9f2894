# Problem store, classifier and the fourteen enumeration rules: standard
# library only, no Qt.
add_executable(numoria_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/core/classifier_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/generation_test.cpp
)
target_link_libraries(numoria_core_tests PRIVATE numoria_test_core GTest::gtest_main)
set_target_properties(numoria_core_tests PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
gtest_discover_tests(numoria_core_tests)
