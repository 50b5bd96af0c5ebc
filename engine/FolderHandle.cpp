/*
 * Opens a directory as a descriptor, closes it with the last shared owner, and asks that
 * descriptor whether the directory still exists.
 */
#include "engine/FolderHandle.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

std::shared_ptr<const FolderHandle> FolderHandle::Open(const std::filesystem::path& folder, bool create,
                                                        std::string* error, int* code) {
    if (create) {
        std::error_code ec;
        // An error here is dropped, since the open below reports a folder that is still missing.
        std::filesystem::create_directories(folder, ec);
    }
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (code) *code = errno;
        if (error) *error = std::string("open the folder: ") + std::strerror(errno);
        return nullptr;
    }
    return std::shared_ptr<const FolderHandle>(new FolderHandle(fd, folder));
}

FolderHandle::~FolderHandle() {
    if (fd >= 0) ::close(fd);
}

bool FolderHandle::IsGone() const {
    struct stat info {};
    // A removed directory stays open through its descriptor, but its link count falls to zero.
    return ::fstat(fd, &info) != 0 || info.st_nlink == 0;
}

}  // namespace Engine
