#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "Platform/Handles.h"
#include "support/FakeSystem.h"

// A TCP socket bound to a free port on loopback.
struct BoundPort {
    BoundPort();

    FileDescriptor fd;
    std::string address;  // as IP_E_PORTA takes it
};

// A printer at the far end of a real socket on loopback, or of a pseudo-terminal in place of a device
// node. It records what it receives and answers requests. Make it after the Sandbox.
class StandInPrinter : public Peer {
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    // `link` is "ETHERNET", "SERIAL" (/dev/ttyS1) or "USB" (/dev/usb/lp<usbNode>). It starts as a sound
    // TQ-880 with the serial number 0123456789.
    explicit StandInPrinter(const std::string& link, int usbNode = 0);
    ~StandInPrinter() override;

    // The values for METODO_DE_COMUNICACAO and IP_E_PORTA.
    const std::string& link() const { return link_; }
    std::string address() const { return listener_ ? listener_->address : "NULL"; }

    // What it has received since the last call.
    std::string take();

    // Whether the library has a TCP connection to it open.
    bool isConnected() const { return !isTerminal() && line_.isOpen(); }

    // Sends bytes that nothing asked for.
    void say(const std::string& bytes);

    // After `count` more bytes it stops reading, or drops the link.
    void stallAfter(std::size_t count);
    void hangUpAfter(std::size_t count);
    // Hears nothing more on its open TCP connection and says nothing, as when its cable is pulled.
    // False where that cannot be arranged, as under qemu.
    bool dropOffTheNetwork();
    // Works again, with nothing left of the broken job.
    void comeBack();

    // The reply to each request. Clear it for a silent printer.
    std::map<std::string, std::string> replies;
    // Lower it for a slow printer.
    std::size_t bytesPerTurn = 65536;

    bool takeTurn() override;

private:
    bool isTerminal() const { return !nodePath_.empty(); }
    void listenOnLoopback();
    void openTerminal();
    void record(char byte);

    std::string link_;
    std::string nodePath_;
    std::optional<BoundPort> listener_;
    FileDescriptor line_;
    FileDescriptor nodeHeldOpen_;
    std::string received_;
    std::size_t allowance_ = kUnlimited;
    bool hangsUp_ = false;
};
