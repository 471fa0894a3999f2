# Compiles a resource script with llvm-rc and embeds the result as a byte array.
#
#   korvan_add_resources(<target> SCRIPT <file.rc> ROLE <Program|Framework> [INCLUDES <dir>...] [DEPENDS <file>...])
#
# creates an object library <target> holding
#   the compiled bytes, registered with the framework's resource lookup when linked in.

find_program(LLVM_RC NAMES llvm-rc llvm-rc-14 llvm-rc-15 REQUIRED)

function(korvan_add_resources target)
  cmake_parse_arguments(ARG "" "SCRIPT;ROLE" "INCLUDES;DEPENDS" ${ARGN})
  get_filename_component(name ${ARG_SCRIPT} NAME_WE)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${name}.res)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/${name}_res.cpp)
  set(include_flags)
  foreach(dir ${ARG_INCLUDES})
    list(APPEND include_flags /I ${dir})
  endforeach()
  get_filename_component(script_dir ${ARG_SCRIPT} DIRECTORY)
  add_custom_command(
    OUTPUT ${res}
    # "--" because llvm-rc takes a path such as /check/... for its /C option.
    COMMAND ${LLVM_RC} /nologo ${include_flags} /fo ${res} -- ${ARG_SCRIPT}
    WORKING_DIRECTORY ${script_dir}
    DEPENDS ${ARG_SCRIPT} ${ARG_DEPENDS}
    COMMENT "Compiling resources ${name}.rc"
    VERBATIM)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${res} -DOUTPUT=${cpp} -DROLE=${ARG_ROLE}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
    DEPENDS ${res} ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
    VERBATIM)
  add_library(${target} OBJECT ${cpp})
endfunction()
