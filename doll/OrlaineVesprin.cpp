/*
 * The first Awake advances a shared static choice and raises a static flag that stops the others,
 * and Start then puts the chosen portrait on the icons.
 */
#include "doll/OrlaineVesprin.h"

#include "engine/Sprite.h"
#include "engine/UIImage.h"

namespace Glimmora {

void OrlaineVesprin::Awake() {
    if (hasAwaken) return;
    hasAwaken = true;
    // From VesprinCadwyr, (1 + 1) % 2 gives 0, OrlaineTessary.
    character = static_cast<Character>((static_cast<int>(character) + 1) % count);
}

void OrlaineVesprin::Start() {
    const auto index = static_cast<size_t>(character);
    // A list too short for the index gives null, which clears the icons' sprite.
    Engine::Sprite* portrait = index < characterSprites.size() ? characterSprites[index].Get() : nullptr;
    for (const auto& entry : icons)
        if (Engine::UI::Image* icon = entry.Get()) icon->sprite = portrait;
}

void OrlaineVesprin::OnValidate() {
    if (characterSprites.size() != static_cast<size_t>(count)) characterSprites.resize(static_cast<size_t>(count));
}

}  // namespace Glimmora
