#include "engine/Assets.h"

#include "engine/NaturalOrder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

AssetDatabase::AssetDatabase(Runtime& owner) : runtime(owner) {}

std::optional<Json> AssetDatabase::ReadJson(std::string_view path) const {
    std::filesystem::path file = runtime.AssetsDirectory() / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning(fmt::format("Asset '{}' not found", path));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("Asset '{}' is malformed: {}", path, e.what()));
        return std::nullopt;
    }
}

std::vector<std::string> AssetDatabase::ListFolder(std::string_view folder) const {
    std::vector<std::string> paths;
    std::filesystem::path root = runtime.AssetsDirectory();
    std::filesystem::path dir = root / std::string(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return paths;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), root, ec);
        std::string text = relative.replace_extension().generic_string();
        paths.push_back(text);
    }
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return paths;
}

void Resources::UnloadUnusedAssets() { Log::Debug("Unloading unused assets"); }

}  // namespace Engine
