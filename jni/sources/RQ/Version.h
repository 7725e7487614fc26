#pragma once

// The line that tells a log's reader which library wrote it.
constexpr const char* kVersionLine = "TQ880DLL VERSAO: 00.02.00.09";
