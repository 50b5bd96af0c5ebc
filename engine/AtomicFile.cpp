#include "engine/AtomicFile.h"

#include "engine/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Engine {

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kTempSuffixLength = 6;
constexpr int kTempAttempts = 64;

std::string Reason(const char* step, int code) { return std::string(step) + ": " + std::strerror(code); }

bool WriteAll(int fd, std::string_view bytes, std::string* error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Reason("write", errno);
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The main thread and the engine's writer both make temporary names: each thread draws its own.
std::string TempSuffix() {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        std::hash<std::thread::id>{}(std::this_thread::get_id())};
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string suffix(kTempSuffixLength, 'x');
    for (char& c : suffix) c = kAlphabet[pick(random)];
    return suffix;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file) { return ReadWholeFileAt(AT_FDCWD, file, Links::Follow); }

namespace {

/// Opens `name` below `folderFd` without blocking (a FIFO opens at once, to be refused) and without taking a
/// terminal; none with the outcome in `result` when it cannot be opened.
FileDescriptor OpenForReading(int folderFd, const std::filesystem::path& name, Links links, FileRead& result) {
    const bool refuseLinks = links == Links::Refuse;
    FileDescriptor fd(::openat(folderFd, name.c_str(),
                           O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (refuseLinks ? O_NOFOLLOW : 0)));
    if (fd.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = FileRead::Status::Missing;
        } else if (errno == ELOOP && refuseLinks) {
            result.error = "a symbolic link, not followed";
            result.link = true;
        } else {
            result.error = Reason("open", errno);
        }
    }
    return fd;
}

/// Reads the whole of an opened file, refusing anything but a regular file.
FileRead ReadOpened(const FileDescriptor& fd, FileRead result) {
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    // Read straight into the result, with room for one byte more than the file held when looked at (within
    // reason: a sparse file may claim terabytes). A regular file reads short only at its end, so a file of that
    // size takes one read, not a second one to be told it ended.
    constexpr off_t kMostReserved = off_t{16} << 20;
    constexpr size_t kGrowth = size_t{64} << 10;
    std::string& bytes = result.bytes;
    bytes.resize(static_cast<size_t>(std::clamp(info.st_size, off_t{0}, kMostReserved)) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(have + std::max(have, kGrowth));
        const ssize_t got = ::read(fd.Get(), bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            result.error = Reason("read", errno);
            return result;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
        if (have < bytes.size()) break;
    }
    bytes.resize(have);
    result.status = FileRead::Status::Ok;
    return result;
}

}  // namespace

FileRead ReadWholeFileAt(int folderFd, const std::filesystem::path& name, Links links) {
    FileRead result;
    const bool refuseLinks = links == Links::Refuse;
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, refuseLinks ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = FileRead::Status::Missing;
        } else {
            result.error = Reason("stat", errno);
        }
        return result;
    }
    if (S_ISLNK(info.st_mode)) {
        result.error = "a symbolic link, not followed";
        result.link = true;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    // Non-blocking as well: the name may have been swapped for a FIFO since it was looked at.
    FileDescriptor fd = OpenForReading(folderFd, name, links, result);
    if (!fd.IsOpen()) return result;
    return ReadOpened(fd, std::move(result));
}

FileRead ReadShippedFileAt(int folderFd, const std::filesystem::path& name) {
    FileRead result;
    FileDescriptor fd = OpenForReading(folderFd, name, Links::Refuse, result);
    if (!fd.IsOpen()) return result;
    return ReadOpened(fd, std::move(result));
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    return WriteFileAtomicallyAt(AT_FDCWD, file, bytes, error);
}

bool WriteFileAtomicallyAt(int folderFd, const std::filesystem::path& name, std::string_view bytes,
                           std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const std::filesystem::path parent = name.parent_path();
    const std::string base = name.filename().native();
    if (base.empty()) return fail("no file name");
    // The temporary file, the rename and the sync all act in this one folder, whatever its path does meanwhile.
    FileDescriptor folder(::openat(folderFd, parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return fail(Reason("open the folder", errno));

    // A fresh name made with O_EXCL: it can never clobber a file of the game's own.
    std::string temp;
    FileDescriptor fd;
    for (int attempt = 0; attempt < kTempAttempts && fd.Get() < 0; ++attempt) {
        temp = base + std::string(kTempMarker) + TempSuffix();
        fd.Reset(::openat(folder.Get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.Get() < 0 && errno != EEXIST) break;
    }
    if (fd.Get() < 0) return fail(Reason("create temporary file", errno));
    auto discard = [&](std::string why) {
        fd.Close();
        ::unlinkat(folder.Get(), temp.c_str(), 0);
        return fail(std::move(why));
    };
    if (::fchmod(fd.Get(), 0644) != 0) return discard(Reason("chmod", errno));
    std::string writeError;
    if (!WriteAll(fd.Get(), bytes, &writeError)) return discard(writeError);
    if (::fsync(fd.Get()) != 0) return discard(Reason("fsync", errno));
    if (fd.Close() != 0) return discard(Reason("close", errno));
    if (::renameat(folder.Get(), temp.c_str(), folder.Get(), base.c_str()) != 0) {
        int code = errno;
        ::unlinkat(folder.Get(), temp.c_str(), 0);
        return fail(Reason("rename", code));
    }
    // The rename is durable only once the folder's entry is; a failure here leaves the new file in place.
    ::fsync(folder.Get());
    return true;
}

namespace {

std::optional<FileStamp> StampOfRegular(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_mtim.tv_sec), static_cast<int64_t>(info.st_mtim.tv_nsec),
                     static_cast<int64_t>(info.st_size), static_cast<uint32_t>(info.st_mode)};
}

}  // namespace

std::optional<FileStamp> StampAt(int folderFd, const std::filesystem::path& name, Links links) {
    struct stat info {};
    const int flags = links == Links::Refuse ? AT_SYMLINK_NOFOLLOW : 0;
    if (::fstatat(folderFd, name.c_str(), &info, flags) != 0) return std::nullopt;
    return StampOfRegular(info);
}

FileLook LookAt(int folderFd, const std::filesystem::path& name) {
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return FileLook{StampOfRegular(info), S_ISLNK(info.st_mode)};
}

bool LinkFileAtomicallyAt(int folderFd, const std::filesystem::path& source, const FileStamp& stamp,
                          const std::filesystem::path& name) {
    const std::filesystem::path parent = name.parent_path();
    const std::string base = name.filename().native();
    if (base.empty() || StampAt(folderFd, source) != stamp) return false;
    // Already a name of that file (a rename between two names of one file would do nothing, leaving the
    // temporary name behind).
    if (StampAt(folderFd, name) == stamp) return true;
    FileDescriptor folder(::openat(folderFd, parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return false;
    std::string temp;
    bool linked = false;
    for (int attempt = 0; attempt < kTempAttempts && !linked; ++attempt) {
        temp = base + std::string(kTempMarker) + TempSuffix();
        linked = ::linkat(folderFd, source.c_str(), folder.Get(), temp.c_str(), 0) == 0;
        if (!linked && errno != EEXIST) return false;
    }
    if (!linked) return false;
    // Whatever came to stand at `source` between the look and the link, the new name must hold the same file.
    if (StampAt(folder.Get(), temp) != stamp ||
        ::renameat(folder.Get(), temp.c_str(), folder.Get(), base.c_str()) != 0) {
        ::unlinkat(folder.Get(), temp.c_str(), 0);
        return false;
    }
    ::fsync(folder.Get());
    return true;
}

bool IsAtomicWriteLeftover(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    if (candidate.parent_path() != file.parent_path()) return false;
    std::string prefix = file.filename().native() + std::string(kTempMarker);
    const std::string name = candidate.filename().native();
    return name.size() == prefix.size() + kTempSuffixLength && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace Engine
