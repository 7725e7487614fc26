#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

// Line-by-line access to an INI file, which leaves the user's comments and layout alone. Unlike the
// store, it finds a section or a key only as it is spelled, at the start of its line.

struct ProfileEntry {
    const char* section;
    const char* key;
    std::string_view value;
};

// Writes each entry as "key=value" over the key's line or at the end of its section, in one rewrite of
// the file. True when the next load will read these values; otherwise the file is as it was. A value
// that holds CR or LF is refused.
bool writeProfile(const char* path, const std::vector<ProfileEntry>& entries);

// writeProfile for one key: 1 done, 0 not done.
int write_private_profile_string(const char* section, const char* key, const char* value, const char* path);

// The digits after the last '=' of the key's line, `fallback` without a value, 0 without a file.
int get_private_profile_int(const char* section, const char* key, int fallback, const char* path);

// Copies the text after the last '=' of the key's line, or else `fallback`, into the `len` bytes of
// `out` and answers its length. Without a file it answers 0 and writes nothing.
int get_private_profile_string(const char* section, const char* key, const char* fallback, char* out, int len,
                               const char* path);

// Reads up to LF, without the CRs, into a `buffer` that has room for the line and a terminator.
// Answers 0 when the file ended first, else 1.
int read_line(std::FILE* file, char* buffer);
