#include "engine/FileWriter.h"

#include "engine/AtomicFile.h"

#include <cassert>
#include <exception>
#include <utility>

namespace Engine {

FileWriter::~FileWriter() {
    Wait();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void FileWriter::Start(std::shared_ptr<const FolderHandle> folder, std::filesystem::path name,
                       std::function<std::string()> produce) {
    assert(!inHand && "the previous write was not collected");
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    {
        std::lock_guard lock(mutex);
        job = Job{std::move(folder), std::move(name), std::move(produce)};
        produced = false;
        outcome.reset();
    }
    inHand = true;
    changed.notify_all();
}

bool FileWriter::Produced() const {
    std::lock_guard lock(mutex);
    return produced;
}

std::optional<FileWriter::Outcome> FileWriter::Poll() {
    if (!inHand) return std::nullopt;
    std::lock_guard lock(mutex);
    if (!outcome) return std::nullopt;
    inHand = false;
    return std::exchange(outcome, std::nullopt);
}

std::optional<FileWriter::Outcome> FileWriter::Wait() {
    if (!inHand) return std::nullopt;
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return outcome.has_value(); });
    inHand = false;
    return std::exchange(outcome, std::nullopt);
}

void FileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || job.has_value(); });
        if (!job) return;
        Job taken = std::move(*job);
        job.reset();
        lock.unlock();

        Outcome result;
        std::string bytes;
        bool made = false;
        try {
            bytes = taken.produce();
            made = true;
        } catch (const std::exception& e) {
            result.error = std::string("prepare the bytes: ") + e.what();
        }
        taken.produce = nullptr;  // lets go of the snapshot before the main thread is told
        lock.lock();
        produced = true;
        lock.unlock();
        if (made) result.ok = WriteFileAtomicallyAt(taken.folder->Fd(), taken.name, bytes, &result.error);

        lock.lock();
        outcome = std::move(result);
        changed.notify_all();
    }
}

}  // namespace Engine
