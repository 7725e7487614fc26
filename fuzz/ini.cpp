// Input: CONVERSOR.ini. Nothing here connects, so no address in it is ever used.

#include "Checks.h"
#include "Communication/PrinterEthernet.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"

namespace {

MasterController& loaded() {
    MasterController& master = *MasterController::getInstance();
    master.lerArquivoINI();
    return master;
}

}  // namespace

void fuzz(const Sandbox& sandbox, std::string_view input) {
    sandbox.write("storage/TAVRO/CONVERSOR.ini", input);
    MasterController& master = loaded();
    // Overrides whatever the input asked for, and it is also the value that the reload at the end
    // must find.
    master.logAtivo = '0';

    PrinterEthernet().getHostIni();
    // The length picks the model, which leaves the whole input to be the settings file.
    chooseModel(static_cast<unsigned>(input.size()));
    renderChecked([](char* out, int* ioSize) {
        return ImprimeTexto().tratarTexto_Gravar_Disco("<cabecalho></cabecalho><ce><qrcode>a</qrcode></ce>",
                                                       out, ioSize);
    });

    master.listaTabulacao = "8,16";
    master.infoDetalheVendaSat = "1";
    // Copied after the changes above and before the restart, so that the reload cannot alter the
    // values it is compared with.
    const CFG saved = master;
    if (!master.salvarArquivoINI()) {
        require(contentOf(sandbox.iniPath()) == input, "a failed save leaves the file alone");
        return;
    }
    // Without the restart the comparison could be met by values still in memory instead of those
    // in the file.
    Sandbox::restartLibrary();
    const CFG& next = loaded();
    // The header text is compared without the blanks around it.
    require(next.listaTabulacao.text() == "8,16" && next.infoDetalheVendaSat.text() == "1" &&
                next.logAtivo == '0' && next.tamanhoQrcode == saved.tamanhoQrcode &&
                trim(next.textoCabecalho.text()) == trim(saved.textoCabecalho.text()),
            "the next load reads what was saved");
}
