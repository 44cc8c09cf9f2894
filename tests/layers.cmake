# The layers include only downwards.
add_test(NAME layers COMMAND ${CMAKE_CURRENT_LIST_DIR}/layers.sh ${PROJECT_SOURCE_DIR})
