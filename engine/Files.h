#pragma once
// The app's persistent data folder and the files in it. Every name built from game data ("Doll_L3.png",
// "DollVisualData/3/Textures") is resolved inside the data folder; a name that would leave it (an absolute
// path elsewhere, a ".." step, a link that points outside) is refused with a log line and the call fails.
// Every call then acts below the data folder held open (DataFolder), so the folder's path swapped during a run
// cannot redirect it. Writes are atomic: a crash leaves the previous file or the new one. Reads refuse, without
// blocking, anything that is not a regular file (a FIFO, a device). A file written behind the frame (WriteLater)
// is read, tested, listed, replaced or deleted only once its write ended, so callers never see it half done.
#include "engine/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Static access to the current runtime's data folder.
class Files {
public:
    /// The data folder, as an absolute path.
    static std::filesystem::path PersistentDataPath();
    /// Where `name` lives inside the data folder, or none with a log line when it would leave it. An absolute
    /// name is accepted when it lies inside the data folder; "" is the folder itself.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    /// Where `name` lives inside `root`, or none with the reason in `refusal` (the rule behind Resolve, also
    /// used for the assets folder); `folderName` names `root` in the reason ("data folder").
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root, std::string_view name,
                                                              std::string_view folderName,
                                                              std::string* refusal = nullptr);

    /// The whole file, or none with a log line when it is missing or unreadable.
    static std::optional<std::string> Read(std::string_view name);
    /// Replaces the file atomically; its folder must exist (the data folder itself is created). False with a
    /// log line on failure, leaving any previous file as it was.
    static bool Write(std::string_view name, std::string_view bytes);
    /// Replaces the file atomically behind the frame: `produce` makes its bytes on the engine's writer from an
    /// immutable snapshot it holds, and must touch nothing else. False with a log line when the name is refused
    /// or the data folder cannot be opened; a write that fails later is logged then (WriteBehind).
    static bool WriteLater(std::string_view name, std::function<std::string()> produce);
    /// True while a write of `name` handed by WriteLater has not ended.
    static bool IsWritePending(std::string_view name);
    /// True when `name` is a file inside the data folder.
    static bool FileExists(std::string_view name);
    /// The stamp of the file `name` inside the data folder; none when it is no file there (as FileExists).
    static std::optional<FileStamp> Stamp(std::string_view name);
    /// The stamps of many names at once, as Stamp gives each. The bare ones (a file directly in the data folder)
    /// take one read of the folder's entries and a look only at the names found there.
    static std::vector<std::optional<FileStamp>> Stamps(const std::vector<std::string>& names);
    /// The stamp the latest write behind the frame (WriteLater) of `name` left its file with, once it landed;
    /// none while it is on its way, or after it failed. Whether the file still is so, Stamp tells.
    static std::optional<FileStamp> LandedStamp(std::string_view name);
    /// True when `name` is a folder inside the data folder.
    static bool DirectoryExists(std::string_view name);
    /// Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(std::string_view name);
    /// Deletes a folder: an empty one, or with everything in it when `recursive`; true when it is gone
    /// afterwards. The data folder itself is never deleted this way.
    static bool DeleteDirectory(std::string_view name, bool recursive = false);
    /// Deletes a file; true when it is gone afterwards.
    static bool DeleteFile(std::string_view name);
    /// Names of the files directly in `folder`, in natural order; empty when there is no such folder. Links
    /// that lead outside the data folder are left out.
    static std::vector<std::string> ListFiles(std::string_view folder);
    /// Names of the folders directly in `folder`, in natural order.
    static std::vector<std::string> ListDirectories(std::string_view folder);
};

}  // namespace Engine
