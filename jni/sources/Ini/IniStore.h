#pragma once

#include <SimpleIni.h>

#include <string>
#include <string_view>

// Every entry loaded so far in this process; it is never emptied. Names ignore case, and of a key that
// stands twice the last line counts.
extern CSimpleIniA Load_Ini;

// Adds the entries of the file to Load_Ini. A file that cannot be read changes nothing.
void loadIntoStore(const std::string& path);

// The value in Load_Ini, empty when there is none; valid until the next load.
std::string_view storedValue(const char* section, const char* key);
