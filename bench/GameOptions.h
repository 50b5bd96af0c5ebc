#pragma once
// The game as the benchmarks run it: a fixed step, a fixed seed and date, and a fresh data folder of its own.
#include "app/GameApp.h"

#include <filesystem>
#include <string>

namespace GlimmoraBench {

/// Options for a benchmark's game on an emptied folder `folderName` in the temporary directory.
inline Glimmora::GameOptions FreshGameOptions(const std::string& folderName) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Glimmora::GameOptions options;
    options.dataDirectory = dir;
    options.assetsDirectory = GLIMMORA_ASSETS_DIR;
    options.fixedStep = true;
    options.randomSeed = 1;
    options.startDate = Engine::DateTime{2026, 3, 14, 9, 0, 0};
    return options;
}

}  // namespace GlimmoraBench
