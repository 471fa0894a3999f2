// The program's entry point. An export or --info is done without loading the
// window system's libraries; everything else runs in the windows module, whose
// application object is theApp.
#include "application/ProgramStart.h"
#include "cli/CommandLineTool.h"

int main(int argc, char* argv[])
{
    return korvan::application::StartProgram(
        argc, argv, [](const std::vector<std::string>& arguments) { return RunCommandLineTool(arguments, nullptr); },
        KORVAN_WINDOWS_MODULE);
}
