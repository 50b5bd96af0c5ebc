#include "engine/Assets.h"

#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/NaturalOrder.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace Engine {

namespace {
constexpr std::string_view kFolderName = "assets folder";
}  // namespace

AssetDatabase::AssetDatabase(Runtime& owner) : runtime(owner) {}

std::optional<fs::path> AssetDatabase::Locate(std::string_view path, std::string* refusal) const {
    const std::string file = std::string(path) + ".json";
    const std::string_view whole(file);
    const size_t slash = whole.find_last_of('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : whole.substr(0, slash);
    const std::string_view name = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
    // The name ends in ".json", so it is no step up or aside: in a folder already found inside, the file stays
    // inside unless it is a link itself. Anything else takes the full check, which also gives the refusal.
    if (whole.find('\0') == std::string_view::npos) {
        auto it = folders.find(folder);
        if (it == folders.end()) {
            std::optional<fs::path> resolved = Files::ResolveInside(runtime.AssetsDirectory(), folder, kFolderName);
            it = folders.emplace(std::string(folder), std::move(resolved)).first;
        }
        if (it->second) {
            fs::path candidate = *it->second / std::string(name);
            std::error_code ec;
            if (!fs::is_symlink(fs::symlink_status(candidate, ec))) return candidate;
        }
    }
    return Files::ResolveInside(runtime.AssetsDirectory(), file, kFolderName, refusal);
}

std::optional<Json> AssetDatabase::ReadJson(std::string_view path) const {
    std::string refusal;
    std::optional<fs::path> file = Locate(path, &refusal);
    if (!file) {
        Log::Warning(fmt::format("Asset '{}' refused: {}", path, refusal));
        return std::nullopt;
    }
    FileRead read = ReadWholeFile(*file);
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
