// The program's entry point. The command line is read and checked here, and
// what needs no picture is done without loading the window system's
// libraries; the windows module, whose application object is theApp, is
// loaded for a picture only once its request was found sound, and for the
// windows.
#include "WindowsModule.h"
#include "application/ProgramStart.h"
#include "cli/CommandLineTool.h"

using namespace korvan::cli;
using namespace korvan::exports;

namespace {

const korvan::exports::PictureExport::EntryPoints* WindowsPictures()
{
    const auto* module = static_cast<const korvan::app::KorvanWindowsModule*>(korvan::application::WindowsModule());
    return module != nullptr ? &module->pictures : nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    return korvan::application::StartProgram(
        argc, argv,
        [](const std::vector<std::string>& arguments) {
            return korvan::cli::RunCommandLineTool(arguments, &WindowsPictures);
        },
        KORVAN_WINDOWS_MODULE);
}
