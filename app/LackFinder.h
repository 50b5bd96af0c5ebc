#pragma once
// What a make-up layer's picture still lacks inside its mask, for the scripted player's make-up playbooks: the
// share covered and one lacking texel chosen by turns. Read every frame, so the mask's texels are listed once
// and the lacking ones again only after the picture changed.
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Glimmora {

/// Share of the mask's texels that the picture covers, and one it still lacks.
struct Lack {
    float covered = 0.0f;
    std::optional<Engine::Vector2> uv;
};

class LackFinder {
public:
    /// `picture` against `mask` (texels with alpha from 128 count; a picture's texel with alpha under 60 lacks);
    /// nothing when either is missing or their sizes differ. `turn` picks the lacking texel.
    Lack Find(const Engine::Texture2D* picture, const Engine::Texture2D* mask, int turn);

private:
    /// What a list was made from: the picture's identity, its store and its version.
    struct Source {
        Engine::ObjectId id;
        const void* store = nullptr;
        uint64_t version = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };
    static Source SourceOf(const Engine::Texture2D& picture);
    void ListInside(const Engine::Texture2D& mask);
    void ListMissing(const Engine::Texture2D& picture);

    Source maskSource;
    Source pictureSource;
    std::vector<uint32_t> inside;   // the mask's texels, in order
    std::vector<uint32_t> missing;  // those the picture lacks, in order
};

}  // namespace Glimmora
