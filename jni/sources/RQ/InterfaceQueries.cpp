// The exported functions that render nothing: the connection, the queries and the fixed results.
// include/TQ880.h documents them.

#include <algorithm>
#include <cstdlib>

#include "Printers/Models.h"
#include "RQ/Boundary.h"
#include "RQ/Job.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "Status/ConsultaStatus.h"
#include "TQ880.h"
#include "Utils/Files.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

namespace {

PrinterController& printer() {
    return *PrinterController::getInstance();
}

int searchPort() {
    constexpr const char* kFunction = "TQ880_eBuscarPortaVelocidade";
    const int result = printer().connect();
    if (result == RET_SUCESSO) {
        LOG_FOR(kFunction, LOG_LEVEL_INFO, "TQ880_eBuscarPortaVelocidade(): CONECTADO A Impressora TAVRO.");
    } else {
        LOG_FOR(kFunction, LOG_LEVEL_ERROR,
                "TQ880_eBuscarPortaVelocidade(): NAO CONECTADO A UMA IMPRESSORA TAVRO. CODIGO DE ERRO: "
                    << result);
    }
    printer().disconnect();
    return result;
}

int queryStatus(int indice, int tipoRetorno, char* pszRetorno, char* comandoStatus) {
    constexpr const char* kFunction = "TQ880_rConsultaStatusImpressora";
    MasterController::getInstance()->lerArquivoINI();

    int result = 0;
    if (libraryCarriesBytes(settings())) {
        if (pszRetorno == nullptr) return RET_PARAMETRO_INVALIDO;
        if (printer().connect() != RET_SUCESSO) return RET_ERRO_COMUNICACAO;
        result = ConsultaStatus().ConsultaStatusImpressora(indice, tipoRetorno, pszRetorno);
        LOG_FOR(kFunction, LOG_LEVEL_INFO,
                "INTERFACE::TQ880_rConsultaStatusImpressora:: pszrETORNAR."
                    << boundedText(pszRetorno, TQ880_STATUS_SIZE));
        printer().disconnect();
    } else {
        if (comandoStatus == nullptr) return RET_PARAMETRO_INVALIDO;
        Type_Printer::GetInstance(iTQ_880::kData.marker);
        result = ConsultaStatus().Java_ConsultaStatus(indice, comandoStatus);
    }
    LOG_FOR(kFunction, LOG_LEVEL_INFO, "TQ880_rConsultaStatusImpressora:: Retornando para o java.");
    return result;
}

}  // namespace

// ---- The connection

int TQ880_eBuscarPortaVelocidade() {
    return guarded(searchPort);
}

int TQ880_fecharPorta() {
    return guarded([] { return printer().disconnect(); });
}

// ---- Queries

int TQ880_ModeloImpressora(char* out, int /*ignored*/) {
    if (out == nullptr) return RET_PARAMETRO_INVALIDO;
    return guarded([&]() -> int {
        // A port scan on the way may have found no model.
        if (printer().connect() != RET_SUCESSO || Type_Printer::GetInstance() == nullptr)
            return RET_ERRO_COMUNICACAO;
        std::fill_n(out, TQ880_MODEL_NAME_SIZE, '\0');
        copyToCaller(Type_Printer::GetInstance()->getNomeImpressora(), out);
        return RET_SUCESSO;
    });
}

int TQ880_ConsultaNumeroSerie(char* serie, int usbVendorId) {
    if (serie == nullptr) return RET_PARAMETRO_INVALIDO;
    return guarded([&]() -> int {
        LOG_FOR("TQ880_ConsultaNumeroSerie", LOG_LEVEL_INFO, "Consulta numero de serie.");
        if (!Start_Printer(usbVendorId) || printer().connect() != RET_SUCESSO) return RET_ERRO_COMUNICACAO;
        Type_Printer* model = Type_Printer::GetInstance();
        const int result = model != nullptr ? model->Consulta_NSerie(serie) : RET_ERRO_COMUNICACAO;
        printer().disconnect();
        return result;
    });
}

int TQ880_rConsultaStatusImpressora(int indice, int tipoRetorno, char* pszRetorno, char* comandoStatus) {
    return guarded([&] { return queryStatus(indice, tipoRetorno, pszRetorno, comandoStatus); });
}

int TQ880_LerBit_Status(int indice, int tipoRetorno, char* status, char* out) {
    if (status == nullptr || out == nullptr) return RET_PARAMETRO_INVALIDO;
    return guarded([&] {
        LOG_FOR("TQ880_LerBit_Status", LOG_LEVEL_INFO, "INTERFACE:::LerStatus");
        const int length = ConsultaStatus().Verificar_Bit(indice, tipoRetorno, status, out);
        LOG_FOR("TQ880_LerBit_Status", LOG_LEVEL_INFO, "INTERFACE:::LerStatus retornando para o java");
        return length;
    });
}

int TQ880_rConsultaStatusCompleto(char* out, int /*ignored*/) {
    return guarded([&] {
        if (printer().connect() == RET_SUCESSO) {
            ConsultaStatus().ConsultaAllStatusImpressora(kAnswerDigit, out);
            printer().disconnect();
        }
        return 0;
    });
}

int TQ880_Consulta_UltimaImpressao() {
    return guarded([]() -> int {
        const char* storage = std::getenv("EXTERNAL_STORAGE");
        if (storage == nullptr) return RET_FALHA;
        const auto digit = readFile(std::string(storage) + "/TAVRO/status", 1);
        if (digit == "0") return 0;
        return digit == "1" ? 1 : RET_FALHA;
    });
}

// ---- Calls that applications still link against, and that do nothing

int TQ880_rStatusGaveta(char*, int) {
    return 0;
}

int TQ880_regLinhasGuilhotina(char*) {
    return 0;
}

int TQ880_regModoGaveta(char*) {
    return 1;
}

int TQ880_regVelocidade(char*) {
    return 0;
}

int TQ880_rStatusGuilhotina() {
    return 1;
}

int TQ880_regPortaComunicacao(char*) {
    return 0;
}

int TQ880_iConfigurarGuilhotina(char*, char*) {
    return 0;
}
