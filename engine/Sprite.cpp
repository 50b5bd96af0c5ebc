/*
 * Reads and writes a sprite's name and look as JSON under the same keys both ways; the texture is
 * not part of it.
 */
#include "engine/Sprite.h"

namespace Engine {

// A missing key keeps the sprite's current value, so a partial object changes just what it names.
void from_json(const Json& j, Sprite& s) {
    if (!j.is_object()) throw std::invalid_argument("a sprite is an object");
    if (auto it = j.find("name"); it != j.end()) s.SetName(it->get<std::string>());
    if (auto it = j.find("size"); it != j.end()) it->get_to(s.size);
    if (auto it = j.find("pivot"); it != j.end()) it->get_to(s.pivot);
    if (auto it = j.find("tint"); it != j.end()) from_json(*it, s.tint);
    if (auto it = j.find("pattern"); it != j.end()) it->get_to(s.pattern);
}

void to_json(Json& j, const Sprite& s) {
    j = Json::object();
    j["name"] = s.GetName();
    j["size"] = s.size;
    j["pivot"] = s.pivot;
    to_json(j["tint"], s.tint);
    j["pattern"] = s.pattern;
}

}  // namespace Engine
