#include "Ini/IniStore.h"

#include <algorithm>
#include <cstring>

#include "Utils/Files.h"

CSimpleIniA Load_Ini;

void loadIntoStore(const std::string& path) {
    if (Load_Ini.IsEmpty()) Load_Ini.SetUnicode();

    // Every job loads the file. Loaded straight on top, the store would keep each replaced value for
    // good; so the file is parsed aside and only what changed is taken over.
    auto text = readFile(path);
    if (!text) return;
    // A zero byte, as a power cut leaves them, would end the parse there and the next save would
    // write every later key back empty.
    text->erase(std::remove(text->begin(), text->end(), '\0'), text->end());
    CSimpleIniA parsed(/*a_bIsUtf8=*/true);
    if (parsed.LoadData(*text) < 0) return;

    CSimpleIniA::TNamesDepend sections;
    parsed.GetAllSections(sections);
    for (const auto& section : sections) {
        for (const auto& [key, value] : *parsed.GetSection(section.pItem)) {
            const char* stored = Load_Ini.GetValue(section.pItem, key.pItem);
            if (stored != nullptr && std::strcmp(stored, value) == 0) continue;
            Load_Ini.Delete(section.pItem, key.pItem);
            Load_Ini.SetValue(section.pItem, key.pItem, value);
        }
    }
}

std::string_view storedValue(const char* section, const char* key) {
    return Load_Ini.GetValue(section, key, "");
}
