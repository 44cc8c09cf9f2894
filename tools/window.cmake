# Pictures of the window for the README, and of the dialogs around a GO in
# the program's language (not installed).
add_executable(numoria-window-shot ${CMAKE_CURRENT_LIST_DIR}/window/window_shot.cpp)
target_link_libraries(numoria-window-shot PRIVATE numoria_window numoria_app numoria_app_pictures)
add_executable(numoria-dialog-shots ${CMAKE_CURRENT_LIST_DIR}/window/dialog_shots.cpp)
target_link_libraries(numoria-dialog-shots PRIVATE numoria_window numoria_app numoria_app_pictures)
