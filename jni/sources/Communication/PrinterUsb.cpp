#include "Communication/PrinterUsb.h"

#include <poll.h>

#include "Communication/LinkIo.h"
#include "Communication/PrinterSerial.h"
#include "Ini/ini_TQ880.h"
#include "Platform/System.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

namespace {

constexpr std::chrono::milliseconds kReadBudget(200);

// Data longer than these gets a pause after every write, and one more at its end.
constexpr int kPacedLength = 50;
constexpr unsigned long kWritePause = 10;
constexpr int kLongLength = 200;
constexpr unsigned long kFinalPause = 20;

}  // namespace

PrinterUsb::PrinterUsb()
    : DeviceNodePipe({{usblinux.begin(), usblinux.end()},
                      "PrinterUsb::startCommunication():Abrir a porta.",
                      "PrinterUSB::open_portserial():open port fail.",
                      /*reopenPause=*/0}) {}

int PrinterUsb::read_printer(char* buffer, int length) {
    return readWithin(portFd.get(), buffer, length, kReadBudget);
}

int PrinterUsb::write_printer(const char* data, int length) {
    const int fd = portFd.get();
    const WriteOutcome outcome = writeWhole(fd, data, length, [&](const char* rest, std::size_t size) {
        const ssize_t written = write(fd, rest, size);
        if (written > 0 && length > kPacedLength) Utils::sleep(kWritePause);
        return written;
    });
    if (outcome == WriteOutcome::WriteFailed) {
        LOG_INFO("erro write = " << -1);
        return 0;
    }

    // The last transfer is still under way, and closing the node would cancel it.
    const int ready = outcome == WriteOutcome::Done ? platform::waitReady(fd, POLLOUT, kStallLimit) : -1;
    if (ready < 1) {
        LOG_INFO("erro select = " << ready);
        return 0;
    }
    if (length > kLongLength) Utils::sleep(kFinalPause);
    return length;
}

bool PrinterUsb::open_port(const char* name) {
    const bool opened = openNode(name);
    LOG_INFO("PrinterUsb::startCommunication():RETORNO da tentativa de abrir porta = " << portFd.get());
    return opened;
}

bool PrinterUsb::time_out_status() {
    return PrinterSerial::time_out_status();
}
