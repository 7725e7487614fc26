#include "Printers/Type_Printer.h"

#include "Printers/Models.h"
#include "Utils/Text.h"

Type_Printer* Type_Printer::pInstance = nullptr;

namespace {

template <typename Model>
bool chooseIfNamed(const std::string& reply) {
    if (!contains(reply, Model::kData.marker)) return false;
    Type_Printer::pInstance = new Model;
    return true;
}

// The first model of the list that the reply names wins.
template <typename... Models>
void choose(const std::string& reply) {
    (chooseIfNamed<Models>(reply) || ...);
}

}  // namespace

Type_Printer* Type_Printer::GetInstance(const std::string& reply) {
    delete pInstance;
    choose<iTQ_880, iKMV, iVorel_P27, iTQ_440>(reply);
    return pInstance;
}
