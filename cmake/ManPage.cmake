# Writes the manual page from the program's own --help text, so the two never
# disagree: the text up to its "Examples:" is the description, and each example
# there (a command on a line of its own, what it does indented beneath) an
# entry of the EXAMPLES section:
#   cmake -DPROGRAM=<korvan> -DVERSION=<x.y> -DOUTPUT=<korvan.1> -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# roff reads a backslash as an escape, and a line starting with a dot or an
# apostrophe as a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

string(FIND "${help}" "\nExamples:\n" examples_at)
if(examples_at EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} --help has no Examples")
endif()
string(SUBSTRING "${help}" 0 ${examples_at} description)
math(EXPR examples_start "${examples_at} + 11")
string(SUBSTRING "${help}" ${examples_start} -1 examples)

# "  command\n      what it does\n" pairs; a list of lines, with the list's
# separator kept out of the text.
string(REPLACE ";" "\\;" examples "${examples}")
string(REGEX REPLACE "\n$" "" examples "${examples}")
string(REPLACE "\n" ";" lines "${examples}")
set(entries "")
foreach(line IN LISTS lines)
  if(line MATCHES "^      (.+)$")
    string(APPEND entries "${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.+)$")
    # Minus signs, not hyphens, so that an option copied from the page works.
    string(REPLACE "-" "\\-" command "${CMAKE_MATCH_1}")
    string(APPEND entries ".TP\n.B ${command}\n")
  else()
    message(FATAL_ERROR "${PROGRAM} --help: not an example line: '${line}'")
  endif()
endforeach()

file(WRITE ${OUTPUT}
".TH KORVAN 1 \"\" \"KORVAN ${VERSION}\" \"User Commands\"
.SH NAME
korvan \\- draw the profiles of Joukowski airfoils
.SH DESCRIPTION
.nf
${description}
.fi
.SH EXAMPLES
${entries}")
