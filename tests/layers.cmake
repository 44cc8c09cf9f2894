# The layers include only downwards (tests/layers.sh), and the check tells
# every kind of leak planted in a copy of the tree (tests/layers_test.sh).
# Plain commands, so ctest runs them on the build machine in the Windows
# cross build too (only test programs go through the emulator).
add_test(NAME layers COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layers.sh ${PROJECT_SOURCE_DIR} ${NUMORIA_QT_INCLUDE_DIR})
add_test(NAME layers_test
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/layers_test.sh ${PROJECT_SOURCE_DIR} ${NUMORIA_QT_INCLUDE_DIR})
