#pragma once
// Background file writes: whole-file replacements (through Files::WriteAtomic) and removals, done on one
// worker thread in the order they were asked for, so the caller never waits on the disk.
//
// Rules:
//  - Jobs land in order. A write of a file whose last queued job is a write not yet started replaces that
//    job (the older content is never written; the new one lands after every job queued before it).
//  - Wait(ticket) returns once that job and every earlier one are done: true when it landed (a replaced
//    write answers with the result of the write that replaced it). Flush() waits for every job and says
//    whether all of them landed since the last flush.
//  - Messages the jobs log are held and written on the waiting (or next submitting) thread.
//  - An exception thrown inside a job (a test's fault hook standing for the process dying) stops the
//    writer as a dead process would: the jobs still queued are dropped, and the next Wait or Flush
//    rethrows it once.
//  - With background off, each job runs at once on the caller's thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class FileWriter {
public:
    using Ticket = uint64_t;

    static Ticket Write(const std::filesystem::path& file, std::string content);
    // The content made by `make` on the worker (for serialising off the caller's thread); an exception
    // from it fails the write (logged).
    static Ticket Write(const std::filesystem::path& file, std::function<std::string()> make);
    static Ticket Remove(const std::filesystem::path& file);
    static bool Wait(Ticket ticket);
    static bool Flush();
    // Waits for every job without taking its answer (for readers that need the files as they will be).
    static void WaitIdle();

    // What the queue will leave at `file` once it is done: 1 written, 0 removed, -1 no job queued for it.
    static int Pending(const std::filesystem::path& file);

    // On by default.
    static void SetBackground(bool background);
    static bool IsBackground();
};

}  // namespace eng
