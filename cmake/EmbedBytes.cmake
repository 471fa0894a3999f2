# Writes the bytes of INPUT as a C++ array into OUTPUT.
#   ROLE=Program:   registered at static initialisation as the program's resources,
#                   so linking the object in is all a target needs to do.
#   ROLE=Framework: returned by korvan::resources::FrameworkModuleBytes(), which the
#                   framework's lookup references directly.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,)(0x..,))" "\\1\n" bytes "${bytes}")
set(head
"// Generated from ${INPUT}; do not edit.\n"
"#include \"resources/ResourceModules.h\"\n"
"namespace {\n"
"alignas(4) const unsigned char kBytes[] = {\n${bytes}\n};\n"
"}\n")
if(ROLE STREQUAL "Program")
  set(tail
"namespace {\n"
"const bool kRegistered = korvan::resources::RegisterProgramModule(\n"
"    {reinterpret_cast<const std::byte*>(kBytes), ${size}});\n"
"}\n")
else()
  set(tail
"std::span<const std::byte> korvan::resources::FrameworkModuleBytes()\n"
"{\n"
"    return {reinterpret_cast<const std::byte*>(kBytes), ${size}};\n"
"}\n")
endif()
file(WRITE ${OUTPUT} ${head} ${tail})
