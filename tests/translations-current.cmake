# Are the translation files in the tree what lupdate makes of the code now?
# Runs lupdate as the update_translations target does, but on copies of the
# .ts files, and compares the copies with the originals: a text added,
# changed or removed in the code without that target having run fails here.
# usage: cmake -DSETTINGS=FILE -P translations-current.cmake, where FILE sets
# LUPDATE, TS_FILES, SOURCES, INCLUDE_DIRS, OPTIONS and WORK_DIR.
include(${SETTINGS})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK_DIR}/${name})
  list(APPEND copies "\"${WORK_DIR}/${name}\"")
endforeach()
set(quoted_sources "")
foreach(source IN LISTS SOURCES)
  list(APPEND quoted_sources "\"${source}\"")
endforeach()
set(quoted_includes "")
foreach(dir IN LISTS INCLUDE_DIRS)
  list(APPEND quoted_includes "\"${dir}\"")
endforeach()
list(JOIN copies ", " copies)
list(JOIN quoted_sources ", " quoted_sources)
list(JOIN quoted_includes ", " quoted_includes)
file(WRITE ${WORK_DIR}/project.json "{
  \"projectFile\": \"${CMAKE_CURRENT_LIST_FILE}\",
  \"includePaths\": [ ${quoted_includes} ],
  \"sources\": [ ${quoted_sources} ],
  \"translations\": [ ${copies} ]
}
")

execute_process(COMMAND ${LUPDATE} -project ${WORK_DIR}/project.json ${OPTIONS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc})")
endif()

set(stale "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} tree)
  file(READ ${WORK_DIR}/${name} fresh)
  if(NOT tree STREQUAL fresh)
    list(APPEND stale ${name})
    execute_process(COMMAND diff -u ${ts} ${WORK_DIR}/${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "${stale}: not what lupdate makes of the code now. Run the update_translations target, "
    "translate what comes in unfinished, and commit the .ts files.")
endif()
message("the translation files are current")
