#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr std::string_view kTempMarker = ".tmp-";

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

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file) {
    FileRead result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = FileRead::Status::Missing;
        } else {
            result.error = Reason("open", errno);
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = "not a regular file";
        return result;
    }
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = Reason("read", errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    result.status = FileRead::Status::Ok;
    return result;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // A unique name made with O_EXCL: it can never clobber a file of the game's own.
    std::string temp = (file.native() + std::string(kTempMarker)) + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = Reason("create temporary file", errno);
        return false;
    }
    auto fail = [&](std::string why) {
        ::close(fd);
        ::unlink(temp.c_str());
        if (error) *error = std::move(why);
        return false;
    };
    if (::fchmod(fd, 0644) != 0) return fail(Reason("chmod", errno));
    std::string writeError;
    if (!WriteAll(fd, bytes, &writeError)) return fail(writeError);
    if (::fsync(fd) != 0) return fail(Reason("fsync", errno));
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        if (error) *error = Reason("close", errno);
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        if (error) *error = Reason("rename", code);
        return false;
    }
    // The rename is durable only once the folder's entry is; a failure here leaves the new file in place.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool IsAtomicWriteLeftover(const std::filesystem::path& file, const std::filesystem::path& candidate) {
    if (candidate.parent_path() != file.parent_path()) return false;
    std::string prefix = file.filename().native() + std::string(kTempMarker);
    const std::string name = candidate.filename().native();
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace Engine
