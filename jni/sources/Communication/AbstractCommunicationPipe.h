#pragma once

// A link to a printer. It moves bytes and knows nothing of what they mean.
class AbstractCommunicationPipe {
public:
    // Opens the link, closing it first when it is open: 1 open, 0 or below not.
    virtual int startCommunication() = 0;

    // Reads up to `length` bytes and answers how many came; the rest of the buffer stays as it was.
    virtual int read_printer(char* buffer, int length) = 0;

    // Answers `length` when every byte was written, otherwise 0 or below.
    virtual int write_printer(const char* data, int length) = 0;
    virtual int write_Image(const char* data, int length) = 0;

    // Answers 1, also when the link was closed already.
    virtual int closeConnection() = 0;

    // Whether a printer that leaves the first identification request unanswered is asked the others.
    virtual bool asksSilentPrinter() const { return false; }

    virtual ~AbstractCommunicationPipe() = default;
};
