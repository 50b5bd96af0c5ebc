/*
 * Appends one line per call to a size-capped file that is opened anew each time. Append refuses a
 * line that could never fit, opens the file, cuts off a torn last line, rotates when the new line
 * would pass the limit, and then writes. The size found on opening is kept current through these
 * steps, since both the limit check and the undoing of a failed write rely on it.
 */
#include "engine/CappedLineFile.h"

#include "engine/DataFolder.h"
#include "engine/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

namespace Engine {

namespace {

// Reads errno, so call it before any other system call can overwrite the failure.
std::string Reason(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

/// Opens `name` for appending; its size in `size`. Not followed, never waits on a FIFO.
int OpenForAppend(int folderFd, const std::string& name, off_t& size, std::string& error) {
    // Read access serves the tail checks in Append. O_APPEND puts each write at the file's present
    // end, also after a truncation has moved it.
    FileDescriptor fd(::openat(folderFd, name.c_str(),
                               O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) {
        if (errno == ELOOP) {
            error = "a symbolic link, not followed";
        } else if (errno == EISDIR || errno == ENXIO) {
            error = "not a regular file";
        } else {
            error = Reason("open");
        }
        return -1;
    }
    struct stat info {};
    // The type is checked on the opened descriptor, not by name, so it holds for the very file
    // that gets written.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return -1;
    }
    size = info.st_size;
    return fd.Release();
}

/// The size up to and including the last line end; 0 when there is none.
off_t CompleteLinesEnd(int fd, off_t size) {
    std::array<char, 4096> buffer{};
    off_t end = size;
    while (end > 0) {
        // Reads blocks from the end backwards: a size of 10000 gives 5904..10000, then 1808..5904,
        // then 0..1808.
        off_t start = std::max<off_t>(0, end - static_cast<off_t>(buffer.size()));
        ssize_t got = ::pread(fd, buffer.data(), static_cast<size_t>(end - start), start);
        if (got <= 0) return size;  // cannot tell: leave the file as it is
        for (ssize_t i = got - 1; i >= 0; --i)
            if (buffer[static_cast<size_t>(i)] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

}  // namespace

CappedLineFile::CappedLineFile(DataFolder& dataFolder, std::string fileName, size_t limitBytes)
    : folder(dataFolder), name(std::move(fileName)), limit(limitBytes) {}

bool CappedLineFile::Append(std::string_view line, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const std::string bytes = std::string(line) + '\n';
    // The line end counts too: with a limit of 10, a line of 9 characters just fits. A longer one
    // would pass the limit even in a fresh file.
    if (bytes.size() > limit) return fail(fmt::format("the line is longer than the file's limit of {} bytes", limit));
    auto handle = folder.Handle(true, &why);
    if (!handle) return fail(why);

    off_t size = 0;
    FileDescriptor fd(OpenForAppend(handle->Fd(), name, size, why));
    if (!fd.IsOpen()) return fail(why);
    // Opened every time, so a file moved or deleted by a reader is simply started again.
    char last = '\n';
    // A last byte that is no line end marks a torn line: "ab\ncd" is cut from 5 bytes to 3.
    if (size > 0 && ::pread(fd.Get(), &last, 1, size - 1) == 1 && last != '\n') {
        off_t complete = CompleteLinesEnd(fd.Get(), size);
        if (::ftruncate(fd.Get(), complete) == 0) size = complete;
    }
    // An empty file is never rotated, as that would replace the older file with nothing. At a
    // limit of 100 and a size of 95, 5 more bytes fit and 6 rotate.
    if (size > 0 && static_cast<size_t>(size) + bytes.size() > limit) {
        if (::renameat(handle->Fd(), name.c_str(), handle->Fd(), OlderName().c_str()) != 0)
            return fail(Reason("rotate"));
        // The old descriptor still refers to the renamed file, so without reopening the line would
        // land in the older one.
        fd.Reset(OpenForAppend(handle->Fd(), name, size, why));
        if (!fd.IsOpen()) return fail(why);
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            why = Reason("write");
            // No part of a line stays behind.
            if (done > 0 && ::ftruncate(fd.Get(), size) != 0) why += "; a part of the line is left";
            return fail(why);
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace Engine
