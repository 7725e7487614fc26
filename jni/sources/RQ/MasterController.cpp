#include "RQ/MasterController.h"

#include <cstdlib>

#include "Ini/ini_TQ880.h"
#include "Platform/System.h"
#include "Utils/Log.h"

MasterController* MasterController::instance = nullptr;

MasterController* MasterController::getInstance() {
    if (instance == nullptr) instance = new MasterController;
    return instance;
}

bool MasterController::isVorel() const {
    return platform::probeTerminal();
}

std::string MasterController::getDir() const {
    if (isVorel()) return platform::fixedPath("/mnt/external_sd");
    const char* storage = std::getenv("EXTERNAL_STORAGE");
    return storage != nullptr ? storage : platform::fixedPath("/sdcard");
}

std::string MasterController::getPath() const {
    return getDir() + "/TAVRO/CONVERSOR.ini";
}

bool MasterController::lerArquivoINI() {
    if (CarregarINI(getPath().c_str(), this, getDir().c_str()) == 0) return criarArquivoINI();
    loaded_ = true;
    LOG_NUMBERED(105, LOG_LEVEL_INFO, "LEITURA DO CONVERSOR.ini OK...");
    return true;
}

bool MasterController::criarArquivoINI() {
    if (createFileOfConfiguration(getPath().c_str()) == 0) {
        LOG_NUMBERED(131, LOG_LEVEL_ERROR, "FALHA AO CRIAR O CONVERSOR.ini");
        return false;
    }
    LOG_NUMBERED(127, LOG_LEVEL_INFO, "ARQUIVO CONVERSOR.ini CRIADO.");
    return true;
}

bool MasterController::salvarArquivoINI() {
    if (SalvarINI(getPath().c_str(), this) != 0) return true;
    LOG_NUMBERED(120, LOG_LEVEL_ERROR, "FALHA AO SALVAR O CONVERSOR.ini.");
    return false;
}
