#pragma once

#include "Cheque/ChequeData.h"

// Draws the cheque and prints it on the slip station; false when it was not sent whole. Each field gets
// one line, and what does not fit on it is left out. The last argument is not read.
bool ImprimirCheque(const CHEQUE& cheque, LEIAUTE leiaute, bool);
