#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs the program that `command` names first, found along PATH, with the other entries as its
// arguments; no shell reads them. Waits for its end and answers its standard output, which is empty when
// it could not be started. It gets no input, and its error output and exit status are dropped.
std::string outputOf(const std::vector<std::string>& command);

}  // namespace platform
