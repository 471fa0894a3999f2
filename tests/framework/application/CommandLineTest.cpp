/*
 * Runs a table of argument lists through CWinApp::ParseCommandLine and checks what lands in the
 * CCommandLineInfo: the shell command, the file name and the embedded flag. Every row goes through
 * the one parameterized test, which puts the arguments straight into the application object, so
 * the test runner's own command line plays no part.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "application/CCommandLineInfo.h"
#include "application/CWinApp.h"

using namespace korvan::application;
using namespace korvan::core;

namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    int command;
    const char* fileName;
    bool embedded;

    // GoogleTest finds this by argument-dependent lookup and uses it to show the row in a failure
    // message, in place of the raw bytes of the struct.
    friend void PrintTo(const CommandLineCase& c, std::ostream* os)
    {
        for (const std::string& argument : c.arguments)
            *os << argument << ' ';
    }
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ChoosesTheShellCommand)
{
    CWinApp app("KORVAN");
    app.m_arguments = GetParam().arguments;
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, GetParam().command);
    EXPECT_EQ(info.m_strFileName, GetParam().fileName);
    // Comparing with FALSE first turns the flag into a bool, so a nonzero value other than 1 also
    // counts as set.
    EXPECT_EQ(info.m_bRunEmbedded != FALSE, GetParam().embedded);
}

// Case matters: /p prints, but /P matches no switch and is opened as a file. After a dash an
// unknown word is dropped instead, so -whatever leaves wing as the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(CommandLineCase{{}, CCommandLineInfo::FileNew, "", false},
                    CommandLineCase{{"wing.kvn"}, CCommandLineInfo::FileOpen, "wing.kvn", false},
                    // An absolute path is a file, not a switch, unless it names one exactly.
                    CommandLineCase{{"/home/ann/wing"}, CCommandLineInfo::FileOpen, "/home/ann/wing", false},
                    CommandLineCase{{"/p", "/home/ann/wing"}, CCommandLineInfo::FilePrint, "/home/ann/wing", false},
                    CommandLineCase{{"-p", "wing"}, CCommandLineInfo::FilePrint, "wing", false},
                    CommandLineCase{{"/P", "wing"}, CCommandLineInfo::FileOpen, "/P", false},
                    CommandLineCase{
                        {"/pt", "wing", "printer", "driver", "port"}, CCommandLineInfo::FilePrintTo, "wing", false},
                    CommandLineCase{{"/dde"}, CCommandLineInfo::FileDDE, "", false},
                    CommandLineCase{{"/DDE"}, CCommandLineInfo::FileOpen, "/DDE", false},
                    CommandLineCase{{"/Unregister"}, CCommandLineInfo::AppUnregister, "", false},
                    CommandLineCase{{"-UNREGSERVER"}, CCommandLineInfo::AppUnregister, "", false},
                    CommandLineCase{{"/unregister", "/embedding"}, CCommandLineInfo::AppUnregister, "", true},
                    CommandLineCase{{"-Embedding", "wing"}, CCommandLineInfo::FileOpen, "wing", true},
                    CommandLineCase{{"-whatever", "wing"}, CCommandLineInfo::FileOpen, "wing", false}));

} // namespace
