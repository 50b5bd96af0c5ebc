#pragma once
// An entry of the level list: a level's name and its index.
#include <cstdint>
#include <string>
#include <utility>

namespace Glimmora {

struct Level {
    std::string name;
    int32_t index = 0;

    Level() = default;
    Level(std::string levelName, int32_t levelIndex) : name(std::move(levelName)), index(levelIndex) {}

    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Glimmora
