/*
 * Runs the command-line tool inside the test process and gives tests its exit status and both
 * output streams as strings. RunTool and RunToolOnAFullDisk each redirect standard output, then
 * hand over to Run, which redirects standard error around the call and takes both captures back.
 * ExpectRefused and ExpectEveryTemplateRefused build on RunTool. Redirection works on the
 * process's own descriptors, so each capture must be taken before the next begins.
 */
#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "PictureExport.h"
#include "cli/CommandLineTool.h"
#include "text/NumberText.h"

using namespace korvan::cli;
using namespace korvan::drawing;
using namespace korvan::exports;
using namespace korvan::profile;

namespace {

// Points one of the process's standard streams at target, a temporary file
// unless given, until Take.
class CapturedStream {
public:
    explicit CapturedStream(std::FILE* stream, std::FILE* target = std::tmpfile())
        : m_stream(stream),
          m_fd(fileno(stream)),
          m_file(target)
    {
        // Text buffered before the capture goes to the old destination first, or it would turn up
        // in the captured text.
        std::fflush(m_stream);
        // This duplicate is the only way back to the original destination once dup2 has replaced
        // the descriptor.
        m_saved = dup(m_fd);
        dup2(fileno(m_file), m_fd);
    }

    // What went to the file, when it can be read back.
    std::string Take()
    {
        // Whatever the tool left in the buffer must reach the file before the descriptor is
        // switched back.
        std::fflush(m_stream);
        // A failed write, as on a full device, leaves the stream's error flag set, and later runs
        // in this process would see it.
        std::clearerr(m_stream);
        dup2(m_saved, m_fd);
        close(m_saved);
        std::string text;
        // The redirected descriptor shares its offset with m_file, so after the writes it stands
        // at the end.
        std::rewind(m_file);
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text.push_back(static_cast<char>(c));
        std::fclose(m_file);
        return text;
    }

private:
    std::FILE* m_stream;
    int m_fd;
    std::FILE* m_file;
    int m_saved = -1;
};

ToolRun Run(const std::vector<std::string>& arguments, CapturedStream& out)
{
    CapturedStream err(stderr);
    const std::optional<int> status = RunCommandLineTool(arguments, &LinkedPictures);
    ToolRun run;
    // Both streams are restored before the expectation below, so that its failure message is not
    // swallowed by a capture.
    run.err = err.Take();
    run.out = out.Take();
    EXPECT_TRUE(status.has_value()) << "the tool declined the command line";
    run.status = status.value_or(-1);
    return run;
}

} // namespace

const PictureExport::EntryPoints* LinkedPictures()
{
    return &korvan::app::PictureExport::kEntryPoints;
}

ToolRun RunTool(const std::vector<std::string>& arguments)
{
    CapturedStream out(stdout);
    return Run(arguments, out);
}

ToolRun RunToolOnAFullDisk(const std::vector<std::string>& arguments)
{
    // The device is opened for writing only, so Take reads nothing back and the run's out is
    // empty.
    std::FILE* full = std::fopen("/dev/full", "w");
    EXPECT_NE(full, nullptr);
    CapturedStream out(stdout, full);
    return Run(arguments, out);
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "korvan-export-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern then holds the folder's real name.
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot make a temporary folder";
    m_folder = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // A test may have taken the folder's permissions away, and removal needs them. The error_code
    // overloads keep file system errors from throwing out of the destructor.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

std::string TemporaryFolder::Path(std::string_view name) const
{
    return m_folder + "/" + std::string(name);
}

std::vector<std::string> TemporaryFolder::Entries() const
{
    std::vector<std::string> entries;
    // The order of the entries is unspecified, and subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        entries.push_back(entry.path().filename().string());
    return entries;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

double Number(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must also reach the end: "12.5x" yields 12.5 but stops at the x, and fails.
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << "not a number: " << text;
    return value;
}

void KeepForInspection(const std::string& path, const std::string& name)
{
    const char* folder = std::getenv("KORVAN_TEST_OUTPUT");
    if (folder == nullptr)
        return;
    std::error_code ignored;
    std::filesystem::copy_file(path, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

void ExpectRefused(const std::vector<std::string>& arguments, int status, const std::string& said)
{
    SCOPED_TRACE(said);
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "korvan: " + said);
}

void ExpectEveryTemplateRefused(const TemporaryFolder& folder, const std::vector<std::string>& options,
                                const std::string& message)
{
    for (const char* format : {"svg", "pdf", "dxf"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> arguments{"--export", folder.Path(std::string("template.") + format)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        ExpectRefused(arguments, 2, message + "\n");
    }
    // This holds only if the folder was empty before the call.
    EXPECT_TRUE(folder.Entries().empty()) << message;
}

std::vector<std::string> ParameterOptions(const AirfoilParameters& parameters)
{
    return {"--thickness", korvan::text::FormatDouble(parameters.dThickness), "--camber",
            korvan::text::FormatDouble(parameters.dCamber)};
}
