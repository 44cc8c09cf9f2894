# Windows: Qt's print support library is loaded when the program first prints
# or asks for printers, not when it starts.
#
# Qt6PrintSupport.dll imports winspool.drv, and loading winspool.drv asks the
# print service for its printers: under Wine it syncs the host's CUPS queues,
# for as long as the scheduler takes (two minutes and more when it takes the
# connection and never answers), and with the loader's lock held. Imported
# the usual way, that happens before main(), for every command, --version
# included, where no wait of the program can bound it. Delay-loaded, it
# happens on the thread that asks the print service first (a walk-away
# thread, printer_directory.h), and the program ends at once past it
# (Terminal::EndAtOnce).
#
# The delay-import library is made from Qt's own import library: every
# function it exports. It stands in for Qt's import library in
# Qt6::PrintSupport, with Qt's own after it for the data (meta-objects, type
# information, vtables), which cannot be delay-loaded: a program that uses
# any (the tests look for Qt's print dialog) loads the library at its start
# as before; the program itself uses none.
function(numoria_delay_load_print_support)
  get_target_property(_implib Qt6::PrintSupport IMPORTED_IMPLIB_RELEASE)
  if(NOT _implib OR NOT CMAKE_NM OR NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "no Qt6PrintSupport import library, nm or dlltool to make its delay-import library")
  endif()
  set(_dir ${PROJECT_BINARY_DIR}/delay-load)
  set(_delaylib ${_dir}/libQt6PrintSupport_delay.a)
  if(NOT EXISTS ${_delaylib} OR ${_implib} IS_NEWER_THAN ${_delaylib})
    file(MAKE_DIRECTORY ${_dir})
    execute_process(COMMAND ${CMAKE_NM} ${_implib} OUTPUT_VARIABLE _symbols COMMAND_ERROR_IS_FATAL ANY)
    # A function has a thunk (" T name") beside its import pointer.
    string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" _functions "${_symbols}")
    list(TRANSFORM _functions REPLACE "^[0-9a-f]+ T " "")
    list(REMOVE_DUPLICATES _functions)
    list(JOIN _functions "\n" _exports)
    file(WRITE ${_dir}/Qt6PrintSupport.def "LIBRARY Qt6PrintSupport.dll\nEXPORTS\n${_exports}\n")
    execute_process(
      COMMAND ${CMAKE_DLLTOOL} --input-def ${_dir}/Qt6PrintSupport.def --dllname Qt6PrintSupport.dll
              --output-delaylib ${_delaylib}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  get_target_property(_configurations Qt6::PrintSupport IMPORTED_CONFIGURATIONS)
  foreach(_configuration IN LISTS _configurations)
    set_property(TARGET Qt6::PrintSupport PROPERTY IMPORTED_IMPLIB_${_configuration} ${_delaylib})
  endforeach()
  set_property(TARGET Qt6::PrintSupport PROPERTY IMPORTED_IMPLIB ${_delaylib})
  set_property(TARGET Qt6::PrintSupport APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${_implib})
endfunction()
