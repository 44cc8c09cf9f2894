# The layering (tests/layers.sh) as a target of its own, built with
# everything: an include against the layers (a widget header in printing/ or
# cli/, an include upwards, a loop of includes inside a folder) stops the
# build. Checked again whenever a file of the program's folders changes; the
# test `layers` runs the same check.
find_program(NUMORIA_BASH bash)
if(NUMORIA_BASH)
  set(_layers_check ${PROJECT_SOURCE_DIR}/tests/layers.sh)
  execute_process(COMMAND ${NUMORIA_BASH} ${_layers_check} --folders
    OUTPUT_VARIABLE _layer_folders OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_layer_folders UNIX_COMMAND "${_layer_folders}")
  set(_layer_globs)
  foreach(_folder IN LISTS _layer_folders)
    list(APPEND _layer_globs ${PROJECT_SOURCE_DIR}/${_folder}/*.h ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE _layer_files CONFIGURE_DEPENDS ${_layer_globs})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/layers.checked
    COMMAND ${NUMORIA_BASH} ${_layers_check} ${PROJECT_SOURCE_DIR} ${NUMORIA_QT_INCLUDE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layers.checked
    DEPENDS ${_layers_check} ${_layer_files}
    COMMENT "Checking the includes against the layers"
    VERBATIM)
  add_custom_target(layers_check ALL DEPENDS ${PROJECT_BINARY_DIR}/layers.checked)
endif()
