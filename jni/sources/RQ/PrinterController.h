#pragma once

#include <memory>
#include <string_view>

#include "Communication/AbstractCommunicationPipe.h"

// The process's one connection: every byte that the library sends goes through it. The first connect
// makes the transport of the link configured then, and that transport serves for good.
class PrinterController {
public:
    // Made on first use, which loads the settings.
    static PrinterController* getInstance();
    ~PrinterController();

    // Opens the link. The first time, and after a failure, it also identifies the printer (when there is
    // no model yet) and configures it. Answers 1, or the transport's failure: 0, and over TCP -1 to -3.
    int connect();
    // Answers 1, or 0 when there never was a transport.
    int disconnect();

    // These answer as the transport does. Without one they connect, move nothing and answer 0.
    int send(const char* data, int length);
    int sendImage(const char* data, int length) { return send(data, length); }
    int receive(char* buffer, int length);

    // A send that is true only when there were bytes and every one of them went out.
    bool sendAll(std::string_view bytes);

    // The steps of connect.
    int connectEthernet();
    int connectUsb();
    int connectSerial();
    bool checkManufacturer();
    bool checkReplyStatus();
    bool configurePrinter();

    // Asks the printer what it is and makes that model current.
    bool sendStatusTQ880();
    bool Get_Modelo_();

    // Whether the reply to a three-byte identification request names the current model.
    bool Get_Printer(const char* request);
    // 1 when the printer is sound and on line, has paper and is closed; otherwise -1.
    int StatusPrinter();
    // Sends ESC @.
    bool clearBuffer();
    // Takes ownership of `transport`.
    void setDevice(AbstractCommunicationPipe* transport) { device.reset(transport); }

    static PrinterController* instance;
    // True while the printer counts as configured.
    static bool commStatus;

private:
    PrinterController();

    template <typename Transport>
    int start();

    std::unique_ptr<AbstractCommunicationPipe> device;
};

// False once a printer could not be identified.
extern bool is_TavroTQ880;
