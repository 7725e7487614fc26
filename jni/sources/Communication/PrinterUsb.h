#pragma once

#include "Communication/DeviceNodePipe.h"

// The kernel's USB printer nodes. They carry the library's own queries only: the application sends
// a USB printer's jobs itself.
class PrinterUsb : public DeviceNodePipe {
public:
    PrinterUsb();

    // Waits at most 200 ms in all.
    int read_printer(char* buffer, int length) override;
    // Answers 0 when the write fails.
    int write_printer(const char* data, int length) override;

    bool open_port(const char* name);

    // PrinterSerial::time_out_status: the two transports share its state.
    bool time_out_status();

private:
    bool openReady(const char* name) override { return open_port(name); }
};
