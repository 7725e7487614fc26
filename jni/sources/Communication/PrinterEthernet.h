#pragma once

#include <netinet/in.h>

#include <string>

#include "Communication/AbstractCommunicationPipe.h"
#include "Platform/Handles.h"

// A TCP client of a network printer, at the address that IP_E_PORTA held when the object was made.
class PrinterEthernet : public AbstractCommunicationPipe {
public:
    // The results of startCommunication and open_port.
    enum : int {
        kConnected = 1,
        kNoSocket = 0,  // also when the address is rejected
        kOptionFailed = -1,
        kWaitFailed = -2,
        kNotConnected = -3,
    };

    PrinterEthernet();

    int startCommunication() override { return open_port(); }
    // Does not wait: answers what has arrived.
    int read_printer(char* buffer, int length) override;
    // Returns once the printer has acknowledged the bytes; answers 0 when it did not.
    int write_printer(const char* data, int length) override;
    int write_Image(const char* data, int length) override { return write_printer(data, length); }
    int closeConnection() override;

    // Connects, waiting at most 3 seconds.
    int open_port();

    // Splits the address into `host` and `port` and reads them for the connection; false when it is
    // missing or does not fit them.
    bool getHostIni();

    void cleanValues() {}

private:
    std::string hostIni;
    std::string host;
    std::string port;
    sockaddr_in serverAddr{};  // as read from `host` and `port`
    FileDescriptor socketFd;
};
