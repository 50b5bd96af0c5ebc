#pragma once
// Files of the data folder written behind the frame: the caller hands an immutable snapshot and a way to make
// the file's bytes from it, and the engine's writer (FileWriter) makes the bytes and writes them atomically
// while the next frames run, in the order they were handed. The game thread never waits for the disk except
// when it looks at a file still on its way: Files reads, tests, lists, replaces or deletes such a file only
// after its write ended, so every caller sees the folder as if the write had been done at once. Quitting and
// going to the background wait for every write. A failed write is logged as an error when it ends and kept
// until a later write of the same file lands, so the application can say at quit that something was lost.
#include "engine/FileWriter.h"
#include "engine/Runtime.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class WriteBehind : public EngineService {
public:
    explicit WriteBehind(Runtime& runtime);
    /// Waits for every write.
    ~WriteBehind() override;
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    /// Queues the write of `relative` below `folder`; `name` is how log lines name the file.
    void Hand(std::shared_ptr<const FolderHandle> folder, std::filesystem::path relative, std::string name,
              std::function<std::string()> produce);
    /// True while a write of `relative` is queued or running.
    bool IsPending(const std::filesystem::path& relative) const;
    /// False when no write on its way ends in the file name `leaf` (a check that needs no resolving).
    bool MayBePending(const std::filesystem::path& leaf) const;
    /// Waits for the writes of `relative`; with `below`, also for those of anything inside that folder.
    void WaitFor(const std::filesystem::path& relative, bool below = false);
    /// Waits for every write handed so far.
    void Finish();
    /// Writes queued or running.
    size_t PendingCount() const { return pending.size(); }
    /// The stamp the latest write of `relative` left its file with, once that write landed; none after a failed
    /// one. A file changed since has another stamp.
    std::optional<FileStamp> Landed(const std::filesystem::path& relative) const;
    /// The files whose latest write failed, by their path in the data folder, with the reason.
    const std::map<std::string, std::string>& Failures() const { return failures; }

private:
    struct Pending {
        FileWriter::Ticket ticket = 0;
        std::filesystem::path relative;
        std::string name;
    };

    /// Collects the writes that ended, oldest first, up to the first one still running.
    void CollectEnded();
    /// Where the writer holds its work for lent time: lends it the rest of a frame that had little to do.
    void LendRestOfFrame();
    /// Waits for the writes up to and including `count` entries of `pending` and collects them.
    void WaitForFirst(size_t count);
    void Ended(const Pending& write, const FileWriter::Outcome& outcome);

    std::deque<Pending> pending;  // in the order handed, which is the order they end
    std::map<std::string, std::string> failures;
    std::map<std::filesystem::path, FileStamp> landed;
    std::optional<std::chrono::steady_clock::time_point> lastFrameEnded;  // this frame began about then
    FileWriter writer;  // last: destroyed (and joined) first
};

}  // namespace Engine
