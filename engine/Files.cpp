#include "engine/Files.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/NaturalOrder.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr std::string_view kFolderName = "data folder";

fs::path Root() { return fs::absolute(Runtime::Current().DataDirectory()).lexically_normal(); }

/// `inner` is `outer` or below it, compared component by component.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto in = inner.begin();
    for (auto out = outer.begin(); out != outer.end(); ++out, ++in) {
        if (out->empty()) continue;  // the empty last component of a trailing separator
        if (in == inner.end() || *in != *out) return false;
    }
    return true;
}

fs::path WithoutTrailingSeparator(fs::path path) {
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return path;
}

std::vector<std::string> List(std::string_view folder, bool directories) {
    std::vector<std::string> names;
    std::optional<fs::path> dir = Files::Resolve(folder);
    if (!dir) return names;
    std::error_code ec;
    const fs::path root = Root();
    for (auto it = fs::directory_iterator(*dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A link that leads outside is not listed: every listed name can be used.
        std::error_code typeError;
        if (it->is_symlink(typeError) && !Files::ResolveInside(root, it->path().string(), kFolderName)) continue;
        bool isDirectory = it->is_directory(typeError);
        bool isFile = it->is_regular_file(typeError);
        if (directories ? isDirectory : isFile) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names;
}

}  // namespace

fs::path Files::PersistentDataPath() { return WithoutTrailingSeparator(Root()); }

std::optional<fs::path> Files::ResolveInside(const fs::path& rootPath, std::string_view name,
                                             std::string_view folderName, std::string* refusal) {
    auto refuse = [&](std::string why) -> std::optional<fs::path> {
        if (refusal) *refusal = std::move(why);
        return std::nullopt;
    };
    if (name.find('\0') != std::string_view::npos) return refuse("it contains a NUL character");
    const fs::path root = WithoutTrailingSeparator(fs::absolute(rootPath).lexically_normal());
    fs::path relative(name);
    if (relative.has_root_path()) {
        fs::path normal = relative.lexically_normal();
        if (!IsWithin(normal, root)) return refuse(fmt::format("it is an absolute path outside the {}", folderName));
        relative = normal.lexically_relative(root);
    }
    // Any ".." is refused rather than folded: through a link, "a/.." is not where it looks.
    for (const fs::path& part : relative)
        if (part == "..") return refuse("it steps out with \"..\"");
    fs::path full = WithoutTrailingSeparator((root / relative).lexically_normal());
    // Links are followed as the system will follow them; what they reach must still be inside.
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) realRoot = root;
    fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) return refuse("it cannot be resolved");
    if (!IsWithin(realFull, realRoot)) return refuse(fmt::format("a link leads outside the {}", folderName));
    return full;
}

std::optional<fs::path> Files::Resolve(std::string_view name) {
    std::string refusal;
    std::optional<fs::path> path = ResolveInside(Root(), name, kFolderName, &refusal);
    if (!path) Log::Warning(fmt::format("Refused the path '{}': {}", name, refusal));
    return path;
}

std::optional<std::string> Files::Read(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    if (!path) return std::nullopt;
    FileRead read = ReadWholeFile(*path);
    if (read.status == FileRead::Status::Ok) return std::move(read.bytes);
    Log::Warning(fmt::format("Could not read '{}': {}", name,
                             read.status == FileRead::Status::Missing ? "no such file" : read.error));
    return std::nullopt;
}

bool Files::Write(std::string_view name, std::string_view bytes) {
    std::optional<fs::path> path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(Root(), ec);
    std::string error;
    if (WriteFileAtomically(*path, bytes, &error)) return true;
    Log::Warning(fmt::format("Could not write '{}': {}", name, error));
    return false;
}

bool Files::FileExists(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool Files::DirectoryExists(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool Files::CreateDirectory(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    std::error_code typeError;
    if (fs::is_directory(*path, typeError)) return true;
    Log::Warning(fmt::format("Could not create the folder '{}': {}", name, ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Files::DeleteDirectory(std::string_view name, bool recursive) {
    std::optional<fs::path> path = Resolve(name);
    if (!path) return false;
    if (*path == PersistentDataPath()) {
        Log::Warning(fmt::format("Refused the path '{}': the data folder itself is not deleted", name));
        return false;
    }
    std::error_code ec;
    fs::file_status status = fs::symlink_status(*path, ec);
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) {
        Log::Warning(fmt::format("Could not delete the folder '{}': it is not a folder", name));
        return false;
    }
    if (recursive) {
        fs::remove_all(*path, ec);
    } else {
        fs::remove(*path, ec);
    }
    if (!ec) return true;
    Log::Warning(fmt::format("Could not delete the folder '{}': {}", name, ec.message()));
    return false;
}

bool Files::DeleteFile(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(*path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        Log::Warning(fmt::format("Could not delete the file '{}': it is a folder", name));
        return false;
    }
    if (fs::remove(*path, ec)) return true;
    Log::Warning(fmt::format("Could not delete the file '{}': {}", name, ec.message()));
    return false;
}

std::vector<std::string> Files::ListFiles(std::string_view folder) { return List(folder, false); }

std::vector<std::string> Files::ListDirectories(std::string_view folder) { return List(folder, true); }

}  // namespace Engine
