/*
 * Carries bytes to and from a serial printer at 115200 baud. The base class picks the node and
 * calls back into `openReady`, which opens it and puts the line in raw mode. Reads and writes then
 * go through the timed helpers, which rely on the node being non-blocking. The clock check at the
 * end tells the base class whether to pause after opening.
 */
#include "Communication/PrinterSerial.h"

#include <termios.h>

#include "Communication/LinkIo.h"
#include "Ini/ini_TQ880.h"
#include "Utils/DateStamps.h"
#include "Utils/Log.h"

namespace {

constexpr unsigned long kReopenPause = 50;
constexpr std::chrono::milliseconds kReadBudget(100);
constexpr int kRestSeconds = 30;

}  // namespace

// Static, so the last check is shared by all objects and by each kind of node that the base class
// opens.
bool PrinterSerial::first_check = true;
int PrinterSerial::lasthour = 0;
int PrinterSerial::lastminute = 0;
int PrinterSerial::lastsecond = 0;

PrinterSerial::PrinterSerial()
    : DeviceNodePipe({{Portslinux.begin(), Portslinux.end()},
                      "PrinterSerial::startCommunication():Abrir a porta.",
                      "PrinterSerial::open_portserial():open port fail.",
                      kReopenPause}) {}

int PrinterSerial::read_printer(char* buffer, int length) {
    LOG_INFO("PrinterSerial::read_printer");
    // Answers fewer bytes than asked for, possibly 0, when the 100 ms run out.
    return readWithin(portFd.get(), buffer, length, kReadBudget);
}

int PrinterSerial::write_printer(const char* data, int length) {
    const int fd = portFd.get();
    const auto writeSome = [fd](const char* rest, std::size_t size) { return write(fd, rest, size); };
    return writeWhole(fd, data, length, writeSome) == WriteOutcome::Done ? length : -1;
}

bool PrinterSerial::openReady(const char* name) {
    return open_port(name, B115200);
}

// `speed` is a termios constant such as B115200, not a number of bauds.
bool PrinterSerial::open_port(const char* name, int speed) {
    if (!openNode(name)) {
        LOG_INFO("PrinterSerial::open_port-linux(): [" << name << ", " << speed << "] NAO ABERTA.");
        return false;
    }
    if (configure_port(portFd.get(), speed)) return true;
    // Leaves no half-configured node behind in `portFd`.
    closeConnection();
    return false;
}

bool PrinterSerial::configure_port(int fd, int speed) {
    termios line{};
    // Starts from the current settings, so flags not named below keep their values.
    if (tcgetattr(fd, &line) != 0) {
        LOG_ERROR("PrinterSerial::open_port-linux: Erro em tcgetattr().");
        return false;
    }
    cfsetispeed(&line, static_cast<speed_t>(speed));
    cfsetospeed(&line, static_cast<speed_t>(speed));
    line.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    // CLOCAL ignores the modem control lines, and CREAD enables the receiver.
    line.c_cflag |= CLOCAL | CREAD | CS8;
    line.c_lflag &= ~(ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHONL | IEXTEN | ECHOCTL | ECHOKE);
    // With output processing on, a 0A byte in image data could go out as 0D 0A.
    line.c_oflag &= ~OPOST;
    // Replies are binary: without this, bytes such as 11 and 13 could be taken as flow control,
    // and 0D changed to 0A.
    line.c_iflag &= ~(IGNBRK | PARMRK | INLCR | IGNCR | ICRNL | IUCLC | IXON | IXOFF | INPCK | ISTRIP);
    // With both at 0 a read returns at once; the waiting is done by `readWithin`.
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &line);
    return true;
}

// Compares the clock's hour, minute and second with those of the previous call, field by field.
// From 10:05:10 to 10:05:45 the seconds differ by 35, above 30, so it answers true; to 10:05:30
// they differ by 20 and it answers false.
bool PrinterSerial::time_out_status() {
    const std::tm now = tavro::tq880::localNow();
    // The stored time is replaced on every call, whatever the answer, so the first call sets the
    // starting point for the second.
    const int hours = now.tm_hour - std::exchange(lasthour, now.tm_hour);
    const int minutes = now.tm_min - std::exchange(lastminute, now.tm_min);
    const int seconds = now.tm_sec - std::exchange(lastsecond, now.tm_sec);

    if (std::exchange(first_check, false)) {
        LOG_INFO("PrinterSerial::time_out_status(): PRIMEIRA VERIFICACAO!");
    } else if (hours > 0 && minutes > 0) {
        LOG_INFO("PrinterController::controlTimeStatus(): PASSOU " << hours << " HORAS .");
    } else if (minutes > 0 && seconds > 0) {
        LOG_INFO("PrinterController::controlTimeStatus(): PASSOU " << minutes << " MINUTO(S) .");
    } else if (seconds > kRestSeconds) {
        LOG_INFO("PrinterController::controlTimeStatus(): PASSOU " << seconds << " SEGUNDOS .");
    } else {
        return false;
    }
    return true;
}
