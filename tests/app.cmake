# The window, its spin edits, GO and printer setup, its languages, printing
# to PDF files, the miniature of the sheet and the preview window, headless.
# Nothing here reaches a print spooler: libcups is pointed at a socket that
# does not exist and at no D-Bus, so Qt sees no printer at all.
set(_headless_env "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=/nonexistent/cups.sock;DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent")
set(_app_test_sources
  ${CMAKE_CURRENT_LIST_DIR}/window/window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/caption_fitting_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/accessibility_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/spin_edit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/go_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/go_press_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/print_again_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/dialogs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/messages_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/run_faults_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/print_rest_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/focus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/progress_delay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/language_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app/translation_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/sheet_miniature_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/sheet_preview_test.cpp
)
# These two print through the private CUPS spooler as well: Linux only.
if(NOT WIN32)
  list(APPEND _app_test_sources
    ${CMAKE_CURRENT_LIST_DIR}/window/class_set_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/pdf_output_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/save_pdf_test.cpp)
endif()
add_executable(numoria_app_tests ${_app_test_sources})
target_link_libraries(numoria_app_tests PRIVATE numoria_test_support numoria_app_pictures numoria_app_test_main)
target_compile_definitions(numoria_app_tests PRIVATE NUMORIA_TS_DIR="${PROJECT_SOURCE_DIR}/app/i18n")
if(NOT WIN32)
  # Save as PDF is compared with what the program's --pdf saves.
  target_compile_definitions(numoria_app_tests PRIVATE NUMORIA_EXE="$<TARGET_FILE:numoria>")
  add_dependencies(numoria_app_tests numoria)
endif()
gtest_discover_tests(numoria_app_tests PROPERTIES ENVIRONMENT "${_headless_env}" DISCOVERY_TIMEOUT 60)

# The language the program chooses from the environment it starts in, and
# that its texts and Qt's speak it: the test program sets itself up as the
# program does, once per environment below (name | environment | the locale
# the program then uses). Of LANG, LANGUAGE, LC_ALL and LC_MESSAGES, those
# not named are emptied.
add_executable(numoria_language_env_test ${CMAKE_CURRENT_LIST_DIR}/app/language_env_test.cpp)
target_link_libraries(numoria_language_env_test PRIVATE numoria_test_support numoria_app_pictures)
set(_language_environments
  "LangC|LANG=C|ja_JP"
  "LangCUtf8|LANG=C.UTF-8|ja_JP"
  "LangJapan|LANG=ja_JP.UTF-8|ja_JP"
  "LangUnitedStates|LANG=en_US.UTF-8|en_US"
  "LangBritain|LANG=en_GB.UTF-8|en_GB"
  "LangFrance|LANG=fr_FR.UTF-8|ja_JP"
  "JapanAskingEnglishFirst|LANG=ja_JP.UTF-8 LANGUAGE=en:ja|en_US"
  "FranceThenEnglish|LANG=fr_FR.UTF-8 LANGUAGE=fr:en|en_US"
  "FranceThenJapanese|LANG=fr_FR.UTF-8 LANGUAGE=fr:ja|ja_JP"
  "EnglishSystemJapaneseMessages|LANG=en_US.UTF-8 LC_MESSAGES=ja_JP.UTF-8|ja_JP"
  "LcAllOverLang|LANG=ja_JP.UTF-8 LC_ALL=en_US.UTF-8|en_US"
)
foreach(_case IN LISTS _language_environments)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _env)
  list(GET _fields 2 _locale)
  string(REPLACE " " ";" _env "${_env}")
  foreach(_var LANG LANGUAGE LC_ALL LC_MESSAGES)
    if(NOT "${_env}" MATCHES "(^|;)${_var}=")
      list(APPEND _env "${_var}=")
    endif()
  endforeach()
  add_test(NAME language.${_name} COMMAND numoria_language_env_test)
  set_tests_properties(language.${_name} PROPERTIES
    ENVIRONMENT "${_headless_env};${_env};NUMORIA_EXPECTED_LOCALE=${_locale}" TIMEOUT 60)
endforeach()

# The program started for its window with no display to show it on: its own
# message and status 1. It runs the real program (Linux: there may be no
# display; Windows always has one).
if(NOT WIN32)
  add_executable(numoria_display_check_test ${CMAKE_CURRENT_LIST_DIR}/app/display_check_test.cpp)
  target_link_libraries(numoria_display_check_test PRIVATE numoria_test_support numoria_qt_test_main)
  target_compile_definitions(numoria_display_check_test PRIVATE NUMORIA_EXE="$<TARGET_FILE:numoria>")
  add_dependencies(numoria_display_check_test numoria)
  gtest_discover_tests(numoria_display_check_test PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
endif()

# The translation files are what lupdate makes of the code now.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translations-current-settings.cmake CONTENT "
set(LUPDATE \"$<TARGET_FILE:Qt6::lupdate>\")
set(TS_FILES \"${NUMORIA_TS_FILES}\")
set(SOURCES \"${NUMORIA_TRANSLATED_SOURCES}\")
set(INCLUDE_DIRS \"$<TARGET_PROPERTY:numoria_app,INCLUDE_DIRECTORIES>\")
set(OPTIONS \"${NUMORIA_LUPDATE_OPTIONS}\")
set(WORK_DIR \"${CMAKE_CURRENT_BINARY_DIR}/translations-current\")
")
add_test(NAME translations.current
  COMMAND ${CMAKE_COMMAND} -DSETTINGS=${CMAKE_CURRENT_BINARY_DIR}/translations-current-settings.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/translations-current.cmake)
set_tests_properties(translations.current PROPERTIES TIMEOUT 60)
