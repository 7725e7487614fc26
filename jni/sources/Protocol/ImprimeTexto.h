#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Protocol/ProtocolGeneric.h"
#include "Protocol/QuotedText.h"

// The markup engine: turns tagged text into printer bytes. docs/markup.md describes the language.
//
// Building an engine withdraws any header handed over to Cabecalho, so hand one over afterwards.
class ImprimeTexto {
public:
    static constexpr int kMaxTextLength = 500000;

    ImprimeTexto();
    // With Quoting::On, what markup::quote made of a '<' prints as '<'.
    explicit ImprimeTexto(markup::Quoting quoting);
    ~ImprimeTexto();

    // Renders `texto` behind the current model's code-page command. A positive result is the job's
    // length: `*ioSize`, the capacity of `out` on entry, is then 1 when the job was copied and
    // RET_BUFFER_INSUFICIENTE when it did not fit. Any other result leaves both as they were: 0 without
    // a model, -99 for an empty or too long text, or the code of the tag that failed.
    int tratarTexto_Gravar_Disco(const char* texto, char* out, int* ioSize);

    // The same with no limit on the length, and with `qrCode` inserted one byte behind the first
    // "Leitor QR Code" of the job.
    int tratarTextoNFCe(char* texto, std::string qrCode, char* out, int* ioSize);

    // Renders the first `length` characters (all of them for 0 and 48), with no code-page command, and
    // sends them over the open connection, twice if need be. 1 when sent and 0 when not; or a refusal
    // as above.
    int tratarTexto(const char* texto, int length);

    // Appends the bytes of the tag at `position`, or a '<' when no tag is there. Answers the number of
    // characters consumed, or the tag's error code, which is 0 or less.
    int convertTag(const char* position, std::string* output);

    // The bytes of printer.dat on the card; empty when it does not open.
    std::string LerArqBytes();

protected:
    // In search order.
    std::vector<std::unique_ptr<ProtocolGeneric>> listaTags;

private:
    // How an operation words the log lines that it shares with the others.
    struct Voice;

    // Appends the rendering of the first `length` characters of a zero-terminated text, and the final
    // line feed. RET_SUCESSO, or the code of the tag that failed.
    int scan(std::string_view text, std::size_t length, std::string& job, const Voice& voice);

    markup::Quoting quoting_;
    // The first letter of each tag's name, so that a search passes over most tags without a comparison.
    std::string initials_;
    int ultimoTamanho = 0;
    const char* ultimosBytes = nullptr;
};
