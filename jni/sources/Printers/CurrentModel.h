#pragma once

#include "Printers/Type_Printer.h"

// The type code of the model that the job is for; TIPO_SEM_CLASSE while none has been chosen.
inline int currentPrinterType() {
    Type_Printer* model = Type_Printer::GetInstance();
    return model == nullptr ? static_cast<int>(TIPO_SEM_CLASSE) : model->getType();
}
