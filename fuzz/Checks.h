#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Sandbox.h"

// Each fuzz target defines this. It is called with the library as it is just after loading.
void fuzz(const Sandbox& sandbox, std::string_view input);

// Ends the run, so that the fuzzer keeps the input, unless `holds`.
void require(bool holds, const char* what);

// Takes the first byte off `input`, for the choices of a run; 0 when there is none.
unsigned takeByte(std::string_view& input);

// The first `count` fields of `input` between zero bytes; missing ones are empty.
std::vector<std::string> fields(std::string_view input, std::size_t count);

// Makes one of the four models current.
void chooseModel(unsigned choice);

// The path of a small BMP file.
const std::string& logoPath(const Sandbox& sandbox);

// Renders with no room, with one byte too little and with just enough, and checks the output-buffer rule
// on each pass. Answers the job, which is empty when it was refused.
std::string renderChecked(const std::function<int(char* out, int* ioSize)>& render);
