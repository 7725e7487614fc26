#include "Communication/PrinterEthernet.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "Communication/LinkIo.h"
#include "Platform/System.h"
#include "RQ/MasterController.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

using std::chrono::milliseconds;

namespace {

constexpr std::size_t kMaxAddressLength = 25;
constexpr std::size_t kMaxHostLength = 15;
constexpr std::size_t kMaxPortLength = 9;
constexpr const char* kDefaultPort = "3000";
constexpr std::chrono::seconds kConnectLimit(3);
constexpr int kSocketBufferSize = 102400;

// Data longer than this is followed by a pause, but for data of exactly kUnpacedLength.
constexpr int kPacedLength = 50;
constexpr int kUnpacedLength = 200;
constexpr unsigned long kWritePause = 5;

void logOpenError(const char* message) {
    LOG_FOR("open_port", LOG_LEVEL_ERROR, message);
}

bool hasFailed(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

int connectTo(int fd, const sockaddr_in& serverAddr) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&serverAddr), sizeof serverAddr) == 0) {
        return PrinterEthernet::kConnected;
    }
    if (errno == EINPROGRESS) {
        const int ready = platform::waitReady(fd, POLLOUT, kConnectLimit);
        if (ready < 0) {
            logOpenError("select");
            return PrinterEthernet::kWaitFailed;
        }
        if (ready == 0) return PrinterEthernet::kNotConnected;
        // A refused connection makes the socket writable too.
        if (!hasFailed(fd)) return PrinterEthernet::kConnected;
    }
    logOpenError("Erro na conexao com o TQ880L.");
    return PrinterEthernet::kNotConnected;
}

template <typename Value>
bool setOption(int fd, int level, int option, const Value& value, const char* failure) {
    if (setsockopt(fd, level, option, &value, sizeof value) == 0) return true;
    logOpenError(failure);
    return false;
}

void readOptionBack(int fd, int level, int option, const char* failure) {
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(fd, level, option, &value, &size) != 0) logOpenError(failure);
}

// Only the first two options can fail the connection.
bool setOptions(int fd) {
    constexpr int kHighestPriority = 7;
    constexpr int kInternetworkControl = 0xC0;

    const bool usable = setOption(fd, SOL_SOCKET, SO_LINGER, linger{0, 0}, "setsockopt (SO_LINGER)") &&
                        setOption(fd, SOL_SOCKET, SO_KEEPALIVE, 0, "setsockopt (SO_KEEPALIVE)");
    if (usable) {
        setOption(fd, SOL_SOCKET, SO_RCVBUF, kSocketBufferSize, "setsockopt (SO_RCVBUF)");
        readOptionBack(fd, SOL_SOCKET, SO_RCVBUF, "setsockopt (SO_RCVBUF)");
        setOption(fd, SOL_SOCKET, SO_SNDBUF, kSocketBufferSize, "setsockopt (SNDBUF)");
        readOptionBack(fd, SOL_SOCKET, SO_SNDBUF, "setsockopt (SO_SNDBUF)");
        setOption(fd, IPPROTO_TCP, TCP_NODELAY, 1, "setsockopt (TCP_NODELAY)");
        readOptionBack(fd, IPPROTO_TCP, TCP_NODELAY, "setsockopt (TCP_NODELAY)");
    }
    setsockopt(fd, SOL_SOCKET, SO_PRIORITY, &kHighestPriority, sizeof kHighestPriority);
    setOption(fd, IPPROTO_IP, IP_TOS, kInternetworkControl, "setsockopt (IPPROTO_IP/IP_TOS)");
    return usable;
}

// What the printer has not acknowledged yet; 0 where the kernel cannot tell.
int pendingBytes(int fd) {
    int count = 0;
    return ioctl(fd, SIOCOUTQ, &count) == 0 ? count : 0;
}

// The socket's buffer takes a whole job even from a printer that takes nothing, so a finished send
// proves little. False when the printer hung up, stalled or vanished before the buffer emptied.
bool waitUntilTaken(int fd) {
    constexpr milliseconds kFirstInterval(5);
    constexpr milliseconds kLongestInterval(1000);

    auto lastProgress = platform::steadyClock();
    for (int pending = pendingBytes(fd); pending > 0;) {
        const auto stalled = std::chrono::duration_cast<milliseconds>(platform::steadyClock() - lastProgress);
        if (stalled >= kStallLimit) return false;
        // With no event asked for, only a failed connection ends the wait early.
        if (platform::waitReady(fd, 0, std::clamp(stalled, kFirstInterval, kLongestInterval)) != 0)
            return false;

        const int before = std::exchange(pending, pendingBytes(fd));
        if (pending < before) lastProgress = platform::steadyClock();
    }
    return true;
}

// The address as the connection takes it: a leading 0 makes a number octal. None for a host name, an
// impossible address, or the broadcast address 255.255.255.255, where no printer can be.
std::optional<in_addr> addressOf(const std::string& host) {
    in_addr address{};
    if (host.size() > kMaxHostLength || inet_aton(host.c_str(), &address) == 0 ||
        address.s_addr == htonl(INADDR_BROADCAST)) {
        return std::nullopt;
    }
    return address;
}

// The port as atoi reads it. None for a number outside 1 to 65535; 0 is also what a text without digits
// reads as.
std::optional<std::uint16_t> portOf(const std::string& port) {
    const int number = leadingInt(port);
    if (port.size() > kMaxPortLength || number < 1 || number > UINT16_MAX) return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

}  // namespace

PrinterEthernet::PrinterEthernet() : hostIni(settings().ipEPorta.text().substr(0, kMaxAddressLength)) {}

bool PrinterEthernet::getHostIni() {
    const std::size_t colon = hostIni.find(':');
    const bool hasPort = colon != std::string::npos;
    host = hostIni.substr(0, colon);
    port = hasPort ? hostIni.substr(colon + 1) : kDefaultPort;

    if (hostIni.empty() || startsWith(hostIni, "NULL")) {
        LOG_ERROR("PrinterEthernet: IP da impressora incorreto !");
        return false;
    }
    // A connection to such an address would fail, and look like a printer that is off.
    const std::optional<in_addr> address = addressOf(host);
    const std::optional<std::uint16_t> number = portOf(port);
    if (!address || !number) {
        LOG_ERROR("PrinterEthernet: IP da impressora incorreto ! IP_E_PORTA = " << hostIni);
        return false;
    }
    serverAddr = {};
    serverAddr.sin_family = AF_INET;
    serverAddr.sin_port = htons(*number);
    serverAddr.sin_addr = *address;
    if (hasPort) LOG_INFO("PrintherEthernet: Achou dois pontos.");
    LOG_INFO("PrintherEthernet: Host = " << host);
    LOG_INFO("PrintherEthernet: Porta = " << port);
    return true;
}

int PrinterEthernet::open_port() {
    closeConnection();
    if (!getHostIni()) return kNoSocket;

    LOG_INFO("PrintherEthernet: Criando Socket..");
    FileDescriptor opened(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    LOG_INFO("PrintherEthernet: Passou Socket.." << opened.get());
    if (!opened.isOpen()) {
        LOG_ERROR("PrinterEthernet.open_port-linux: Erro no Socket.");
        return kNoSocket;
    }

    LOG_INFO("PrintherEthernet: Criando fcntl..");
    if (fcntl(opened.get(), F_SETFL, O_NONBLOCK) < 0) LOG_ERROR("fcntl");

    LOG_INFO("PrintherEthernet: Chamando connect..");
    if (const int result = connectTo(opened.get(), serverAddr); result != kConnected) return result;
    if (!setOptions(opened.get())) return kOptionFailed;
    socketFd = std::move(opened);
    return kConnected;
}

int PrinterEthernet::read_printer(char* buffer, int length) {
    const ssize_t count = recv(socketFd.get(), buffer, static_cast<std::size_t>(std::max(length, 0)), 0);
    if (count >= 0) return static_cast<int>(count);
    LOG_ERROR("PrinterEthernet.write-linux: Erro ao receber os dados.");
    return 0;
}

int PrinterEthernet::write_printer(const char* data, int length) {
    const int fd = socketFd.get();
    const auto sendSome = [fd](const char* rest, std::size_t size) {
        return send(fd, rest, size, MSG_NOSIGNAL);
    };
    const WriteOutcome outcome = writeWhole(fd, data, length, sendSome);
    if (outcome == WriteOutcome::WaitFailed) return 0;

    if (outcome == WriteOutcome::Done && waitUntilTaken(fd)) {
        if (length > kPacedLength && length != kUnpacedLength) Utils::sleep(kWritePause);
        if (!hasFailed(fd)) return length;
    }
    LOG_ERROR("PrinterEthernet.write-linux: Erro no envio dos dados.");
    return 0;
}

int PrinterEthernet::closeConnection() {
    // Closing over unread replies resets the connection, and the printer may then drop the job's end.
    char unread[4096];
    if (socketFd.isOpen()) recv(socketFd.get(), unread, sizeof unread, MSG_DONTWAIT);
    socketFd.reset();
    return 1;
}
