#pragma once

#include <cstddef>
#include <span>

// The compiled resources embedded in the executable. The build compiles each
// resource script and embeds its bytes (cmake/Resources.cmake): the program's
// register themselves at static initialisation, the framework's are returned
// by a function the generated code defines.
namespace korvan::resources {

bool RegisterProgramModule(std::span<const std::byte> bytes);

// Empty while no program resources are linked in.
std::span<const std::byte> ProgramModuleBytes();

std::span<const std::byte> FrameworkModuleBytes();

} // namespace korvan::resources
