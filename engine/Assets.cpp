#include "engine/Assets.h"

#include <algorithm>
#include <cctype>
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

namespace {
// "Level 2" sorts before "Level 10".
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i;
            size_t ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string na = a.substr(i, ei - i);
            std::string nb = b.substr(j, ej - j);
            na.erase(0, std::min(na.find_first_not_of('0'), na.size() - 1));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size() - 1));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}
}  // namespace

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
    std::sort(paths.begin(), paths.end(), NaturalLess);
    return paths;
}

void Resources::UnloadUnusedAssets() { Log::Debug("Unloading unused assets"); }

}  // namespace Engine
