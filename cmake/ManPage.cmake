# Writes the manual page from the program's own --help text, so the two never
# disagree:
#   cmake -DPROGRAM=<korvan> -DVERSION=<x.y> -DOUTPUT=<korvan.1> -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# roff reads a backslash as an escape, and a line starting with a dot or an
# apostrophe as a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")

file(WRITE ${OUTPUT}
".TH KORVAN 1 \"\" \"KORVAN ${VERSION}\" \"User Commands\"
.SH NAME
korvan \\- draw the profiles of Joukowski airfoils
.SH DESCRIPTION
.nf
${help}
.fi
")
