#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>
#include <string>

struct CommandResult {
    int status;  // the exit status; -1 when a signal ended it
    std::string output;
};

// Runs a shell command to its end and collects its standard output. Peers get their turns meanwhile.
CommandResult runCommand(const std::string& command);

// While it lives, file permissions count also when the tests run as root.
class WithoutRoot {
public:
    WithoutRoot();
    WithoutRoot(const WithoutRoot&) = delete;
    WithoutRoot& operator=(const WithoutRoot&) = delete;
    ~WithoutRoot();

private:
    bool wasRoot_;
};

// While it lives, no file grows beyond `limit` bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t limit);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

// How many descriptors this process has open.
int openDescriptors();
