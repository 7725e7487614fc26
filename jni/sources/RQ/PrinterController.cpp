#include "RQ/PrinterController.h"

#include <climits>
#include <string>

#include "Communication/PrinterEthernet.h"
#include "Communication/PrinterSerial.h"
#include "Communication/PrinterUsb.h"
#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "RQ/Version.h"
#include "Reg/Register.h"
#include "Status/ConsultaStatus.h"
#include "TQ880.h"
#include "Utils/EscPos.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

PrinterController* PrinterController::instance = nullptr;
bool PrinterController::commStatus = false;
bool is_TavroTQ880 = true;

namespace {

constexpr const char* kResetNotSent =
    "PrinterController::sendStatusTQ880(): Comando clear buffer nao enviado.";
constexpr const char* kRequestNotSent = "Comando de status nao enviado para TQ880 - TQ440 - ZRB-4620.";
constexpr const char* kNoReply =
    "Resposta do comando de status nao recebido da TQ880 - TQ440 - ZRB4620.Retorno Obtido= ";

bool writeCommand(AbstractCommunicationPipe* link, const std::string& command) {
    const int length = static_cast<int>(command.size());
    return link != nullptr && link->write_printer(command.data(), length) == length;
}

// A reply lands on these characters, and those that it does not reach stay.
std::string blankReply() {
    std::string reply(20, '0');
    return reply;
}

bool awaitReply(AbstractCommunicationPipe& link, std::string& reply) {
    constexpr unsigned long kReplyTime = 20;
    Utils::sleep(kReplyTime);
    return link.read_printer(reply.data(), static_cast<int>(reply.size())) > 0;
}

// Resets the printer and sends GS I `kind`, logging a failure for `function`.
bool requestId(AbstractCommunicationPipe* link, int kind, const char* function) {
    if (!writeCommand(link, escpos::initialize())) {
        LOG_FOR(function, LOG_LEVEL_ERROR, kResetNotSent);
        return false;
    }
    if (!writeCommand(link, escpos::requestId(kind))) {
        LOG_FOR(function, LOG_LEVEL_ERROR, "PrinterController::sendStatusTQ880: " << kRequestNotSent);
        return false;
    }
    return true;
}

std::string initialCommand(int type) {
    if (type == TIPO_TQ_440) return escpos::requestStatus(2);
    if (type != TIPO_KMV) return escpos::recoverAndClear();
    return escpos::standardMode() + escpos::initialize() + escpos::FF + escpos::recoverAndClear();
}

}  // namespace

PrinterController::PrinterController() {
    MasterController::getInstance()->lerArquivoINI();
    LOG_INFO(kVersionLine);
}

PrinterController::~PrinterController() {
    instance = nullptr;
}

PrinterController* PrinterController::getInstance() {
    if (instance == nullptr) instance = new PrinterController;
    return instance;
}

// ---- Connecting

int PrinterController::connect() {
    const std::string link(settings().metodoDeComunicacao.text());
    LOG_INFO("PrinterController::connect::Instanciando::" << link);

    int opened = 0;
    if (link == kLinkEthernet) {
        opened = connectEthernet();
    } else if (link == kLinkUsb) {
        opened = connectUsb();
        LOG_INFO("Resposta comm USB: " << opened);
    } else {
        opened = connectSerial();
    }
    if (opened != RET_SUCESSO) {
        LOG_ERROR("PrinterController::Connect() FALHA NA COMUNICACAO " << link);
        commStatus = false;
        return opened;
    }
    if (commStatus) return RET_SUCESSO;

    MasterController::getInstance()->salvarArquivoINI();
    if (!checkManufacturer()) return RET_ERRO_COMUNICACAO;
    configurePrinter();
    commStatus = true;
    return RET_SUCESSO;
}

template <typename Transport>
int PrinterController::start() {
    if (!device) device = std::make_unique<Transport>();
    return device->startCommunication();
}

int PrinterController::connectEthernet() {
    LOG_INFO("Metodo de comunicao: ETHERNET.");
    return start<PrinterEthernet>();
}

int PrinterController::connectUsb() {
    LOG_INFO("Metodo de comunicao: USB.");
    return start<PrinterUsb>();
}

int PrinterController::connectSerial() {
    LOG_INFO("Metodo de comunicao: SERIAL.");
    return start<PrinterSerial>();
}

int PrinterController::disconnect() {
    return device ? device->closeConnection() : 0;
}

bool PrinterController::configurePrinter() {
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr) return false;

    Register reloadedAndSaved;
    if (isFlagOn(settings().codepageAutomatico)) {
        // Only the setting is wanted here: every job begins with the code-page command anyway.
        char unsent[kModelCommandLength];
        model->regCodePageAutomatico("1", unsent);
        LOG_INFO("CONFIGURAÇÃO INICIAL: CODEPAGE AUTOMATICO OK.");
    }
    if (isFlagOn(settings().enterAutomatico)) {
        reloadedAndSaved.regEnterFinal("1");
        LOG_INFO("CONFIGURAÇÃO INICIAL: ENTER FINAL OK.");
    }
    sendAll(initialCommand(model->getType()));
    return true;
}

// ---- Moving bytes

int PrinterController::send(const char* data, int length) {
    if (device) return device->write_Image(data, length);
    connect();
    return 0;
}

int PrinterController::receive(char* buffer, int length) {
    if (device) return device->read_printer(buffer, length);
    connect();
    return 0;
}

bool PrinterController::sendAll(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return false;
    const int length = static_cast<int>(bytes.size());
    return send(bytes.data(), length) == length;
}

bool PrinterController::clearBuffer() {
    return writeCommand(device.get(), escpos::initialize());
}

// ---- Identifying the printer

bool PrinterController::checkManufacturer() {
    if (checkReplyStatus() || sendStatusTQ880()) return true;
    is_TavroTQ880 = false;
    LOG_ERROR("IMPRESSORA CONECTADA NÃO É UMA TQ-880.");
    disconnect();
    return false;
}

bool PrinterController::checkReplyStatus() {
    if (Type_Printer::GetInstance() != nullptr || sendStatusTQ880()) return true;
    LOG_ERROR("PrinterController::checkManufacturer()>> Nao foi possivel localizar a impressora.");
    return false;
}

bool PrinterController::sendStatusTQ880() {
    LOG_INFO("Buscando Impressora.");
    if (!requestId(device.get(), escpos::kModelId, __func__)) return false;

    std::string reply = blankReply();
    if (!awaitReply(*device, reply) && !device->asksSilentPrinter()) {
        LOG_ERROR("PrinterController::sendStatusTQ880: " << kNoReply << reply);
        return false;
    }
    LOG_INFO("Uma Impressora foi detectada! Buscando o Modelo.= " << reply);
    return Get_Modelo_();
}

bool PrinterController::Get_Modelo_() {
    std::string reply = blankReply();
    for (const int kind : {escpos::kModelName, escpos::kTq440ModelName, escpos::kModelId}) {
        if (!requestId(device.get(), kind, __func__)) continue;
        if (!awaitReply(*device, reply)) {
            LOG_ERROR("PrinterController::sendStatusTQ880: " << kNoReply << reply);
        } else if (Type_Printer::GetInstance(reply) != nullptr) {
            LOG_INFO("PrinterController:: Classe instanciada = " << reply);
            return true;
        }
    }
    LOG_ERROR("PrinterController::sendStatusTQ880:: Nao foi possivel instanciar a classe.");
    return false;
}

bool PrinterController::Get_Printer(const char* request) {
    if (!device || !sendAll({request, kModelCommandLength})) {
        LOG_ERROR("PrinterController::Get_Printer: " << kRequestNotSent);
        return false;
    }
    std::string reply = blankReply();
    if (!awaitReply(*device, reply)) {
        LOG_ERROR("PrinterController::Get_Printer: " << kNoReply << reply);
        return false;
    }
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr || !contains(boundedText(reply.data(), reply.size()), model->getModelo()))
        return false;
    LOG_INFO("PrinterController::A impressora esta conectada. model = " << model->getModelo());
    return true;
}

int PrinterController::StatusPrinter() {
    constexpr std::pair<int, char> kAlarms[] = {
        {kStatusFailure, '1'}, {kStatusOnLine, '0'}, {kStatusPaperEnd, '1'}, {kStatusCoverOpen, '1'}};
    for (const auto& [index, alarm] : kAlarms) {
        char digit[TQ880_STATUS_SIZE];
        if (ConsultaStatus().ConsultaParam(digit, index) != RET_SUCESSO) {
            LOG_ERROR("ImprimeTexto: N�o foi poss�vel enviar o texto para a impress�o.");
            return RET_FALHA;
        }
        if (digit[0] == alarm) return RET_FALHA;
    }
    return RET_SUCESSO;
}
