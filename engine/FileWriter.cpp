/*
 * Writes files on one background thread, which the first Start launches. Each job gets a rising
 * ticket; Run takes jobs in that order, makes their bytes, has Put store them and files an outcome
 * for Poll or Wait to collect. Because jobs finish in ticket order, progress is kept as "through"
 * marks, and comparing a ticket with a mark answers whether it is done. One mutex guards the
 * queue, marks and outcomes, and `changed` wakes both sides.
 */
#include "engine/FileWriter.h"

#include "engine/AtomicFile.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <utility>

#include <xxhash.h>

namespace Engine {

FileWriter::~FileWriter() {
    {
        std::unique_lock lock(mutex);
        // Counts every queued job as awaited, so a hold cannot delay shutdown; the queue drains
        // before the thread is told to stop.
        awaitedThrough = lastHanded;
        changed.notify_all();
        changed.wait(lock, [this] { return endedThrough == lastHanded; });
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

FileWriter::Ticket FileWriter::Start(std::shared_ptr<const FolderHandle> folder, std::filesystem::path name,
                                     std::function<std::string()> produce) {
    // Checked without the lock, so calls to Start must not overlap.
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    Ticket ticket = 0;
    {
        std::lock_guard lock(mutex);
        ticket = ++lastHanded;
        queue.push_back(
            Job{ticket, std::move(folder), std::move(name), std::move(produce), std::chrono::steady_clock::now()});
    }
    changed.notify_all();
    return ticket;
}

// True once `produce` has returned or thrown; the file itself may still be unwritten.
bool FileWriter::Produced(Ticket ticket) const {
    std::lock_guard lock(mutex);
    return ticket <= producedThrough;
}

// Nothing means the job has not ended. An outcome is moved out, so each ticket can be collected
// once, by either Poll or Wait.
std::optional<FileWriter::Outcome> FileWriter::Poll(Ticket ticket) {
    std::lock_guard lock(mutex);
    auto it = outcomes.find(ticket);
    if (it == outcomes.end()) {
        assert(ticket > endedThrough && "the write's outcome was already collected");
        return std::nullopt;
    }
    Outcome outcome = std::move(it->second);
    outcomes.erase(it);
    return outcome;
}

FileWriter::Outcome FileWriter::Wait(Ticket ticket) {
    assert(ticket != 0 && ticket <= lastHanded && "no such write");
    std::unique_lock lock(mutex);
    // Ends a hold on this job and on those queued before it, which must finish first.
    if (ticket > awaitedThrough) {
        awaitedThrough = ticket;
        changed.notify_all();
    }
    changed.wait(lock, [&] { return ticket <= endedThrough; });
    auto it = outcomes.find(ticket);
    assert(it != outcomes.end() && "the write's outcome was already collected");
    Outcome outcome = std::move(it->second);
    outcomes.erase(it);
    return outcome;
}

void FileWriter::HoldForLentTime(bool hold, std::chrono::milliseconds longest) {
    {
        std::lock_guard lock(mutex);
        holding = hold;
        longestHold = longest;
    }
    changed.notify_all();
}

bool FileWriter::Lend(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    // Only to a writer that waits for it: one still writing the last job's file would spend the lent time
    // waiting for the disk, and the core would stand idle.
    if (!held) return queue.empty();
    // A held job stays at the front of the queue until its hold ends, so this is the one the
    // writer is waiting on.
    const Ticket ticket = queue.front().ticket;
    lentThrough = std::max(lentThrough, ticket);
    changed.notify_all();
    // Waits for the bytes only, not for the disk; false means the deadline passed first.
    return changed.wait_until(lock, deadline, [&] { return ticket <= producedThrough; });
}

namespace {
// A few levels' pictures.
constexpr size_t kWrittenKept = 256;
}  // namespace

// Bytes already written to the same folder are linked under the new name instead of written again.
// Run calls this unlocked, so `written` must stay with the writer thread.
bool FileWriter::Put(const Job& job, const std::string& bytes, Outcome& outcome) {
    const int folderFd = job.folder->Fd();
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    for (auto it = written.begin(); it != written.end(); ++it) {
        if (!XXH128_isEqual(it->hash, hash) || it->size != bytes.size() || it->folder.lock() != job.folder) continue;
        if (LinkFileAtomicallyAt(folderFd, it->name, it->stamp, job.name)) {
            outcome.stamp = it->stamp;
            // Moving a reused entry to the front makes pop_back drop the least recently used one.
            written.splice(written.begin(), written, it);
            return true;
        }
        written.erase(it);  // that file changed or went: these bytes are written afresh
        break;
    }
    if (!WriteFileAtomicallyAt(folderFd, job.name, bytes, &outcome.error)) return false;
    outcome.stamp = StampAt(folderFd, job.name);
    // Without a stamp the write still succeeds, but it is not remembered for linking.
    if (outcome.stamp) {
        written.push_front(Written{job.folder, job.name, hash, bytes.size(), *outcome.stamp});
        if (written.size() > kWrittenKept) written.pop_back();
    }
    return true;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        // Tested on the queue rather than on `stopping`, so remaining jobs are written before the
        // thread ends.
        if (queue.empty()) return;
        if (holding) {
            const Ticket next = queue.front().ticket;
            held = true;
            // The limit counts from when the job was handed over: with a 500 ms limit, a job that
            // already queued for 400 ms is held at most 100 ms more.
            changed.wait_until(lock, queue.front().handedAt + longestHold, [&] {
                return !holding || next <= lentThrough || next <= awaitedThrough;
            });
            held = false;
        }
        Job taken = std::move(queue.front());
        queue.pop_front();
        lock.unlock();

        Outcome result;
        std::string bytes;
        bool made = false;
        try {
            bytes = taken.produce();
            made = true;
        } catch (const std::exception& e) {
            result.error = std::string("prepare the bytes: ") + e.what();
        } catch (...) {
            result.error = "prepare the bytes: unknown error";
        }
        taken.produce = nullptr;  // lets go of the snapshot before the main thread is told
        lock.lock();
        // Advanced even when `produce` threw, or a caller in Lend would wait out its whole
        // deadline.
        producedThrough = taken.ticket;
        changed.notify_all();
        lock.unlock();
        if (made) result.ok = Put(taken, bytes, result);
        taken.folder.reset();

        lock.lock();
        // Stored under the same lock as the mark, so whoever sees the ticket as ended also finds
        // its outcome.
        outcomes.emplace(taken.ticket, std::move(result));
        endedThrough = taken.ticket;
        changed.notify_all();
    }
}

}  // namespace Engine
