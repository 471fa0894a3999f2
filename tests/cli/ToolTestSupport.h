#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RawFiles.h"
#include "export/PictureEntryPoints.h"
#include "profile/AirfoilParameters.h"

// What one run of the command-line tool did.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The pictures of this process, which links the drawing layer as the windows
// module does.
const korvan::exports::PictureExport::EntryPoints* LinkedPictures();

// Runs the tool in this process and collects what it wrote to standard output
// and standard error. A run that the tool declined fails the test.
ToolRun RunTool(const std::vector<std::string>& arguments);
// The same with standard output on a device that is always full.
ToolRun RunToolOnAFullDisk(const std::vector<std::string>& arguments);

// A fresh folder under the system's temporary folder, removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string Path(std::string_view name) const;
    std::vector<std::string> Entries() const;
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};

// The text's lines, without their ends.
std::vector<std::string> Lines(const std::string& text);
// The whole text as a number; anything else fails the test.
double Number(std::string_view text);

// Copies the file into $KORVAN_TEST_OUTPUT, when set, for a person to look at.
void KeepForInspection(const std::string& path, const std::string& name);

// What the tool adds to a refusal when it was called wrongly.
inline constexpr std::string_view kTryHelp = "Try 'korvan --help' for more information.\n";

// Runs the tool, which must end with status having written nothing but
// "korvan: " and said, on standard error.
void ExpectRefused(const std::vector<std::string>& arguments, int status, const std::string& said);

// Exports into folder as .svg, .pdf and .dxf with options, each of which the
// tool must refuse with message alone, on standard error, writing nothing.
void ExpectEveryTemplateRefused(const TemporaryFolder& folder, const std::vector<std::string>& options,
                                const std::string& message);

// The tool's --thickness and --camber options for parameters.
std::vector<std::string> ParameterOptions(const korvan::profile::AirfoilParameters& parameters);
