// Input: one byte of choices, then what the printer says to each read: a count byte and that many bytes.

#include <algorithm>

#include "Checks.h"
#include "Cheque/Cheque.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"

namespace {

// Stands where a transport would, so that a run needs no socket and no waits.
class ScriptedLink : public AbstractCommunicationPipe {
public:
    ScriptedLink(std::string_view script, bool asksSilent) : script_(script), asksSilent_(asksSilent) {}

    int startCommunication() override { return 1; }
    int write_printer(const char* /*data*/, int length) override { return length; }
    int write_Image(const char* /*data*/, int length) override { return length; }
    int closeConnection() override { return 1; }
    bool asksSilentPrinter() const override { return asksSilent_; }

    int read_printer(char* buffer, int length) override {
        const std::size_t offered = takeByte(script_);
        const std::size_t count = script_.copy(buffer, std::min(offered, static_cast<std::size_t>(length)));
        script_.remove_prefix(count);
        return static_cast<int>(count);
    }

private:
    std::string_view script_;
    bool asksSilent_;
};

bool isTerminated(const std::vector<char>& text) {
    return std::count(text.begin(), text.end(), '\0') > 0;
}

}  // namespace

void fuzz(const Sandbox& sandbox, std::string_view input) {
    const unsigned choices = takeByte(input);
    // With the log on, every reply is read as a text once more.
    sandbox.write("storage/TAVRO/CONVERSOR.ini",
                  (choices & 0x80) != 0 ? "[SISTEMA]\nLOG=1\n[TQ880]\nMETODO_DE_COMUNICACAO=SERIAL\n"
                                        : "[SISTEMA]\nLOG=0\n[TQ880]\nMETODO_DE_COMUNICACAO=ETHERNET\n");
    sandbox.write("storage/TAVRO/LOG-TQ880-SERIAL-Terca.log", "");
    PrinterController::getInstance()->setDevice(new ScriptedLink(input, (choices & 0x40) != 0));
    // The first connection would save the settings, which takes far longer than the rest of a run.
    PrinterController::commStatus = true;

    switch (choices % 4) {
        case 0: {
            std::vector<char> name(TQ880_MODEL_NAME_SIZE, '.');
            const bool identified = PrinterController::getInstance()->checkManufacturer();
            require(TQ880_ModeloImpressora(name.data(), 0) == (identified ? 1 : 0),
                    "a name comes with a model");
            require(isTerminated(name) == identified, "the name is terminated");
            break;
        }
        case 1: {
            std::vector<char> answer(TQ880_STATUS_SIZE, '.');
            const int result =
                TQ880_rConsultaStatusImpressora(((choices >> 2) & 7) + 1, 1, answer.data(), nullptr);
            require(isTerminated(answer) && result == (answer[0] != '\0' ? 1 : 0),
                    "a status comes with its text");
            break;
        }
        case 2: {
            std::vector<char> serie(TQ880_SERIAL_NUMBER_SIZE);
            const int result = TQ880_ConsultaNumeroSerie(serie.data(), 0);
            require((result == 1) == allDigits({serie.data() + 1, 10}), "a serial number is ten digits");
            break;
        }
        default: {
            std::vector<char> line(50, '.');
            if (Cheque().Ler_CMC7(line.data()) == 1)
                require(isTerminated(line), "the CMC7 line is terminated");
        }
    }
}
