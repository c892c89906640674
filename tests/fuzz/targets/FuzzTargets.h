#pragma once
// The fuzz targets: each takes one input of any bytes and must neither crash, hang, recurse without bound
// nor log a long message, whatever the input. libFuzzer runs them (fuzz_<name>, clang build) and the
// replay test runs every kept input through the same entries (GCC build).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* Name;  // also the folder of its corpus and reproducers
    Entry Run;
};

// One table document, read as the table the first byte picks (with its top bit set, then the whole set
// with it in place of the shipped file, references resolved and checked).
int Tables(const uint8_t* data, size_t size);
// The text of the player record's save file.
int PlayerRecord(const uint8_t* data, size_t size);
// A template document, read and instantiated.
int Template(const uint8_t* data, size_t size);
// A skeleton data document.
int Skeleton(const uint8_t* data, size_t size);
// The settings file, read at start-up and written once.
int Settings(const uint8_t* data, size_t size);
// A time-server reply: the first 8 bytes are the request's transmit time, the rest the reply.
int SntpReply(const uint8_t* data, size_t size);

const std::vector<Target>& Targets();

// Once per process: shipped resources, log echo off, a guard on message length, private folders.
void Setup();
// Aborts when a log message longer than this is written.
constexpr size_t MaxLogMessage = 2000;

}  // namespace fuzz
