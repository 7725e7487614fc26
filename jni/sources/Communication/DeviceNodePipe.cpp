/*
 * Opens the device node named in the settings and, failing that, tries the table's nodes in order
 * until a printer answers. The derived class readies each node through `openReady`, and the one
 * descriptor `portFd` holds whichever is open. Only the scan identifies the printer; a node opened
 * directly from the settings is taken as it is.
 */
#include "Communication/DeviceNodePipe.h"

#include <fcntl.h>

#include "Communication/PrinterSerial.h"
#include "Ini/ini_TQ880.h"
#include "Platform/System.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

int DeviceNodePipe::startCommunication() {
    // A negative setting becomes a huge unsigned value, so the single upper bound check rejects it
    // too.
    const auto index = static_cast<std::size_t>(settings().indicePorta);
    if (index >= kind_.ports.size() || !openReady(kind_.ports[index])) return open_port_serial() ? 1 : 0;

    LOG_INFO(kind_.openedMessage);
    if (PrinterSerial::time_out_status()) {
        LOG_INFO("PrinterUsb::startCommunication():Passou pelo timeout e verificou ptr inst impressora.");
        LOG_INFO("PrinterUsb::startCommunication():Passou pelo timeout sem verificar o ptr inst.");
    } else {
        Utils::sleep(kind_.reopenPause);
        LOG_INFO("PrinterUsb::startCommunication():Nao passou pelo timeout.");
    }
    settings().indiceVelocidade = kSpeedIndex115200;
    return 1;
}

int DeviceNodePipe::closeConnection() {
    portFd.reset();
    return 1;
}

bool DeviceNodePipe::open_port_serial() {
    for (std::size_t index = 0; index < kind_.ports.size(); ++index) {
        // A node that opens but does not answer stays open until the next `openNode` closes it.
        if (!openReady(kind_.ports[index]) || !check_comunication()) continue;
        settings().indicePorta = static_cast<int>(index);
        LOG_INFO("PrinterSerial::open_portserial():open port success.");
        settings().indiceVelocidade = kSpeedIndex115200;
        return true;
    }
    // Closes the last node tried, which may have opened without an answer.
    closeConnection();
    LOG_INFO(kind_.scanFailedMessage);
    return false;
}

bool DeviceNodePipe::check_comunication() {
    return PrinterController::getInstance()->sendStatusTQ880();
}

bool DeviceNodePipe::openNode(const char* name) {
    // Closed first, because a USB printer node admits one opener at a time.
    closeConnection();
    // Non-blocking, or a write to a stalled printer would never return.
    portFd.reset(open(platform::fixedPath(name).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    return portFd.isOpen();
}
