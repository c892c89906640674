/*
 * Queues file writes and removals and runs them on one lazily started worker thread. Submit gives
 * each job a rising ticket and puts it at the back of the queue; Loop takes jobs from the front,
 * runs them without the lock and then records the outcome. Waiters sleep on the done condition and
 * compare their ticket with the highest finished one, which works because the queue stays in
 * ticket order. The State's mutex guards the queue, the results, the held messages and a pending
 * exception.
 */
#include "engine/io/FileWriter.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// Content and Make are alternatives: Make is used when it is set, and a removal uses neither.
struct Job {
    FileWriter::Ticket Ticket = 0;
    std::string File;  // lexically normal
    std::string Content;
    std::function<std::string()> Make;  // makes Content when set
    bool Removal = false;
    bool Running = false;
};

// Answers of old tickets are kept for this many jobs.
constexpr size_t KeptAnswers = 1024;

bool Run(const Job& job) {
    if (job.Removal) {
        std::error_code ec;
        if (!fs::exists(job.File, ec)) return true;
        return Files::Remove(job.File);
    }
    if (!job.Make) return Files::WriteAtomic(job.File, job.Content);
    std::string content;
    // Only standard exceptions from Make become a plain failed write. Anything thrown by the file
    // functions, such as by a fault hook, passes on to the caller of Run.
    try {
        content = job.Make();
    } catch (const std::exception& e) {
        Log::Error("cannot write \"" + job.File + "\": " + e.what());
        return false;
    }
    return Files::WriteAtomic(job.File, content);
}

struct State {
    std::mutex mutex;
    std::condition_variable work, done;
    std::deque<Job> queue;
    FileWriter::Ticket next = 1;
    FileWriter::Ticket finished = 0;  // every ticket up to this one is done
    // Maps a replaced ticket to the one that took its place; that one may itself have been
    // replaced.
    std::map<FileWriter::Ticket, FileWriter::Ticket> replacedBy;
    std::set<FileWriter::Ticket> failed;
    bool allLanded = true;  // since the last flush
    std::exception_ptr killed;
    std::vector<Log::Held> held;
    bool background = true;
    bool stopping = false;
    std::thread worker;

    // The worker empties the queue before it ends, so jobs still waiting at exit are carried out
    // before the join returns.
    ~State() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        work.notify_all();
        if (worker.joinable()) worker.join();
        // The listeners may be gone by now: what is left goes to stderr only.
        for (const auto& h : held) std::fprintf(stderr, "[%s] %s\n", LogTypeName(h.Type), h.Message.c_str());
    }

    // Tickets rise and both containers are sorted by them, so erasing from the front drops the
    // oldest.
    void Trim() {
        while (replacedBy.size() > KeptAnswers) replacedBy.erase(replacedBy.begin());
        while (failed.size() > KeptAnswers) failed.erase(failed.begin());
    }

    void Loop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, nothing left
            Job& job = queue.front();
            // From here Submit must not replace this job, since its content may already be on its
            // way to disk.
            job.Running = true;
            const Job copy = job;  // the queue may grow (and move) while the job runs
            lock.unlock();
            std::vector<Log::Held> logs;
            Log::HoldOnThisThread(&logs);
            bool ok = false;
            std::exception_ptr died;
            try {
                ok = Run(copy);
            } catch (...) {
                died = std::current_exception();
            }
            Log::HoldOnThisThread(nullptr);
            lock.lock();
            // The job leaves the queue only after it has run. Until then Pending still reports it
            // and an empty queue truly means that nothing is in progress.
            queue.pop_front();
            finished = copy.Ticket;
            for (auto& l : logs) held.push_back(std::move(l));
            if (!ok) {
                failed.insert(copy.Ticket);
                allLanded = false;
            }
            if (died) {
                // As if the process had died here: nothing queued after this job lands.
                killed = died;
                // If job 5 dies with 6 and 7 queued, all three count as failed and finished
                // becomes 7, so threads waiting for 6 or 7 wake instead of sleeping forever.
                for (const Job& dropped : queue) failed.insert(dropped.Ticket);
                if (!queue.empty()) finished = queue.back().Ticket;
                queue.clear();
            }
            Trim();
            done.notify_all();
        }
    }
};

State& S() {
    static State s;
    return s;
}

// Writes the held messages on this thread.
void Release(std::unique_lock<std::mutex>& lock) {
    State& s = S();
    if (s.held.empty()) return;
    std::vector<Log::Held> logs;
    // The messages are swapped out and written without the lock, so code reached from Log::Write
    // can call the writer without deadlocking.
    logs.swap(s.held);
    lock.unlock();
    for (const auto& l : logs) Log::Write(l.Type, l.Message, l.StackTrace);
    lock.lock();
}

void RethrowKilled(std::unique_lock<std::mutex>& lock) {
    State& s = S();
    if (!s.killed) return;
    std::exception_ptr e;
    // The swap clears the stored exception, which is why it is thrown to one caller only.
    std::swap(e, s.killed);
    lock.unlock();
    std::rethrow_exception(e);
}

FileWriter::Ticket Submit(Job job) {
    State& s = S();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Comes before the ticket is drawn because it can drop the lock. For a background job, drawing
    // the ticket and queueing must happen in one hold, or the queue could leave ticket order.
    Release(lock);
    job.Ticket = s.next++;
    if (!s.background) {
        // Runs here, after whatever the worker still holds.
        s.done.wait(lock, [&] { return s.queue.empty(); });
        s.finished = job.Ticket;
        lock.unlock();
        // An exception from the job goes straight to the caller here and is not stored for Wait or
        // Flush.
        const bool ok = Run(job);
        lock.lock();
        if (!ok) {
            s.failed.insert(job.Ticket);
            s.allLanded = false;
            s.Trim();
        }
        return job.Ticket;
    }
    // Only the last job for the same file matters. With writes of a (1) and b (2) queued, a new
    // write of a (3) removes 1 and leaves 2, 3. If the last job for a is a removal or is running,
    // the new write simply queues behind it.
    if (!job.Removal) {
        for (auto it = s.queue.rbegin(); it != s.queue.rend(); ++it) {
            if (it->File != job.File) continue;
            if (!it->Removal && !it->Running) {
                s.replacedBy[it->Ticket] = job.Ticket;
                // Converts the reverse iterator to a forward one for the same element. The erase
                // invalidates the loop's iterators, so the loop must end right after it.
                s.queue.erase(std::next(it).base());
            }
            break;
        }
    }
    s.queue.push_back(std::move(job));
    const FileWriter::Ticket ticket = s.queue.back().Ticket;
    if (!s.worker.joinable()) s.worker = std::thread([] { S().Loop(); });
    lock.unlock();
    s.work.notify_one();
    return ticket;
}

}  // namespace

FileWriter::Ticket FileWriter::Write(const fs::path& file, std::string content) {
    Job job;
    // Normalised so that "save/./a.json" and "save/a.json" count as one file when jobs are
    // compared.
    job.File = file.lexically_normal().string();
    job.Content = std::move(content);
    return Submit(std::move(job));
}

// Whatever make refers to must stay valid until the job has run, which can be long after this call
// returns.
FileWriter::Ticket FileWriter::Write(const fs::path& file, std::function<std::string()> make) {
    Job job;
    job.File = file.lexically_normal().string();
    job.Make = std::move(make);
    return Submit(std::move(job));
}

FileWriter::Ticket FileWriter::Remove(const fs::path& file) {
    Job job;
    job.File = file.lexically_normal().string();
    job.Removal = true;
    return Submit(std::move(job));
}

bool FileWriter::Wait(Ticket ticket) {
    State& s = S();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Follows the chain to the write that stands in for this one: if 1 was replaced by 3 and 3 by
    // 5, the answer is that of 5.
    for (auto it = s.replacedBy.find(ticket); it != s.replacedBy.end(); it = s.replacedBy.find(ticket))
        ticket = it->second;
    s.done.wait(lock, [&] { return s.finished >= ticket; });
    Release(lock);
    RethrowKilled(lock);
    return !s.failed.contains(ticket);
}

bool FileWriter::Flush() {
    State& s = S();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.done.wait(lock, [&] { return s.queue.empty(); });
    Release(lock);
    // When this throws, allLanded has not been reset, so the next Flush still reports the failure.
    RethrowKilled(lock);
    const bool landed = s.allLanded;
    s.allLanded = true;
    return landed;
}

void FileWriter::WaitIdle() {
    State& s = S();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.done.wait(lock, [&] { return s.queue.empty(); });
    // A stored exception and the landed flag are left for the next Wait or Flush.
    Release(lock);
}

int FileWriter::Pending(const fs::path& file) {
    State& s = S();
    const std::string name = file.lexically_normal().string();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Searched from the back, because the last job queued for a file decides what remains there.
    for (auto it = s.queue.rbegin(); it != s.queue.rend(); ++it)
        if (it->File == name) return it->Removal ? 0 : 1;
    return -1;
}

void FileWriter::SetBackground(bool background) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Affects later submissions only; jobs already queued stay with the worker.
    s.background = background;
}

bool FileWriter::IsBackground() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.background;
}

}  // namespace eng
