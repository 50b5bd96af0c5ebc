#pragma once
// A system file descriptor closed when it goes out of scope.
#include <unistd.h>

namespace Engine {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : fd(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    int Get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    /// Closes the one held and keeps `descriptor` instead.
    void Reset(int descriptor) {
        Close();
        fd = descriptor;
    }
    /// Gives the descriptor up without closing it.
    int Release() {
        int released = fd;
        fd = -1;
        return released;
    }
    /// Closes now; the close's own result, where a late write error shows.
    int Close() {
        int result = fd >= 0 ? ::close(fd) : 0;
        fd = -1;
        return result;
    }

private:
    int fd;
};

}  // namespace Engine
