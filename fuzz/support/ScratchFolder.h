#pragma once
// A folder of one fuzzing process for the files a target writes each run: in memory where the system offers it
// (fsync there costs nothing, so runs stay fast), removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace FuzzSupport {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name) {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        root = base / (std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root, ec);
        std::filesystem::create_directories(root);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }

    /// Empties `folder` (inside this one) so a run sees nothing the previous run left.
    void Clear(const std::filesystem::path& folder) const {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
    }

    /// Writes `bytes` as they are: the input is the file, not something the game would write.
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root;
};

}  // namespace FuzzSupport
