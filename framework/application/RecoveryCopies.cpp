#include "application/RecoveryCopies.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "application/CWinApp.h"
#include "docview/CArchive.h"
#include "docview/CDocument.h"

namespace korvan::application {

using namespace korvan::docview;

namespace {

// Leaves room for "-NNN" and the temporary name within the system's 255 bytes.
constexpr std::size_t kMaxNameBytes = 200;
// Past this many copies of one title something else is wrong.
constexpr int kMaxNumber = 999;

// Ends a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
    }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// The length of the well-formed UTF-8 sequence at text[i], with its code
// point; 0 for a byte that starts none.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and numbers beyond Unicode are no characters.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

// name with "-number" before its extension: wing.kvn, wing-2.kvn, wing-3.kvn.
std::string Numbered(const std::string& name, int number)
{
    if (number == 1)
        return name;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name + "-" + std::to_string(number);
    return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* user = getpwuid(geteuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

// Opens folder, making what is missing of it with mode 0700 as the XDG base
// folders are made. The folder itself must not be a link and must be this
// user's; it is made private if it is not.
int OpenOwnFolder(const std::string& folder, std::string& error)
{
    if (!folder.starts_with('/')) {
        error = "there is no home folder";
        return -1;
    }
    Descriptor current(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::size_t start = 1;
    while (current.IsOpen() && start < folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string::npos)
            end = folder.size();
        const std::string part = folder.substr(start, end - start);
        const bool last = folder.find_first_not_of('/', end) == std::string::npos;
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        const bool made = mkdirat(current.Get(), part.c_str(), 0700) == 0;
        if (!made && errno != EEXIST) {
            error = ErrnoText(errno);
            return -1;
        }
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (last ? O_NOFOLLOW : 0);
        Descriptor next(openat(current.Get(), part.c_str(), flags));
        if (!next.IsOpen()) {
            error = ErrnoText(errno);
            struct stat named {};
            if (last && fstatat(current.Get(), part.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(named.st_mode))
                error = "the folder is a link";
            return -1;
        }
        // The umask may have taken the owner's own bits from a folder made here.
        if (made && fchmod(next.Get(), 0700) != 0) {
            error = ErrnoText(errno);
            return -1;
        }
        current.Reset(next.Release());
    }
    struct stat status {};
    if (!current.IsOpen() || fstat(current.Get(), &status) != 0) {
        error = ErrnoText(errno);
        return -1;
    }
    if (status.st_uid != geteuid()) {
        error = "the folder belongs to another user";
        return -1;
    }
    if ((status.st_mode & 0777) != 0700 && fchmod(current.Get(), 0700) != 0) {
        error = ErrnoText(errno);
        return -1;
    }
    return current.Release();
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(fd) == 0;
}

// A private temporary file in the folder that no one else has made.
int CreateTemporary(int folder, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".recovering-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The content under a name not yet taken, complete before it has that name:
// the temporary file gets its final name as a second link, which fails rather
// than replace what is there.
std::string WriteCopy(int folder, const std::string& name, std::string_view content, std::string& error)
{
    std::string temporary;
    const Descriptor file(CreateTemporary(folder, temporary));
    if (!file.IsOpen()) {
        error = ErrnoText(errno);
        return {};
    }
    std::string kept;
    // The umask may have taken the owner's bits too; a copy the user cannot read keeps nothing.
    if (fchmod(file.Get(), 0600) != 0 || !WriteAll(file.Get(), content)) {
        error = ErrnoText(errno);
    } else {
        for (int number = 1; number <= kMaxNumber && kept.empty(); ++number) {
            const std::string candidate = Numbered(name, number);
            if (linkat(folder, temporary.c_str(), folder, candidate.c_str(), 0) == 0)
                kept = candidate;
            else if (errno != EEXIST)
                break;
        }
        if (kept.empty())
            error = errno == EEXIST ? "every name for it is taken" : ErrnoText(errno);
    }
    unlinkat(folder, temporary.c_str(), 0);
    return kept;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string RecoveryFolderFor(std::string_view programName)
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/" + RecoveryFileName(programName) + "/recovered";
    const std::string home = HomeFolder();
    return home.empty() ? "" : home + "/.local/state/" + RecoveryFileName(programName) + "/recovered";
}

std::string RecoveryFileName(std::string_view title)
{
    std::string name;
    for (std::size_t i = 0; i < title.size();) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceAt(title, i, codePoint);
        const bool keep = length > 0 && !IsControl(codePoint) && codePoint != '/';
        if (name.size() + (keep ? length : 1) > kMaxNameBytes)
            break;
        if (keep)
            name.append(title.substr(i, length));
        else
            name += '_';
        // One mark for each character left out, or for each byte that starts none.
        i += length > 0 ? length : 1;
    }
    // Neither hidden, nor "." or "..", nor taken for an option by a command given the name.
    if (!name.empty() && (name.front() == '.' || name.front() == '-'))
        name.front() = '_';
    return name.empty() ? "untitled" : name;
}

std::vector<RecoveryCopy> WriteRecoveryCopies(std::span<CDocument* const> documents, const std::string& folder)
{
    std::vector<RecoveryCopy> copies;
    std::string folderError;
    Descriptor into;
    for (CDocument* pDoc : documents) {
        if (!pDoc->IsModified())
            continue;
        RecoveryCopy& copy = copies.emplace_back(RecoveryCopy{pDoc->GetTitle(), {}, {}});
        if (!into.IsOpen() && folderError.empty())
            into.Reset(OpenOwnFolder(folder, folderError));
        if (!into.IsOpen()) {
            copy.error = folder.empty() ? folderError : folderError + " (" + folder + ")";
            continue;
        }
        CArchive ar(CArchive::store);
        pDoc->Serialize(ar);
        const std::string name = WriteCopy(into.Get(), RecoveryFileName(copy.title), ar.GetContent(), copy.error);
        if (!name.empty())
            copy.path = folder + "/" + name;
    }
    // The new names last as long as the files do.
    if (into.IsOpen())
        fsync(into.Get());
    return copies;
}

std::string DescribeRecoveryCopies(const std::vector<RecoveryCopy>& copies)
{
    std::string kept;
    std::string lost;
    for (const RecoveryCopy& copy : copies) {
        if (!copy.path.empty())
            kept += (kept.empty() ? "unsaved changes were kept in " : ", ") + Quoted(copy.path);
        else
            lost += (lost.empty() ? "" : "; ") + std::string("the changes to ") + Quoted(copy.title) +
                    " could not be kept: " + copy.error;
    }
    if (kept.empty() && lost.empty())
        return "no document had unsaved changes";
    return kept + (kept.empty() || lost.empty() ? "" : "; ") + lost;
}

std::string KeepUnsavedDocuments(const CWinApp& app)
{
    const std::vector<CDocument*> documents = app.GetDocuments();
    return DescribeRecoveryCopies(WriteRecoveryCopies(documents, RecoveryFolderFor(app.m_pszExeName)));
}

} // namespace korvan::application
