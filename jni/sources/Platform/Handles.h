#pragma once

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <utility>

// Owns a descriptor and closes it exactly once.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, kNone)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        reset(std::exchange(other.fd_, kNone));
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

    // Closes the descriptor held, if any, and takes `fd` in its place.
    void reset(int fd = kNone) {
        if (isOpen()) ::close(fd_);
        fd_ = fd;
    }

private:
    static constexpr int kNone = -1;
    int fd_ = kNone;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Owns a stdio stream. Open it with 'e' in the mode, so that no child process inherits it.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
