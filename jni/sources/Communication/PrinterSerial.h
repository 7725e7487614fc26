#pragma once

#include "Communication/DeviceNodePipe.h"

// The serial line of the terminal's built-in printer: raw, 8N1, 115200 baud, no flow control.
class PrinterSerial : public DeviceNodePipe {
public:
    PrinterSerial();

    // Waits at most 100 ms in all.
    int read_printer(char* buffer, int length) override;
    // Answers -1 when the write fails.
    int write_printer(const char* data, int length) override;

    // `speed` is a termios code, such as B115200.
    bool open_port(const char* name, int speed);
    bool configure_port(int fd, int speed);

    // Whether the printer has had time to rest since the previous call, judged by the hands of the clock.
    static bool time_out_status();

    static bool first_check;
    static int lasthour;
    static int lastminute;
    static int lastsecond;

private:
    bool openReady(const char* name) override;
};
