#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a file, at most `limit` of them; nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

// Creates or truncates the file and flushes `content` to storage. A file that could not be written
// whole is removed.
bool writeFile(const std::string& path, std::string_view content);

// Swaps new content in for an existing file, which keeps its permissions. After a failure or a power
// cut the file is the old one or the new one, never a part of either.
bool replaceFile(const std::string& path, std::string_view content);
