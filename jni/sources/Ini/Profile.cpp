/*
 * Reads and edits an INI file as a list of lines. writeProfile applies its entries to the lines in
 * memory, parses the joined text as the load would, and touches the disk only when the values come
 * back. The get functions read the file afresh on each call and search it with findValue, so they
 * neither use nor change Load_Ini.
 */
#include "Ini/Profile.h"

#include <SimpleIni.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "Utils/Files.h"
#include "Utils/Text.h"

namespace {

using Lines = std::vector<std::string>;

Lines splitLines(std::string_view text) {
    Lines lines(1);
    for (const char c : text) {
        // A zero byte, as a power cut leaves them, would hide the rest of the file from the load.
        if (c == '\r' || c == '\0') continue;
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    // The text after the last LF is a line only if it holds something: "a\nb\n" and "a\nb" both
    // give two lines, and an empty text gives none. joinLines puts the final LF back.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string joinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\n");
    return text;
}

std::string sectionLine(std::string_view section) {
    return '[' + std::string(section) + ']';
}

// ---- A line as the load understands it, whatever its blanks

bool opensSection(std::string_view line) {
    return startsWith(trimLeft(line), "[");
}

// Call it only when opensSection holds, as substr(1) throws on an empty line. Without a ']' the
// rest of the line is the name.
std::string_view sectionOf(std::string_view line) {
    line = trimLeft(line).substr(1);
    return trim(line.substr(0, line.find(']')));
}

std::string_view keyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : trim(line.substr(0, equals));
}

// ---- Writing

// The load takes the last line of a key, so none may follow the line just written.
void dropLaterLinesOfKey(Lines& lines, Lines::iterator written, const ProfileEntry& entry) {
    // The search starts inside the section and goes on to the end of the file, because the same
    // section may be opened again further down.
    bool inSection = true;
    for (auto line = written + 1; line != lines.end();) {
        if (opensSection(*line)) {
            inSection = equalsIgnoringCase(sectionOf(*line), entry.section);
        } else if (inSection && equalsIgnoringCase(keyOf(*line), entry.key)) {
            // erase answers the line that followed, so the increment must be skipped or that line
            // would go unchecked. `written` stays valid, as it lies before the erased lines.
            line = lines.erase(line);
            continue;
        }
        ++line;
    }
}

void setEntry(Lines& lines, const ProfileEntry& entry) {
    const std::string keyLine = std::string(entry.key) + '=' + std::string(entry.value);
    const auto section = std::find(lines.begin(), lines.end(), sectionLine(entry.section));
    if (section == lines.end()) {
        // At the very end of the file the new line is already the last of its key, so there is
        // nothing to drop.
        lines.insert(lines.end(), {"", sectionLine(entry.section), keyLine});
        return;
    }

    // A blank line ends the section here, which puts a new key before the gap and not after it.
    const auto sectionEnd = std::find_if(
        section + 1, lines.end(), [](const std::string& line) { return line.empty() || opensSection(line); });
    // An indented key does not match. For "   LOG = 0" a new "LOG=1" goes to the end of the
    // section, and wins the load because it comes later. Comparing keyOf as well keeps out longer
    // keys with the same beginning.
    auto place = std::find_if(section + 1, sectionEnd, [&](const std::string& line) {
        return startsWith(line, entry.key) && keyOf(line) == entry.key;
    });
    // The insertion may move the lines, so `section` and `sectionEnd` must not be used after it.
    if (place == sectionEnd) place = lines.emplace(sectionEnd);
    *place = keyLine;
    dropLaterLinesOfKey(lines, place, entry);
}

// A damaged file, with an unclosed '[' say, can make the load see other sections than the writer does.
bool loadsBack(const std::string& text, const std::vector<ProfileEntry>& entries) {
    CSimpleIniA parsed(/*a_bIsUtf8=*/true);
    if (parsed.LoadData(text) < 0) return false;
    return std::all_of(entries.begin(), entries.end(), [&](const ProfileEntry& entry) {
        const char* loaded = parsed.GetValue(entry.section, entry.key);
        return loaded != nullptr && trim(loaded) == trim(entry.value);
    });
}

// ---- Reading

// The text after the last '=' of the first line of the section that begins with the key.
std::optional<std::string> findValue(std::string_view text, const char* section, const char* key) {
    // Every line begins with an empty key, so one would match the first line of the section.
    if (key == nullptr || *key == '\0') return std::nullopt;
    const Lines lines = splitLines(text);
    auto line = std::find(lines.begin(), lines.end(), sectionLine(section));
    if (line == lines.end()) return std::nullopt;

    for (++line; line != lines.end() && !startsWith(*line, "["); ++line) {
        if (!startsWith(*line, key)) continue;
        const std::size_t equals = line->rfind('=');
        if (equals == std::string::npos) break;
        return line->substr(equals + 1);
    }
    return std::nullopt;
}

}  // namespace

bool writeProfile(const char* path, const std::vector<ProfileEntry>& entries) {
    // Only ENOENT counts as new. A file that exists but cannot be read fails at readFile instead
    // of being started afresh.
    const bool isNew = access(path, F_OK) != 0 && errno == ENOENT;
    const auto oldText = isNew ? std::string() : readFile(path);
    if (!oldText) return false;

    Lines lines = splitLines(*oldText);
    for (const ProfileEntry& entry : entries) {
        // Nothing has been written yet, so one refused value drops the whole batch.
        if (!isOneLine(entry.value)) return false;
        // Without this line setEntry would append the missing section after a blank line, and a
        // new file would begin with that blank.
        if (isNew && lines.empty()) lines.push_back(sectionLine(entry.section));
        setEntry(lines, entry);
    }

    const std::string text = joinLines(lines);
    if (!loadsBack(text, entries)) return false;
    return isNew ? writeFile(path, text) : replaceFile(path, text);
}

int write_private_profile_string(const char* section, const char* key, const char* value, const char* path) {
    return writeProfile(path, {{section, key, value}}) ? 1 : 0;
}

int get_private_profile_int(const char* section, const char* key, int fallback, const char* path) {
    const auto text = readFile(path);
    if (!text) return 0;
    const auto value = findValue(*text, section, key);
    if (!value || value->empty()) return fallback;
    // The first character decides: the value of "KEY= 5" is " 5", which answers 0 and not
    // `fallback`.
    return isDigit(value->front()) ? leadingInt(*value) : 0;
}

int get_private_profile_string(const char* section, const char* key, const char* fallback, char* out, int len,
                               const char* path) {
    const auto text = readFile(path);
    if (!text || len < 1) return 0;
    const std::string value = findValue(*text, section, key).value_or(fallback != nullptr ? fallback : "");
    // One byte is kept for the terminator: with `len` 4, "SERIAL" becomes "SER" and the answer is
    // 3. The test on `len` above keeps this subtraction from wrapping round.
    const std::size_t length = value.copy(out, static_cast<std::size_t>(len) - 1);
    out[length] = '\0';
    return static_cast<int>(length);
}

int read_line(std::FILE* file, char* buffer) {
    // An int, so that EOF stays distinct from a byte of 0xFF.
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
        if (c != '\r') *buffer++ = static_cast<char>(c);
    }
    *buffer = '\0';
    // A last line without LF is in `buffer` although the answer is 0, so look at the buffer before
    // stopping.
    return c == '\n' ? 1 : 0;
}
