/*
 * Reads a texture's description from JSON and turns it into a picture on first request. Get tries
 * the named file first and falls back to a generated pattern, then keeps the result so that later
 * calls return the same texture.
 */
#include "engine/TextureAsset.h"

#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace Engine {

namespace {

// Generated artwork stands in for small pictures; a side past this is a typing slip that would take gigabytes.
constexpr int kMaxGeneratedSide = 4096;
constexpr int kFallbackSide = 64;

}  // namespace

// Keys that are absent leave the asset's fields as they were. Sizes are not checked here but in
// GeneratedSide, when a pattern is needed.
void from_json(const Json& j, TextureAsset& asset) {
    if (!j.is_object()) throw std::invalid_argument("a texture asset is an object");
    if (auto it = j.find("name"); it != j.end()) asset.SetName(it->get<std::string>());
    if (auto it = j.find("width"); it != j.end()) it->get_to(asset.width);
    if (auto it = j.find("height"); it != j.end()) it->get_to(asset.height);
    if (auto it = j.find("tint"); it != j.end()) from_json(*it, asset.tint);
    if (auto it = j.find("pattern"); it != j.end()) it->get_to(asset.pattern);
    if (auto it = j.find("file"); it != j.end()) it->get_to(asset.file);
}

// Checks one side at a time, so 100 x 9000 becomes 100 x 64, with a warning naming the bad key.
int TextureAsset::GeneratedSide(const char* key, int value) const {
    if (value >= 1 && value <= kMaxGeneratedSide) return value;
    Log::Warning(fmt::format("Texture '{}': {} {} is outside 1..{}; {} is used", Path(), key, value,
                             kMaxGeneratedSide, kFallbackSide));
    return kFallbackSide;
}

Texture2D* TextureAsset::Get() {
    if (Texture2D* existing = texture.Get()) return existing;
    Texture2D* made = nullptr;
    if (!file.empty()) {
        std::string refusal;
        auto path = Files::ResolveInside(Runtime::Current().AssetsDirectory(), file, "assets folder", &refusal);
        FileRead read = path ? ReadWholeFile(*path) : FileRead{};
        if (read.status == FileRead::Status::Ok) {
            made = Runtime::Current().CreateOwned<Texture2D>(2, 2);
            std::vector<uint8_t> bytes(read.bytes.begin(), read.bytes.end());
            // A file that was read but cannot be decoded clears `made`, which leads to the pattern
            // below.
            if (!ImageConversion::LoadImage(made, bytes)) made = nullptr;
        } else {
            Log::Warning(fmt::format("Texture '{}': cannot read '{}'", Path(), file));
        }
    }
    // Width and height matter only here; a loaded file does not consult them.
    if (!made) made = Texture2D::CreatePattern(tint, pattern, GeneratedSide("width", width), GeneratedSide("height", height));
    made->SetName(GetName());
    texture = made;
    return made;
}

}  // namespace Engine
