#pragma once

#include <string>
#include <vector>

// The messages of the log lines in one console stream, each as "LEVEL function: message". The console
// takes every message for Latin-1; this undoes that, so a message comes back byte for byte as composed.
std::vector<std::string> logLines(const std::string& console);
