#include "core/TrustedModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

// The ELF header of the file this code was linked into, which the linker
// places: a module is for this machine when its header says what this one does.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace korvan::core {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    int Get() const { return m_fd; }
    void Keep() { m_fd = -1; }

private:
    int m_fd;
};

// Why whoever may change this file or folder is not to be trusted with what
// the program runs, or nullptr when only the user or root may.
const char* Distrust(const struct stat& status)
{
    if (status.st_uid != 0 && status.st_uid != geteuid())
        return "owned by another user";
    const bool othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // In a sticky folder others may add entries but not rename or remove
    // ours, and the next entry on the path is checked for its owner in turn.
    const bool sticky = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
    if (othersMayWrite && !sticky)
        return "writable by others than its owner";
    return nullptr;
}

bool ReadAt(int fd, void* into, std::size_t size, off_t offset)
{
    return pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

// Why the file cannot be mapped as a shared object for this machine, or
// nullptr when its header and every segment the loader maps lie inside it.
const char* Unloadable(int fd, std::uint64_t size)
{
    ElfW(Ehdr) header{};
    if (size < sizeof header || !ReadAt(fd, &header, sizeof header, 0))
        return "too short for a module";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA] || header.e_machine != __ehdr_start.e_machine)
        return "built for another machine";
    if (header.e_type != ET_DYN)
        return "not a shared object";
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phoff > size ||
        header.e_phnum > (size - header.e_phoff) / sizeof(ElfW(Phdr)))
        return "cut short: its program headers lie past its end";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), static_cast<off_t>(header.e_phoff)))
        return "unreadable";
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type == PT_LOAD && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return "cut short: a segment it loads lies past its end";
    }
    return nullptr;
}

} // namespace

void* LoadTrustedModule(const std::string& file, std::string& why)
{
    const std::filesystem::path path(file);
    std::error_code error;
    // Walked from the root one folder at a time, each opened from the one
    // before without following a link, so that what is checked is the path taken.
    const std::filesystem::path folder = std::filesystem::canonical(path.parent_path(), error);
    if (error) {
        why = path.parent_path().string() + ": " + error.message();
        return nullptr;
    }
    const std::filesystem::path below = folder.relative_path();
    std::filesystem::path walked = "/";
    auto at = std::make_unique<Descriptor>(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (auto part = below.begin();; ++part) {
        struct stat status {};
        if (at->Get() < 0 || fstat(at->Get(), &status) != 0) {
            why = walked.string() + ": " + std::strerror(errno);
            return nullptr;
        }
        if (const char* distrust = Distrust(status)) {
            why = walked.string() + ": " + distrust;
            return nullptr;
        }
        if (part == below.end())
            break;
        walked /= *part;
        at = std::make_unique<Descriptor>(
            openat(at->Get(), part->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }

    const std::string name = path.filename().string();
    const std::string shown = (folder / name).string();
    // Looked at before it is opened: opening a pipe or a device may wait or act.
    struct stat status {};
    if (fstatat(at->Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        why = shown + ": " + std::strerror(errno);
        return nullptr;
    }
    Descriptor module(
        S_ISREG(status.st_mode) ? openat(at->Get(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1);
    if (module.Get() >= 0 && fstat(module.Get(), &status) != 0) {
        why = shown + ": " + std::strerror(errno);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        why = shown + ": not a regular file";
        return nullptr;
    }
    if (module.Get() < 0) {
        why = shown + ": " + std::strerror(errno);
        return nullptr;
    }
    const char* distrust = Distrust(status);
    if (distrust == nullptr)
        distrust = Unloadable(module.Get(), static_cast<std::uint64_t>(status.st_size));
    if (distrust != nullptr) {
        why = shown + ": " + distrust;
        return nullptr;
    }

    const std::string opened = "/proc/self/fd/" + std::to_string(module.Get());
    void* handle = dlopen(opened.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        std::string message = dlerror();
        if (message.starts_with(opened))
            message.replace(0, opened.size(), shown);
        why = message;
        return nullptr;
    }
    // The loader knows the module by that name and would hand it out again
    // for the next module opened through the same number: the number stays
    // taken as long as the module is loaded, which is to the process's end.
    module.Keep();
    return handle;
}

} // namespace korvan::core
