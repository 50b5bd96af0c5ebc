#include "engine/Assets.h"

#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/NaturalOrder.h"

#include <algorithm>

#include <fcntl.h>

namespace fs = std::filesystem;

namespace Engine {

namespace {
constexpr std::string_view kFolderName = "assets folder";
}  // namespace

AssetDatabase::AssetDatabase(Runtime& owner) : runtime(owner) {}

namespace {
/// "<path>.json" split at its last slash: the folder below the assets folder and the file's name.
struct AssetFile {
    std::string whole;
    std::string_view folder;
    std::string_view name;
    explicit AssetFile(std::string_view path) : whole(std::string(path) + ".json") {
        const std::string_view all(whole);
        const size_t slash = all.find_last_of('/');
        folder = slash == std::string_view::npos ? std::string_view() : all.substr(0, slash);
        name = slash == std::string_view::npos ? all : all.substr(slash + 1);
    }
};
}  // namespace

const AssetDatabase::Folder& AssetDatabase::FolderOf(std::string_view folder) const {
    auto it = folders.find(folder);
    if (it != folders.end()) return it->second;
    Folder found;
    found.path = Files::ResolveInside(runtime.AssetsDirectory(), folder, kFolderName);
    if (found.path) found.descriptor.Reset(::open(found.path->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folders.emplace(std::string(folder), std::move(found)).first->second;
}

std::optional<fs::path> AssetDatabase::Locate(std::string_view path, std::string* refusal) const {
    const AssetFile file(path);
    // The name ends in ".json", so it is no step up or aside: in a folder already found inside, the file stays
    // inside unless it is a link itself. Anything else takes the full check, which also gives the refusal.
    if (file.whole.find('\0') == std::string::npos) {
        if (const Folder& folder = FolderOf(file.folder); folder.path) {
            fs::path candidate = *folder.path / std::string(file.name);
            std::error_code ec;
            if (!fs::is_symlink(fs::symlink_status(candidate, ec))) return candidate;
        }
    }
    return Files::ResolveInside(runtime.AssetsDirectory(), file.whole, kFolderName, refusal);
}

std::optional<FileRead> AssetDatabase::ReadInKnownFolder(std::string_view path) const {
    const AssetFile file(path);
    if (file.whole.find('\0') != std::string::npos) return std::nullopt;
    const Folder& folder = FolderOf(file.folder);
    if (!folder.descriptor.IsOpen()) return std::nullopt;
    // Below the folder's descriptor: the file's name alone is looked up, not the whole path again, and a link
    // is refused here and left to the full check.
    FileRead read = ReadShippedFileAt(folder.descriptor.Get(), std::string(file.name));
    if (read.link) return std::nullopt;
    return read;
}

std::optional<Json> AssetDatabase::ReadJson(std::string_view path) const {
    std::optional<FileRead> known = ReadInKnownFolder(path);
    if (!known) {
        std::string refusal;
        std::optional<fs::path> file = Locate(path, &refusal);
        if (!file) {
            Log::Warning(fmt::format("Asset '{}' refused: {}", path, refusal));
            return std::nullopt;
        }
        known = ReadWholeFile(*file);
    }
    const FileRead& read = *known;
    if (read.status == FileRead::Status::Missing) {
        Log::Warning(fmt::format("Asset '{}' not found", path));
        return std::nullopt;
    }
    if (read.status == FileRead::Status::Failed) {
        Log::Warning(fmt::format("Asset '{}' could not be read: {}", path, read.error));
        return std::nullopt;
    }
    try {
        return ParseWithin(read.bytes);
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("Asset '{}' is malformed: {}", path, e.what()));
        return std::nullopt;
    }
}

std::vector<std::string> AssetDatabase::ListFolder(std::string_view folder) const {
    if (auto listed = listings.find(folder); listed != listings.end()) return listed->second;
    std::vector<std::string> paths;
    const fs::path root = fs::absolute(runtime.AssetsDirectory()).lexically_normal();
    std::string refusal;
    std::optional<fs::path> dir = Files::ResolveInside(root, folder, kFolderName, &refusal);
    if (!dir) {
        Log::Warning(fmt::format("Asset folder '{}' refused: {}", folder, refusal));
        return paths;
    }
    std::error_code ec;
    if (!fs::is_directory(*dir, ec)) return paths;
    for (auto it = fs::recursive_directory_iterator(*dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->path().extension() != ".json") continue;
        // Relative to the folder as written (not through links), so the path loads the same file.
        std::string relative = it->path().lexically_relative(root).replace_extension().generic_string();
        if (it->is_symlink(typeError) && !Files::ResolveInside(root, relative + ".json", kFolderName)) continue;
        paths.push_back(std::move(relative));
    }
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    if (!ec) listings.emplace(std::string(folder), paths);  // a listing cut short by an error is made again
    return paths;
}

bool AssetDatabase::Exists(std::string_view path) const {
    for (const auto& [key, asset] : cache)
        if (key.path == path) return true;
    std::optional<fs::path> file = Locate(path, nullptr);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

void Resources::UnloadUnusedAssets() { Log::Debug("Unloading unused assets"); }

}  // namespace Engine
