# Problem store, classifier and the fourteen enumeration rules: standard
# library only, no Qt.
add_executable(numoria_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/core/classifier_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/column_lists_test.cpp ${CMAKE_CURRENT_LIST_DIR}/core/column_deal_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/facts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/generation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/set_number_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/focus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/column_set_test.cpp
)
target_link_libraries(numoria_core_tests PRIVATE numoria_test_core GTest::gtest_main)
set_target_properties(numoria_core_tests PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
gtest_discover_tests(numoria_core_tests)

# The deal of a set number printed by a process of its own, which the set
# number tests compare with the deal they make themselves.
add_executable(numoria_set_dump ${CMAKE_CURRENT_LIST_DIR}/core/set_dump.cpp)
target_include_directories(numoria_set_dump PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(numoria_set_dump PRIVATE numoria_types)
set_target_properties(numoria_set_dump PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
add_dependencies(numoria_core_tests numoria_set_dump)
target_compile_definitions(numoria_core_tests PRIVATE NUMORIA_SET_DUMP="$<TARGET_FILE:numoria_set_dump>")
