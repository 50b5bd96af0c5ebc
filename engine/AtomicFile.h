#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a fresh temporary file in the target's
// folder, is flushed to the device, then renamed over the target, and the folder is synced: a crash at any
// point leaves either the previous file or the new one, never a torn mix. Used by the preferences store and
// by Files, so there is one piece of code that writes player data.
//
// A read never blocks on something that is not a regular file (a FIFO waits for a writer for ever): the name is
// looked at first (in the game's own assets, what was opened), it is opened without blocking, and anything else
// is refused. The *At forms act below an open
// folder (FolderHandle), so a folder swapped after it was opened cannot redirect them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The outcome of reading a whole file.
struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Failed;
    std::string bytes;  // the contents when Ok
    std::string error;  // why, when Failed
    bool link = false;  // Failed because the name is a symbolic link and links were refused
};

/// Whether a symbolic link in the last component of a name is followed or refused.
enum class Links { Follow, Refuse };

/// Reads the whole file; Missing when it does not exist. Links are followed.
FileRead ReadWholeFile(const std::filesystem::path& file);
/// Reads `name` (relative, or absolute) below the open folder `folderFd`.
FileRead ReadWholeFileAt(int folderFd, const std::filesystem::path& name, Links links);
/// The same for a file the game ships, in a folder only it fills: opened first, without blocking and refusing a
/// link, and refused after a look at what was opened. One look fewer than above, for hundreds of assets.
FileRead ReadShippedFileAt(int folderFd, const std::filesystem::path& name);

/// Replaces `file` by `bytes` atomically (the folder must exist); false with the reason in `error` on failure,
/// in which case the previous file is untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);
/// The same for `name` below the open folder `folderFd`. A link at `name` is replaced, never written through.
bool WriteFileAtomicallyAt(int folderFd, const std::filesystem::path& name, std::string_view bytes,
                           std::string* error = nullptr);

/// Which file a name leads to and how it stood: every atomic write replaces the file (a new inode), and a file
/// changed in place changes its time or size.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t writtenSeconds = 0;
    int64_t writtenNanoseconds = 0;
    int64_t size = 0;
    uint32_t mode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The stamp of the regular file `name` below `folderFd`; none for anything else (with Links::Refuse, a link).
std::optional<FileStamp> StampAt(int folderFd, const std::filesystem::path& name, Links links = Links::Refuse);

/// What is at `name` below `folderFd`, links not followed: a regular file's stamp, or whether a link is there.
struct FileLook {
    std::optional<FileStamp> stamp;  // none for a link, for nothing and for anything but a regular file
    bool link = false;
};
FileLook LookAt(int folderFd, const std::filesystem::path& name);

/// Puts at `name` the file `source` (both below `folderFd`) as a second name of it, atomically like
/// WriteFileAtomicallyAt, when `source` still is the file `stamp` describes; its bytes were flushed when it was
/// written, so only the folder is synced. False, leaving `name` untouched, when it is not or a step fails.
bool LinkFileAtomicallyAt(int folderFd, const std::filesystem::path& source, const FileStamp& stamp,
                          const std::filesystem::path& name);

/// True for the temporary files WriteFileAtomically makes next to `file` (left over only by a crash mid-write).
bool IsAtomicWriteLeftover(const std::filesystem::path& file, const std::filesystem::path& candidate);

}  // namespace Engine
