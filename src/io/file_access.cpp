// File reading and atomic replacement.
#include "io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace varn3d {
namespace {

// Turns an errno value into the C library's text for it, used as the reason shown in parentheses
// in problems and errors.
std::string Reason(int error) { return std::strerror(error); }

// The mode a new file gets: what the target has, or what the process allows.
mode_t ModeFor(const std::string& path) {
    struct stat info {};
    // An existing target keeps all its permission bits (07777, including setuid, setgid and
    // sticky), so a save does not change who may read it.
    if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and put straight back; with a mask
    // of 022 a new file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// write may take fewer bytes than asked, so the view is advanced by what was written until nothing
// is left; an interrupted call is retried.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// Reads in 64 KiB chunks until a read returns 0; an interrupted read is retried, and any other
// error drops everything read so far.
std::optional<std::string> ReadAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.append(buffer, size_t(got));
    }
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, FileProblem& problem) {
    const auto fail = [&](MessageId message, const std::string& detail) {
        problem = {message, detail};
        return std::nullopt;
    };
    // Not blocking: a pipe named like a document must not hang the reader.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(MessageId::CannotOpenFile, path + " (" + Reason(errno) + ")");
    struct stat info {};
    const bool known = fstat(fd, &info) == 0;
    // errno is saved straight after fstat and after reading, because close may change it before
    // the problem is chosen.
    const int statError = errno;
    std::optional<std::string> bytes;
    // Only regular files are read; a folder, device or pipe gets no read call, and its kind picks
    // the problem below.
    if (known && S_ISREG(info.st_mode)) bytes = ReadAll(fd);
    const int readError = errno;
    close(fd);
    if (bytes) return bytes;
    if (!known) return fail(MessageId::CannotOpenFile, path + " (" + Reason(statError) + ")");
    if (S_ISDIR(info.st_mode)) return fail(MessageId::IsFolder, path);
    if (!S_ISREG(info.st_mode)) return fail(MessageId::CannotOpenFile, path + " (not a file)");
    return fail(MessageId::CannotOpenFile, path + " (" + Reason(readError) + ")");
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    // The temporary file goes in the target's own folder so the rename stays on one file system:
    // "docs/a.sgf" gives "docs/.a.sgf.XXXXXX" and "a.sgf" gives "./.a.sgf.XXXXXX".
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + (folder.back() == '/' ? "" : "/") + "." + name + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const mode_t mode = ModeFor(path);
    // mkstemp replaces the Xs with a unique name and creates the file; the mode taken beforehand
    // is applied afterwards with fchmod.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    // fsync comes before the rename, so the name points at the new bytes only once they are on the
    // disk; && stops at the first failing step.
    const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (written && closed && rename(temp.data(), path.c_str()) == 0) return true;
    // The reason is rename's when writing and closing worked, otherwise the one saved right after
    // writing.
    error = Reason(written && closed ? errno : writeError);
    unlink(temp.data());
    return false;
}

}  // namespace varn3d
