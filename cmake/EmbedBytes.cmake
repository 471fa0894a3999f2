# Writes the bytes of INPUT as a C++ array into OUTPUT.
#   ROLE=Program:   registered at static initialisation as the program's resources,
#                   so linking the object in is all a target needs to do.
#   ROLE=Framework: returned by korvan::resources::FrameworkModuleBytes(), which the
#                   framework's lookup references directly.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")

file(WRITE ${OUTPUT} "// Generated from ${INPUT} by EmbedBytes.cmake.
#include \"resources/ResourceModules.h\"
namespace {
alignas(4) const unsigned char kBytes[] = {
${bytes}
};
}
")
if(ROLE STREQUAL "Program")
  file(APPEND ${OUTPUT} "namespace {
const bool kRegistered = korvan::resources::RegisterProgramModule(
    {reinterpret_cast<const std::byte*>(kBytes), ${size}});
}
")
else()
  file(APPEND ${OUTPUT} "std::span<const std::byte> korvan::resources::FrameworkModuleBytes()
{
    return {reinterpret_cast<const std::byte*>(kBytes), ${size}};
}
")
endif()
