#include "engine/Files.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/FileDescriptor.h"
#include "engine/Log.h"
#include "engine/NaturalOrder.h"
#include "engine/Runtime.h"
#include "engine/WriteBehind.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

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

/// Whether no step down from `root` along `relative` (no "..") is a link, up to the first step that is not there
/// or is no folder: what such a path names lies where it reads, inside `root`, so resolving every link of it
/// (a stat and a link read per component, for the root and again for the path) would only say so. False when a
/// step is a link or cannot be looked at.
bool NoLinkBelow(const fs::path& root, const fs::path& relative) {
    fs::path at = root;
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") continue;
        at /= part;
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
        if (S_ISLNK(info.st_mode)) return false;
    }
    return true;
}

fs::path WithoutTrailingSeparator(fs::path path) {
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    return path;
}

/// A name checked by Resolve, as it is reached below the open data folder.
struct Target {
    std::shared_ptr<const FolderHandle> folder;  // null when the data folder is missing (and not created)
    fs::path relative;                           // "." for the folder itself
    int folderError = 0;                         // why `folder` is null
    std::string folderReason;

    int Fd() const { return folder->Fd(); }
    const char* Name() const { return relative.c_str(); }
    /// The folder is missing, or is no folder: nothing below it exists.
    bool NothingThere() const { return !folder && (folderError == ENOENT || folderError == ENOTDIR); }
};

/// Resolves `name` and opens the data folder (creating it when `create`); none when the name was refused.
std::optional<Target> Reach(std::string_view name, bool create) {
    std::optional<fs::path> path = Files::Resolve(name);
    if (!path) return std::nullopt;
    Target target;
    target.relative = path->lexically_relative(Files::PersistentDataPath());
    if (target.relative.empty()) target.relative = ".";
    target.folder = Runtime::Current().Service<DataFolder>().Handle(create, &target.folderReason, &target.folderError);
    return target;
}

/// A name of one component, other than "." and "..": what it names lies directly in the folder, unless a link.
bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

/// Lets the writes behind the frame of `target` (or, with `below`, of anything inside it) end first.
void AwaitWrites(const Target& target, bool below = false) {
    if (WriteBehind* writes = Runtime::Current().FindService<WriteBehind>(); writes && writes->PendingCount() > 0)
        writes->WaitFor(target.relative, below);
}

/// What kind of thing `name` is below `folderFd`; 0 when nothing is there.
mode_t KindAt(int folderFd, const char* name, bool followLinks) {
    struct stat info {};
    if (::fstatat(folderFd, name, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return info.st_mode & S_IFMT;
}

std::string SystemReason() { return std::strerror(errno); }

/// Deletes the folder `name` below `parentFd` with everything in it; links are removed, never followed.
bool RemoveTree(int parentFd, const char* name, std::string& reason) {
    FileDescriptor dirFd(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd.IsOpen()) {
        reason = SystemReason();
        return false;
    }
    std::vector<std::string> entries;
    {
        DIR* dir = ::fdopendir(::dup(dirFd.Get()));
        if (!dir) {
            reason = SystemReason();
            return false;
        }
        while (const dirent* entry = ::readdir(dir)) {
            std::string_view entryName = entry->d_name;
            if (entryName != "." && entryName != "..") entries.emplace_back(entryName);
        }
        ::closedir(dir);
    }
    for (const std::string& entry : entries) {
        bool removed = KindAt(dirFd.Get(), entry.c_str(), false) == S_IFDIR
                           ? RemoveTree(dirFd.Get(), entry.c_str(), reason)
                           : ::unlinkat(dirFd.Get(), entry.c_str(), 0) == 0 || errno == ENOENT;
        if (!removed) {
            if (reason.empty()) reason = SystemReason();
            return false;
        }
    }
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    reason = SystemReason();
    return false;
}

std::vector<std::string> List(std::string_view folder, bool directories) {
    std::vector<std::string> names;
    std::optional<Target> target = Reach(folder, false);
    if (!target || !target->folder) return names;
    AwaitWrites(*target, true);
    // Links inside the data folder were checked by Resolve: the folder is reached as the system reaches it.
    int listFd = ::openat(target->Fd(), target->Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return names;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    const fs::path root = Root();
    const fs::path listed = root / target->relative;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        mode_t kind = KindAt(::dirfd(dir), entry->d_name, false);
        // A link that leads outside is not listed: every listed name can be used.
        if (kind == S_IFLNK) {
            if (!Files::ResolveInside(root, (listed / name).string(), kFolderName)) continue;
            kind = KindAt(::dirfd(dir), entry->d_name, true);
        }
        if (kind == (directories ? S_IFDIR : S_IFREG)) names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names;
}

}  // namespace

fs::path Files::PersistentDataPath() { return WithoutTrailingSeparator(Root()); }

namespace {

/// Where `name` reads inside `root`, from the text alone: no link is looked at. Null (with `refusal`) for a name
/// that leaves `root` as it reads.
std::optional<fs::path> LexicallyInside(const fs::path& root, std::string_view name, std::string_view folderName,
                                        std::string* refusal) {
    auto refuse = [&](std::string why) -> std::optional<fs::path> {
        if (refusal) *refusal = std::move(why);
        return std::nullopt;
    };
    if (name.find('\0') != std::string_view::npos) return refuse("it contains a NUL character");
    fs::path relative(name);
    if (relative.has_root_path()) {
        fs::path normal = relative.lexically_normal();
        if (!IsWithin(normal, root)) return refuse(fmt::format("it is an absolute path outside the {}", folderName));
        relative = normal.lexically_relative(root);
    }
    // Any ".." is refused rather than folded: through a link, "a/.." is not where it looks.
    for (const fs::path& part : relative)
        if (part == "..") return refuse("it steps out with \"..\"");
    return WithoutTrailingSeparator((root / relative).lexically_normal());
}

/// A name of plain steps down ("a/b.png"): relative, no empty step, no "." or "..", no NUL. Normalized inside the
/// folder it reads as it is written, so the name a write was queued under is the name itself.
bool IsPlainRelative(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    size_t from = 0;
    for (;;) {
        const size_t slash = name.find('/', from);
        const std::string_view step = name.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        if (step.empty() || step == "." || step == "..") return false;
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

/// The name a write behind the frame of `name` was queued under, below the data folder. What is queued is known
/// by that name: the disk need not be asked.
std::optional<fs::path> WrittenName(std::string_view name) {
    if (IsPlainRelative(name)) return fs::path(name);
    const fs::path root = WithoutTrailingSeparator(Root());
    const std::optional<fs::path> full = LexicallyInside(root, name, kFolderName, nullptr);
    if (!full) return std::nullopt;
    return full->lexically_relative(root);
}

}  // namespace

std::optional<fs::path> Files::ResolveInside(const fs::path& rootPath, std::string_view name,
                                             std::string_view folderName, std::string* refusal) {
    const fs::path root = WithoutTrailingSeparator(fs::absolute(rootPath).lexically_normal());
    std::optional<fs::path> full = LexicallyInside(root, name, folderName, refusal);
    if (!full) return std::nullopt;
    if (NoLinkBelow(root, full->lexically_relative(root))) return full;
    // Links are followed as the system will follow them; what they reach must still be inside.
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) realRoot = root;
    fs::path realFull = fs::weakly_canonical(*full, ec);
    if (ec) {
        if (refusal) *refusal = "it cannot be resolved";
        return std::nullopt;
    }
    if (!IsWithin(realFull, realRoot)) {
        if (refusal) *refusal = fmt::format("a link leads outside the {}", folderName);
        return std::nullopt;
    }
    return full;
}

std::optional<fs::path> Files::Resolve(std::string_view name) {
    std::string refusal;
    std::optional<fs::path> path = ResolveInside(Root(), name, kFolderName, &refusal);
    if (!path) Log::Warning(fmt::format("Refused the path '{}': {}", name, refusal));
    return path;
}

std::optional<std::string> Files::Read(std::string_view name) {
    std::optional<Target> target = Reach(name, false);
    if (!target) return std::nullopt;
    AwaitWrites(*target);
    FileRead read;
    if (target->folder) {
        read = ReadWholeFileAt(target->Fd(), target->relative, Links::Follow);
    } else if (target->NothingThere()) {
        read.status = FileRead::Status::Missing;
    } else {
        read.error = target->folderReason;
    }
    if (read.status == FileRead::Status::Ok) return std::move(read.bytes);
    Log::Warning(fmt::format("Could not read '{}': {}", name,
                             read.status == FileRead::Status::Missing ? "no such file" : read.error));
    return std::nullopt;
}

bool Files::Write(std::string_view name, std::string_view bytes) {
    std::optional<Target> target = Reach(name, true);
    if (!target) return false;
    AwaitWrites(*target);  // else the earlier write would land over this one
    std::string error = target->folderReason;
    if (target->folder && WriteFileAtomicallyAt(target->Fd(), target->relative, bytes, &error)) return true;
    Log::Warning(fmt::format("Could not write '{}': {}", name, error));
    return false;
}

bool Files::WriteLater(std::string_view name, std::function<std::string()> produce) {
    std::optional<Target> target = Reach(name, true);
    if (!target) return false;
    if (!target->folder) {
        Log::Warning(fmt::format("Could not write '{}': {}", name, target->folderReason));
        return false;
    }
    Runtime::Current().Service<WriteBehind>().Hand(target->folder, target->relative, std::string(name),
                                                   std::move(produce));
    return true;
}

bool Files::IsWritePending(std::string_view name) {
    const WriteBehind* writes = Runtime::Current().FindService<WriteBehind>();
    if (!writes || writes->PendingCount() == 0) return false;
    // Readers ask for many files while a few are written: most are told apart by their last name, unresolved.
    const fs::path leaf = IsPlainRelative(name) ? fs::path(name.substr(name.find_last_of('/') + 1))
                                                : WithoutTrailingSeparator(fs::path(name).lexically_normal()).filename();
    if (!writes->MayBePending(leaf)) return false;
    const std::optional<fs::path> relative = WrittenName(name);
    return relative && writes->IsPending(*relative);
}

bool Files::FileExists(std::string_view name) {
    std::optional<Target> target = Reach(name, false);
    if (!target || !target->folder) return false;
    AwaitWrites(*target);
    return KindAt(target->Fd(), target->Name(), true) == S_IFREG;
}

std::optional<FileStamp> Files::LandedStamp(std::string_view name) {
    const WriteBehind* writes = Runtime::Current().FindService<WriteBehind>();
    if (!writes) return std::nullopt;
    const std::optional<fs::path> relative = WrittenName(name);
    if (!relative || writes->IsPending(*relative)) return std::nullopt;
    return writes->Landed(*relative);
}

std::optional<FileStamp> Files::Stamp(std::string_view name) {
    // A bare file name cannot lead out of the folder as it reads; only a link there could. Anything but a link is
    // stamped as it lies, without resolving the path first (the gallery asks after each of its cells).
    if (IsBareName(name)) {
        Target bare;
        bare.relative = fs::path(name);
        bare.folder = Runtime::Current().Service<DataFolder>().Handle(false, &bare.folderReason, &bare.folderError);
        if (!bare.folder) return std::nullopt;
        AwaitWrites(bare);
        FileLook look = LookAt(bare.Fd(), bare.Name());
        if (!look.link) return look.stamp;
    }
    std::optional<Target> target = Reach(name, false);
    if (!target || !target->folder) return std::nullopt;
    AwaitWrites(*target);
    return StampAt(target->Fd(), target->Name(), Links::Follow);
}

namespace {

/// The names of the entries directly below `folderFd`, sorted; none when the folder cannot be read.
std::optional<std::vector<std::string>> EntryNames(int folderFd) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return std::nullopt;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::optional<FileStamp>> Files::Stamps(const std::vector<std::string>& names) {
    std::vector<std::optional<FileStamp>> stamps(names.size());
    Target bare;
    bare.folder = Runtime::Current().Service<DataFolder>().Handle(false, &bare.folderReason, &bare.folderError);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!IsBareName(names[i])) {
            stamps[i] = Stamp(names[i]);
        } else if (bare.folder) {
            bare.relative = fs::path(names[i]);
            AwaitWrites(bare);
        }
    }
    if (!bare.folder) return stamps;
    // Read after the writes on their way ended, so a file one of them made is among the entries.
    const std::optional<std::vector<std::string>> present = EntryNames(bare.Fd());
    for (size_t i = 0; i < names.size(); ++i) {
        if (!IsBareName(names[i])) continue;
        if (present && !std::binary_search(present->begin(), present->end(), names[i])) continue;
        const FileLook look = LookAt(bare.Fd(), names[i]);
        stamps[i] = look.link ? Stamp(names[i]) : look.stamp;
    }
    return stamps;
}

bool Files::DirectoryExists(std::string_view name) {
    std::optional<Target> target = Reach(name, false);
    return target && target->folder && KindAt(target->Fd(), target->Name(), true) == S_IFDIR;
}

bool Files::CreateDirectory(std::string_view name) {
    std::optional<Target> target = Reach(name, true);
    if (!target) return false;
    auto fail = [&](const std::string& why) {
        Log::Warning(fmt::format("Could not create the folder '{}': {}", name, why));
        return false;
    };
    if (!target->folder) return fail(target->folderReason);
    // One step at a time below the open folder, each made if missing.
    FileDescriptor current(::dup(target->Fd()));
    for (const fs::path& part : target->relative) {
        if (part == "." || part.empty()) continue;
        if (::mkdirat(current.Get(), part.c_str(), 0755) != 0 && errno != EEXIST) return fail(SystemReason());
        int next = ::openat(current.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) return fail(errno == ENOTDIR ? "a file is in the way" : SystemReason());
        current.Reset(next);
    }
    return true;
}

bool Files::DeleteDirectory(std::string_view name, bool recursive) {
    std::optional<Target> target = Reach(name, false);
    if (!target) return false;
    if (target->relative == ".") {
        Log::Warning(fmt::format("Refused the path '{}': the data folder itself is not deleted", name));
        return false;
    }
    if (!target->folder) return true;
    AwaitWrites(*target, true);
    mode_t kind = KindAt(target->Fd(), target->Name(), false);
    if (kind == 0) return true;
    if (kind != S_IFDIR) {
        Log::Warning(fmt::format("Could not delete the folder '{}': it is not a folder", name));
        return false;
    }
    std::string reason;
    if (recursive) {
        if (RemoveTree(target->Fd(), target->Name(), reason)) return true;
    } else {
        if (::unlinkat(target->Fd(), target->Name(), AT_REMOVEDIR) == 0) return true;
        reason = SystemReason();
    }
    Log::Warning(fmt::format("Could not delete the folder '{}': {}", name, reason));
    return false;
}

bool Files::DeleteFile(std::string_view name) {
    std::optional<Target> target = Reach(name, false);
    if (!target) return false;
    if (!target->folder) return true;
    AwaitWrites(*target);
    mode_t kind = KindAt(target->Fd(), target->Name(), false);
    if (kind == 0) return true;
    if (kind == S_IFDIR) {
        Log::Warning(fmt::format("Could not delete the file '{}': it is a folder", name));
        return false;
    }
    if (::unlinkat(target->Fd(), target->Name(), 0) == 0 || errno == ENOENT) return true;
    Log::Warning(fmt::format("Could not delete the file '{}': {}", name, SystemReason()));
    return false;
}

std::vector<std::string> Files::ListFiles(std::string_view folder) { return List(folder, false); }

std::vector<std::string> Files::ListDirectories(std::string_view folder) { return List(folder, true); }

}  // namespace Engine
