#pragma once

#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

// The BMP library explains its refusals on standard output while this switch is on. It starts off.
inline bool BmpFileWarnings = false;

inline void SetBmpFileWarningsOn() {
    BmpFileWarnings = true;
}

inline void SetBmpFileWarningsOff() {
    BmpFileWarnings = false;
}

inline bool GetBmpFileWarningState() {
    return BmpFileWarnings;
}

namespace bmpconsole {

template <typename... Parts>
std::string join(const Parts&... parts) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    (text << ... << parts);
    return text.str();
}

// Prints the parts one after the other, whatever the switch says.
template <typename... Parts>
void print(const Parts&... parts) {
    std::fputs(join(parts...).c_str(), stdout);
}

// Prints a message under its heading. Each '\n' in it starts a line indented to the heading's end.
template <typename... Parts>
void report(std::string_view heading, const Parts&... parts) {
    if (!BmpFileWarnings) return;
    std::string text(heading);
    for (const char c : join(parts...)) {
        text += c;
        if (c == '\n') text.append(heading.size(), ' ');
    }
    print(text, '\n');
}

template <typename... Parts>
void warning(const Parts&... parts) {
    report("BmpFile Warning: ", parts...);
}

template <typename... Parts>
void error(const Parts&... parts) {
    report("BmpFile Error: ", parts...);
}

}  // namespace bmpconsole
