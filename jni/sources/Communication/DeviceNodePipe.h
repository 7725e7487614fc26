#pragma once

#include <vector>

#include "Communication/AbstractCommunicationPipe.h"
#include "Platform/Handles.h"

// What the serial and USB transports share: a table of device nodes, of which the settings name one,
// and a scan of the table for a printer when that one does not open.
class DeviceNodePipe : public AbstractCommunicationPipe {
public:
    int startCommunication() override;
    int write_Image(const char* data, int length) override { return write_printer(data, length); }
    int closeConnection() override;
    bool asksSilentPrinter() const override { return true; }

    // Stops at the first node whose printer can be identified, and records its place in the settings.
    bool open_port_serial();

    // Identifies the printer on the open node.
    bool check_comunication();

protected:
    // What tells one kind of node from the other.
    struct Kind {
        std::vector<const char*> ports;
        const char* openedMessage;
        const char* scanFailedMessage;
        unsigned long reopenPause;  // after an open that came soon after the last, in units of 10 ms
    };

    explicit DeviceNodePipe(Kind kind) : kind_(std::move(kind)) {}

    // Opens a node and readies it for the printer.
    virtual bool openReady(const char* name) = 0;

    // Opens a node into portFd, as it is.
    bool openNode(const char* name);

    FileDescriptor portFd;

private:
    Kind kind_;
};
