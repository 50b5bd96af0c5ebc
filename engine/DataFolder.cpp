#include "engine/DataFolder.h"

#include <cerrno>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

DataFolder::DataFolder(Runtime& runtime) : path(std::filesystem::absolute(runtime.DataDirectory()).lexically_normal()) {}

std::shared_ptr<const FolderHandle> DataFolder::Handle(bool create, std::string* error, int* code) {
    if (held && !held->IsGone()) return held;
    held = FolderHandle::Open(path, create, error, code);
    return held;
}

std::optional<std::vector<std::string>> DataFolder::EntryNames() {
    std::shared_ptr<const FolderHandle> folder = Handle(false);
    if (!folder) return std::nullopt;
    const int listFd = ::openat(folder->Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return std::nullopt;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete) return std::nullopt;
    return names;
}

}  // namespace Engine
