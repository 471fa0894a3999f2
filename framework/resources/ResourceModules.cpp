#include "resources/ResourceModules.h"

#include "core/Diagnostics.h"

namespace korvan::resources {

namespace {

// A function-local static, so that registering from another object's static
// initialisation finds it constructed.
std::span<const std::byte>& ProgramModule()
{
    static std::span<const std::byte> bytes;
    return bytes;
}

} // namespace

bool RegisterProgramModule(std::span<const std::byte> bytes)
{
    ASSERT(ProgramModule().empty() && "link only one program resource module");
    ProgramModule() = bytes;
    return true;
}

std::span<const std::byte> ProgramModuleBytes()
{
    return ProgramModule();
}

} // namespace korvan::resources
