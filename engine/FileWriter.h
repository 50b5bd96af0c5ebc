#pragma once
// The engine's writer thread: whole files written atomically (AtomicFile) off the main thread. The bytes are
// made on the writer too, from an immutable snapshot the job holds, so handing a write costs the frame almost
// nothing. One write is in hand at a time and its outcome is collected before the next is handed, so writes
// land in the order they were handed and a later one never races an earlier one to the same file.
#include "engine/FolderHandle.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

class FileWriter {
public:
    struct Outcome {
        bool ok = false;
        std::string error;  // why, when not ok
    };

    FileWriter() = default;
    /// Finishes the write in hand, then ends the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Hands a write: `produce` runs on the writer and answers the bytes that replace `name` below `folder`.
    /// The previous write must have been collected (Poll or Wait).
    void Start(std::shared_ptr<const FolderHandle> folder, std::filesystem::path name,
               std::function<std::string()> produce);
    /// True while a handed write has not been collected.
    bool Busy() const { return inHand; }
    /// True once the write in hand no longer reads its snapshot (its bytes are made).
    bool Produced() const;
    /// The outcome of the write in hand when it has finished, collecting it; none while it runs or with none.
    std::optional<Outcome> Poll();
    /// Waits for the write in hand and collects its outcome; none when none was in hand.
    std::optional<Outcome> Wait();

private:
    void Run();

    struct Job {
        std::shared_ptr<const FolderHandle> folder;
        std::filesystem::path name;
        std::function<std::string()> produce;
    };

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> job;          // handed, not yet taken by the writer
    std::optional<Outcome> outcome;  // finished, not yet collected
    bool produced = false;
    bool stopping = false;
    bool inHand = false;  // main thread only
    std::thread thread;
};

}  // namespace Engine
