#include "Utils/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "Platform/Handles.h"

namespace {

bool writeAndSync(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // EINVAL: the file system has nothing to flush to.
    return fsync(file.get()) == 0 || errno == EINVAL;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || fstat(file.get(), &status) != 0) return std::nullopt;

    std::string content;
    if (S_ISREG(status.st_mode)) content.reserve(std::min(static_cast<std::size_t>(status.st_size), limit));
    char piece[16384];
    while (content.size() < limit) {
        const ssize_t count = read(file.get(), piece, std::min(sizeof piece, limit - content.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        content.append(piece, static_cast<std::size_t>(count));
    }
    return content;
}

bool writeFile(const std::string& path, std::string_view content) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.isOpen()) return false;
    if (writeAndSync(file, content)) return true;

    struct stat status {};
    if (fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) unlink(path.c_str());
    return false;
}

bool replaceFile(const std::string& path, std::string_view content) {
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) return false;

    std::string temporaryPath = path.substr(0, path.rfind('/') + 1) + "PRIVPROFXXXXXX";
    const FileDescriptor temporary(mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!temporary.isOpen()) return false;

    // Removable cards know neither owners nor modes, so these two may fail without harm.
    [[maybe_unused]] const int owned = fchown(temporary.get(), target.st_uid, target.st_gid);
    fchmod(temporary.get(), target.st_mode & 07777);

    if (writeAndSync(temporary, content) && rename(temporaryPath.c_str(), path.c_str()) == 0) return true;
    unlink(temporaryPath.c_str());
    return false;
}
