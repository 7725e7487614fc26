#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "RQ/PrinterController.h"

// A transport that shows how bytes are split into sends, and can spoil exactly one of them, which no real
// link does on demand.
class FlakyLink : public AbstractCommunicationPipe {
public:
    enum class Fault { Nothing, Negative, Short };
    static constexpr Fault kFaults[] = {Fault::Nothing, Fault::Negative, Fault::Short};

    // A new one in place of the library's transport. It lives until the next one is installed.
    static FlakyLink& install() {
        auto* link = new FlakyLink;
        PrinterController::getInstance()->setDevice(link);
        return *link;
    }

    // Sends count from 0.
    void spoil(std::size_t send, Fault fault) {
        spoiled_ = send;
        fault_ = fault;
    }

    std::vector<std::string> sends;
    // What every read brings: at first the status byte of a sound printer.
    std::string reply = "\x12";

    int startCommunication() override { return 1; }
    int closeConnection() override { return 1; }
    int write_Image(const char* data, int length) override { return write_printer(data, length); }

    int write_printer(const char* data, int length) override {
        const bool spoiled = spoiled_ == sends.size();
        sends.emplace_back(data, length);
        if (!spoiled) return length;
        if (fault_ == Fault::Short) return length - 1;
        return fault_ == Fault::Negative ? -1 : 0;
    }

    int read_printer(char* buffer, int length) override {
        return static_cast<int>(reply.copy(buffer, length));
    }

private:
    std::optional<std::size_t> spoiled_;
    Fault fault_ = Fault::Nothing;
};
