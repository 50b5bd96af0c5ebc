#include "engine/WriteBehind.h"

#include "engine/Log.h"

#include <algorithm>
#include <sched.h>
#include <utility>

namespace Engine {

namespace {

/// `path` is `folder` or lies below it, compared component by component ("." is the whole data folder).
bool IsAtOrBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder == ".") return true;
    auto inner = path.begin();
    for (auto outer = folder.begin(); outer != folder.end(); ++outer, ++inner) {
        if (outer->empty()) continue;
        if (inner == path.end() || *inner != *outer) return false;
    }
    return true;
}

/// Whether this process may run on one processor only, so that the writer takes its time from the main thread's.
bool OnOneProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return ::sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) == 1;
}

// A frame that took less than this lends the writer time up to kLentUntil after it began: a quarter of a 60 Hz
// frame, less what the frame's end and the next frame's start take.
constexpr std::chrono::microseconds kLightFrame{1000};
constexpr std::chrono::microseconds kLentUntil{3000};

}  // namespace

WriteBehind::WriteBehind(Runtime& runtime) {
    writer.HoldForLentTime(OnOneProcessor());
    // Collected at the end of the frame, so a failure is logged in the frame it is known.
    runtime.AddPhaseHook(FramePhase::PreferencesFlush, [this] {
        CollectEnded();
        LendRestOfFrame();
    });
    runtime.AddPhaseHook(FramePhase::Quit, [this] { Finish(); });
    runtime.AddPhaseHook(FramePhase::Background, [this] { Finish(); });
}

WriteBehind::~WriteBehind() { Finish(); }

void WriteBehind::Hand(std::shared_ptr<const FolderHandle> folder, std::filesystem::path relative, std::string name,
                       std::function<std::string()> produce) {
    relative = relative.lexically_normal();
    const FileWriter::Ticket ticket = writer.Start(std::move(folder), relative, std::move(produce));
    pending.push_back(Pending{ticket, std::move(relative), std::move(name)});
}

namespace {

/// The last name of a path's text: what filename() gives, without making a path of it.
std::string_view LeafOf(const std::string& native) {
    const size_t slash = native.find_last_of('/');
    return slash == std::string::npos ? std::string_view(native) : std::string_view(native).substr(slash + 1);
}

}  // namespace

// Both sides normalized: equal texts are then exactly equal paths, and comparing the texts is far cheaper than
// comparing component by component (readers ask once per picture written).
bool WriteBehind::IsPending(const std::filesystem::path& relative) const {
    const std::filesystem::path normal = relative.lexically_normal();
    return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.relative.native() == normal.native(); });
}

bool WriteBehind::MayBePending(const std::filesystem::path& leaf) const {
    return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return LeafOf(p.relative.native()) == leaf.native(); });
}

void WriteBehind::WaitFor(const std::filesystem::path& relative, bool below) {
    const std::filesystem::path normal = relative.lexically_normal();
    size_t count = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        const std::filesystem::path& written = pending[i].relative;
        if (written == normal || (below && IsAtOrBelow(written, normal))) count = i + 1;
    }
    WaitForFirst(count);
}

void WriteBehind::Finish() { WaitForFirst(pending.size()); }

void WriteBehind::WaitForFirst(size_t count) {
    // Writes end in the order they were handed: waiting for the last of them waits for the others too.
    if (count == 0) return;
    count = std::min(count, pending.size());
    for (size_t i = 0; i < count; ++i) {
        const Pending write = std::move(pending.front());
        pending.pop_front();
        Ended(write, writer.Wait(write.ticket));
    }
}

void WriteBehind::LendRestOfFrame() {
    const auto now = std::chrono::steady_clock::now();
    const auto began = lastFrameEnded;
    lastFrameEnded = now;
    if (pending.empty() || !began || now - *began >= kLightFrame) return;
    writer.Lend(*began + kLentUntil);
    lastFrameEnded = std::chrono::steady_clock::now();
}

void WriteBehind::CollectEnded() {
    while (!pending.empty()) {
        std::optional<FileWriter::Outcome> outcome = writer.Poll(pending.front().ticket);
        if (!outcome) return;
        const Pending write = std::move(pending.front());
        pending.pop_front();
        Ended(write, *outcome);
    }
}

std::optional<FileStamp> WriteBehind::Landed(const std::filesystem::path& relative) const {
    auto it = landed.find(relative.lexically_normal());
    if (it == landed.end()) return std::nullopt;
    return it->second;
}

void WriteBehind::Ended(const Pending& write, const FileWriter::Outcome& outcome) {
    const std::string key = write.relative.string();
    if (outcome.ok && outcome.stamp) {
        landed[write.relative] = *outcome.stamp;
    } else {
        landed.erase(write.relative);
    }
    if (outcome.ok) {
        failures.erase(key);
        return;
    }
    Log::Error(fmt::format("Could not write '{}': {}", write.name, outcome.error));
    failures[key] = outcome.error;
}

}  // namespace Engine
