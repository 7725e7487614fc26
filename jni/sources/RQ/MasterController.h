#pragma once

#include <string>

#include "Ini/CFG.h"

// The process's one settings record, and the way to its file. Callers use the fields directly.
class MasterController : public CFG {
public:
    // Made on first use, with every field zero until the first load; never destroyed.
    static MasterController* getInstance();

    // Whether this device is a Vorel P27 terminal. Asks the device anew on every call, as do the
    // two paths below.
    bool isVorel() const;
    // The storage directory, which holds the TAVRO folder.
    std::string getDir() const;
    // The path of CONVERSOR.ini.
    std::string getPath() const;

    // Loads the file, writing the default one first when it is missing. Unsaved changes are lost.
    bool lerArquivoINI();
    // False while the record is still the blank one that it starts as.
    bool hasBeenLoaded() const { return loaded_; }
    // Writes the default file; false when it could not be written.
    bool criarArquivoINI();
    // Saves the record; false when it could not be written.
    bool salvarArquivoINI();

    static MasterController* instance;

private:
    bool loaded_ = false;
};

// Short for the fields of the one record: settings().enterAutomatico.
inline CFG& settings() {
    return *MasterController::getInstance();
}
