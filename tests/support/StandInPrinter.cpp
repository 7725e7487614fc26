#include "support/StandInPrinter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "support/Hex.h"

namespace {

void require(bool done, const char* what) {
    if (!done) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

BoundPort::BoundPort() : fd(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof local;
    require(bind(fd.get(), reinterpret_cast<sockaddr*>(&local), size) == 0, "bind");
    getsockname(fd.get(), reinterpret_cast<sockaddr*>(&local), &size);
    address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
}

StandInPrinter::StandInPrinter(const std::string& link, int usbNode) : link_(link) {
    replies[hex("1D 49 01")] = hex("20");
    replies[hex("1D 49 43")] = "_TQ-880" + hex("00");
    replies[hex("1D 49 44")] = "_0123456789" + hex("00");
    for (char kind = 1; kind <= 5; ++kind) replies[hex("10 04") + kind] = hex("12");

    if (link == "ETHERNET") {
        listenOnLoopback();
    } else {
        nodePath_ =
            fakeSystem().root + (link == "USB" ? "/dev/usb/lp" + std::to_string(usbNode) : "/dev/ttyS1");
        openTerminal();
    }
    fakeSystem().peers.push_back(this);
}

StandInPrinter::~StandInPrinter() {
    auto& peers = fakeSystem().peers;
    peers.erase(std::remove(peers.begin(), peers.end(), this), peers.end());
    if (isTerminal()) unlink(nodePath_.c_str());
}

void StandInPrinter::listenOnLoopback() {
    const int fd = listener_.emplace().fd.get();
    // A printer's buffer is small, and its segments are those of an Ethernet.
    const int bufferSize = 8192;
    const int segmentSize = 1460;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segmentSize, sizeof segmentSize);
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    require(listen(fd, SOMAXCONN) == 0, "listen");
}

void StandInPrinter::openTerminal() {
    line_.reset(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    require(line_.isOpen() && grantpt(line_.get()) == 0 && unlockpt(line_.get()) == 0, "pseudo-terminal");
    const std::string terminal = ptsname(line_.get());

    // Held open so that the line stays up between the library's connections.
    nodeHeldOpen_.reset(open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    // A serial line is left as it comes, echo and all: setting it up is the library's job.
    if (link_ == "USB") {
        termios raw{};
        tcgetattr(nodeHeldOpen_.get(), &raw);
        cfmakeraw(&raw);
        tcsetattr(nodeHeldOpen_.get(), TCSANOW, &raw);
    }
    std::filesystem::create_directories(std::filesystem::path(nodePath_).parent_path());
    unlink(nodePath_.c_str());
    std::filesystem::create_symlink(terminal, nodePath_);
}

std::string StandInPrinter::take() {
    while (takeTurn()) {
    }
    return std::exchange(received_, {});
}

void StandInPrinter::say(const std::string& bytes) {
    // The library may have gone already; then nobody hears it.
    [[maybe_unused]] const ssize_t count = isTerminal()
                                               ? write(line_.get(), bytes.data(), bytes.size())
                                               : send(line_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void StandInPrinter::stallAfter(std::size_t count) {
    allowance_ = count;
    hangsUp_ = false;
}

void StandInPrinter::hangUpAfter(std::size_t count) {
    allowance_ = count;
    hangsUp_ = true;
}

bool StandInPrinter::dropOffTheNetwork() {
    // No packet arrives with this much time to live, so the kernel drops them all. It needs no root.
    const int leastTimeToLive = 255;
    return setsockopt(line_.get(), IPPROTO_IP, IP_MINTTL, &leastTimeToLive, sizeof leastTimeToLive) == 0;
}

void StandInPrinter::comeBack() {
    stallAfter(kUnlimited);
    received_.clear();
    line_.reset();
    if (isTerminal()) openTerminal();
}

bool StandInPrinter::takeTurn() {
    if (!line_.isOpen()) {
        if (!isTerminal())
            line_.reset(accept4(listener_->fd.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        return line_.isOpen();
    }
    if (allowance_ == 0) {
        if (!hangsUp_) return false;
        line_.reset();
        // Another test may be given the same terminal next.
        if (isTerminal()) unlink(nodePath_.c_str());
        return true;
    }

    char piece[65536];
    const ssize_t count = read(line_.get(), piece, std::min({sizeof piece, bytesPerTurn, allowance_}));
    if (count < 0 && errno == EAGAIN) return false;
    if (count < 1) {
        line_.reset();
        return true;
    }
    if (allowance_ != kUnlimited) allowance_ -= static_cast<std::size_t>(count);
    std::for_each(piece, piece + count, [this](char byte) { record(byte); });
    return true;
}

void StandInPrinter::record(char byte) {
    received_ += byte;
    const std::string_view all = received_;
    for (const auto& [request, reply] : replies) {
        if (request.back() != byte || all.size() < request.size()) continue;
        if (all.substr(all.size() - request.size()) == request) say(reply);
    }
}
