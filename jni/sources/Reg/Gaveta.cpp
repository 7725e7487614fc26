#include "Reg/Gaveta.h"

#include <fcntl.h>
#include <sys/ioctl.h>

#include <cstdio>

#include "Platform/Handles.h"
#include "Platform/System.h"
#include "Utils/EscPos.h"
#include "Utils/OutputBuffer.h"
#include "Utils/Utils.h"

namespace {

// Drops DTR and raises the `raised` lines for half a second, then the other way round.
bool pulseModemLines(const char* name, int raised) {
    constexpr unsigned long kPulseTime = 50;

    const FileDescriptor port(open(platform::fixedPath(name).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    std::printf("%s handle>>>>>>>>>>>>>>>>>>> %d\n", name, port.get());
    if (!port.isOpen()) return false;

    const int lines = platform::modemLines(port.get());
    platform::setModemLines(port.get(), (lines & ~TIOCM_DTR) | raised);
    Utils::sleep(kPulseTime);
    platform::setModemLines(port.get(), (lines | TIOCM_DTR) & ~raised);
    std::printf("%d", port.get());
    return true;
}

}  // namespace

int Gaveta::AcionarGavetaGenerica(char* out) {
    return copyToCaller(escpos::drawerPulse(), out);
}

int Gaveta::AcionarGavetaZRB462() {
    constexpr int kPulsed = 5;
    constexpr int kPortDidNotOpen = 1;
    return pulseModemLines("/dev/ttyS0", TIOCM_RTS) && pulseModemLines("/dev/ttyS1", 0) ? kPulsed
                                                                                        : kPortDidNotOpen;
}
