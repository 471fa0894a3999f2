# The help file, where the program looks for it: beside the program file, named
# after it with the extension ".HLP" (korvan gives korvan.HLP), and, installed,
# in the program's data folder. Include from src/CMakeLists.txt after the korvan
# target is defined.

# Cached, so that test folders placing the file beside their programs see it too.
set(KORVAN_HELP_SOURCE ${CMAKE_CURRENT_LIST_DIR}/KORVAN.hlp.txt CACHE INTERNAL "The help file's source")

# Puts the help file beside the executable of <target> at build time, so that a
# test program finds it as the program does. For single-configuration generators
# (Ninja, Makefiles), which put the executable in its RUNTIME_OUTPUT_DIRECTORY or
# the binary folder of the directory that defines it.
function(korvan_place_help_file target)
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    get_target_property(folder ${target} BINARY_DIR)
  endif()
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(help_file ${folder}/${name}.HLP)
  add_custom_command(
    OUTPUT ${help_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${KORVAN_HELP_SOURCE} ${help_file}
    DEPENDS ${KORVAN_HELP_SOURCE}
    COMMENT "Placing the help file ${name}.HLP"
    VERBATIM)
  add_custom_target(${target}_help_file DEPENDS ${help_file})
  add_dependencies(${target} ${target}_help_file)
endfunction()

korvan_place_help_file(korvan)
install(FILES ${KORVAN_HELP_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvan RENAME korvan.HLP)
