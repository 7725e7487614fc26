/*
 * Supplies the memory tests with a list of named jobs that call the C interface, each returning
 * the call's result, which is positive on success. The constructor writes the input files and the
 * settings into the sandbox, so an object must exist before its jobs run. All jobs share one
 * output buffer and therefore cannot run at the same time.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TQ880.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"

// One call of each kind that prints, with the files and the settings that they need.
class MixedJobs {
public:
    struct Job {
        const char* name;
        std::function<int()> run;
    };

    // file_ is written from text_, which works because members are initialised in the order of
    // their declaration and text_ comes first.
    explicit MixedJobs(const Sandbox& sandbox)
        : image_(sandbox.write("logo.bmp", bmpFile(speckles(24, 16)))), file_(sandbox.write("a.txt", text_)) {
        sandbox.configure({{"PATH_LOGO_XML", image_}, {"CABECALHO", "<logo>" + image_ + "</logo>Loja"}});
    }

    // The lambdas hold this, so a copy of the object would still run on the original's strings.
    // They may name members declared further down because they run only after construction.
    const std::vector<Job> all = {
        {"text", [this] { return print(TQ880_iImprimirTexto, text_); }},
        {"file", [this] { return print(TQ880_iImprimirArquivo, file_); }},
        {"BMP", [this] { return print(TQ880_iImprimirBMP, image_); }},
        {"picture", [this] { return print(TQ880_iImprimirImagem, image_); }},
        {"stored image", [this] { return print(TQ880_iCarregarBMPMemoria, image_, 0); }},
        {"NFC-e", [this] { return receipt(nfce_); }},
        {"SAT", [this] { return receipt(sale_); }},
        {"SAT cancellation", [this] { return receipt(cancellation_); }},
        {"drawer", [this] { return TQ880_iAcionarGaveta(out_.data(), TQ880_USB_VENDOR_TQ880); }},
        {"tabs", [this] { return print(TQ880_regTabulacao, tabs_); }},
    };

private:
    // Puts the extra arguments between the input and the output buffer, where the C functions
    // expect them. The capacity is set anew for each call because the function overwrites it.
    template <typename Function, typename... Arguments>
    int print(Function function, std::string& input, Arguments... arguments) {
        int capacity = static_cast<int>(out_.size());
        return function(input.data(), arguments..., out_.data(), &capacity, TQ880_USB_VENDOR_TQ880);
    }

    int receipt(std::string& path) {
        char token[] = "000001";
        char csc[] = "CSC";
        return print(TQ880_iImprimirXML, path, nullptr, nullptr, 0, token, csc, 0, true);
    }

    std::string text_ =
        "<cabecalho></cabecalho><ce><b>Olá</b></ce><ln></ln><code128>1234</code128><qrcode>a</qrcode>";
    std::string tabs_ = "8,16";
    std::string image_;
    std::string file_;
    std::string nfce_ = SOURCE_DIR "/examples/documents/nfce.xml";
    std::string sale_ = SOURCE_DIR "/examples/documents/sat.xml";
    std::string cancellation_ = SOURCE_DIR "/examples/documents/sat-cancelamento.xml";
    std::string out_ = std::string(100000, '\0');
};
