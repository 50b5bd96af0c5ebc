/*
 * A material picked by index gives its _BaseColor to currentColor and to both paint brushes; Awake
 * applies entry 0 so that painting starts with a listed colour.
 */
#include "minigames/SelectSpray.h"

#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PaintSphere.h"

#include <fmt/format.h>

namespace Glimmora {

void SelectSpray::Awake() {
    if (!colorMatList.empty()) ChangeColor(0);
}

void SelectSpray::ChangeColor(int colorIndex) {
    const Engine::Material* material =
        colorIndex >= 0 && colorIndex < static_cast<int>(colorMatList.size()) ? colorMatList[colorIndex].Get() : nullptr;
    // An index out of range and an empty entry both arrive here as null, and the previous colour
    // stays in use.
    if (!material) {
        Engine::Log::Warning(fmt::format("SelectSpray: no colour {} in colorMatList", colorIndex));
        return;
    }
    currentColor = material->GetColor("_BaseColor");
    for (Engine::PaintSphere* brush : {paintScript.Get(), backPaintScript.Get()})
        if (brush) brush->color = currentColor;
}

}  // namespace Glimmora
