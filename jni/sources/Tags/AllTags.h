#pragma once

#include <memory>
#include <vector>

#include "Protocol/ProtocolGeneric.h"

// One new object of every tag class, in the engine's search order.
std::vector<std::unique_ptr<ProtocolGeneric>> makeAllTags();
