#pragma once
// The engine's writer thread: whole files written atomically (AtomicFile) off the main thread. The bytes are
// made on the writer too, from an immutable snapshot the job holds, so handing a write costs the frame almost
// nothing. Writes are queued and done one at a time in the order they were handed, so a later write never races
// an earlier one to the same file. Each write has a ticket; its owner collects the outcome by it (Poll or Wait).
#include "engine/AtomicFile.h"
#include "engine/FolderHandle.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <xxhash.h>

namespace Engine {

class FileWriter {
public:
    using Ticket = uint64_t;

    struct Outcome {
        bool ok = false;
        std::string error;                  // why, when not ok
        std::optional<FileStamp> stamp;  // the file as the write left it, when ok
    };

    FileWriter() = default;
    /// Finishes every write handed, then ends the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Queues a write: `produce` runs on the writer, after every write handed before, and answers the bytes that
    /// replace `name` below `folder`. An error it raises fails the write.
    Ticket Start(std::shared_ptr<const FolderHandle> folder, std::filesystem::path name,
                 std::function<std::string()> produce);
    /// True once the write no longer reads its snapshot (its bytes are made, or it ended).
    bool Produced(Ticket ticket) const;
    /// The write's outcome once it ended, collecting it; none while it is queued or runs. Each ticket is
    /// collected once.
    std::optional<Outcome> Poll(Ticket ticket);
    /// Waits for the write to end and collects its outcome.
    Outcome Wait(Ticket ticket);

    /// With holding on, the writer makes a job's bytes only in time lent to it (Lend), once something waits for
    /// that write, or once the job was held for kLongestHold. Where the writer shares one core with the main
    /// thread, making a picture's bytes takes milliseconds from whichever frame it falls in; lent time is the
    /// rest of a frame that had little to do.
    void HoldForLentTime(bool hold, std::chrono::milliseconds longest = kLongestHold);
    /// Lets the writer make the bytes of the job it holds and waits for them until `deadline`: true when they
    /// were made in time or nothing was queued; false at once when the writer is busy with an earlier job.
    bool Lend(std::chrono::steady_clock::time_point deadline);
    static constexpr std::chrono::milliseconds kLongestHold{250};

private:
    void Run();

    struct Job {
        Ticket ticket = 0;
        std::shared_ptr<const FolderHandle> folder;
        std::filesystem::path name;
        std::function<std::string()> produce;
        std::chrono::steady_clock::time_point handedAt;
    };
    /// Writes a job's bytes, or gives it a second name of a file written earlier with exactly these bytes.
    bool Put(const Job& job, const std::string& bytes, Outcome& outcome);

    // Files this writer wrote lately, for the writer alone: a game writes the same picture under many names (a
    // look kept from one level to the next), and a second name of a file spares writing and flushing it again.
    // Each is known by a 128-bit hash of its bytes (two different files share one with a chance of about 2^-128)
    // and its size, and its stamp tells whether it is still as written.
    struct Written {
        std::weak_ptr<const FolderHandle> folder;
        std::filesystem::path name;
        XXH128_hash_t hash{};
        size_t size = 0;
        FileStamp stamp;
    };
    std::list<Written> written;  // most recently used first

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;                // handed, not yet taken by the writer
    std::map<Ticket, Outcome> outcomes;   // ended, not yet collected
    Ticket lastHanded = 0;
    Ticket producedThrough = 0;  // every write up to this one has made its bytes (writes run in ticket order)
    Ticket endedThrough = 0;     // every write up to this one has ended
    Ticket awaitedThrough = 0;   // something waits for every write up to this one: none of them is held
    Ticket lentThrough = 0;      // time was lent for every write up to this one
    bool holding = false;
    std::chrono::milliseconds longestHold = kLongestHold;
    bool held = false;  // the writer waits for lent time for the job at the front of the queue
    bool stopping = false;
    std::thread thread;
};

}  // namespace Engine
