#pragma once
// The runtime's persistent data folder, held open: stored progress, pictures and the events file are reached
// relative to it, so the folder's path swapped for a link during a run cannot redirect a write. It is opened
// again only once the folder it holds was deleted.
#include "engine/FolderHandle.h"
#include "engine/Runtime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class DataFolder : public EngineService {
public:
    explicit DataFolder(Runtime& runtime);

    /// The open folder; created first when `create` and missing. None, with the reason in `error` and the
    /// system's code in `code`, when the path is not a folder that can be opened.
    std::shared_ptr<const FolderHandle> Handle(bool create, std::string* error = nullptr, int* code = nullptr);
    /// The folder's path, as an absolute path.
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::shared_ptr<const FolderHandle> held;
};

}  // namespace Engine
