/*
 * Fixes the folder's path at construction and keeps one opened handle; a failed open leaves none
 * held, so the next call retries.
 */
#include "engine/DataFolder.h"

namespace Engine {

DataFolder::DataFolder(Runtime& runtime) : path(std::filesystem::absolute(runtime.DataDirectory()).lexically_normal()) {}

std::shared_ptr<const FolderHandle> DataFolder::Handle(bool create, std::string* error, int* code) {
    if (held && !held->IsGone()) return held;
    held = FolderHandle::Open(path, create, error, code);
    return held;
}

}  // namespace Engine
