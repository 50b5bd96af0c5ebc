#pragma once
// An open folder: files below it are reached relative to its descriptor (openat), so a folder renamed, removed
// or replaced by a link after it was opened cannot redirect them. Immutable once open, so the main thread and
// the engine's writer may share one.
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class FolderHandle {
public:
    /// Opens `folder` (following links in its own path), creating it and its parents first when `create`; none,
    /// with the reason in `error` and the system's code in `code`, when it cannot be opened as a folder.
    static std::shared_ptr<const FolderHandle> Open(const std::filesystem::path& folder, bool create,
                                                    std::string* error = nullptr, int* code = nullptr);
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    /// The descriptor, for the *at calls.
    int Fd() const { return fd; }
    /// The path it was opened by (for messages; the folder may have moved since).
    const std::filesystem::path& Path() const { return path; }
    /// True once the folder was deleted: nothing can be created in it any more.
    bool IsGone() const;

private:
    FolderHandle(int descriptor, std::filesystem::path openedPath) : fd(descriptor), path(std::move(openedPath)) {}

    int fd = -1;
    std::filesystem::path path;
};

}  // namespace Engine
