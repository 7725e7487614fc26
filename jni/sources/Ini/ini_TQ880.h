#pragma once

#include <array>

#include "Ini/CFG.h"

// CONVERSOR.ini: its default text, and its keys to and from the CFG record.

inline constexpr std::array Portslinux = {"/dev/ttyS1"};
inline constexpr std::array usblinux = {"/dev/usb/lp0", "/dev/usb/lp1", "/dev/usb/lp2", "/dev/usb/lp3",
                                        "/dev/usb/lp4", "/dev/usb/lp5", "/dev/usb/lp6", "/dev/usb/lp7",
                                        "/dev/usb/lp8", "/dev/usb/lp9", "/dev/usb/lp10"};
inline constexpr std::array Velocidades = {"DETECTAR", "2400",  "4800",  "9600",
                                           "19200",    "38400", "57600", "115200"};
constexpr int kSpeedIndex115200 = 7;

// Whether the file opens for reading.
bool checkFileExists(const char* path);

// Writes the default file over whatever is at `path`: 1, or 0 when it could not be written.
int createFileOfConfiguration(const char* path);

// Fills the record from the file, after making the TAVRO folder in `dir` and the default file where
// they are missing. A key that the file lacks keeps the value of an earlier load. Always answers 1.
int CarregarINI(const char* path, CFG* cfg, const char* dir);

// Saves every key of the record, or writes the default file when there is none: 1, or 0 with the file
// left as it was.
int SalvarINI(const char* path, const CFG* cfg);

// Clears every field that has a key.
void cleanValues(CFG* cfg);

// Clears the record and loads the connection type alone.
void LerComunicacao(const char* path, CFG* cfg);

// Copies at most `len` characters of a loaded value, and a terminator, into `out`.
void getValChave(const char* section, const char* key, char* out, unsigned len);

// Another name for write_private_profile_string.
int setValChave(const char* section, const char* key, const char* value, const char* path);
