/*
 * Gives the shared step its hair settings and lays a starting colour on the hair at creation. Only
 * the base colour is copied, from the chosen colour material to the current model's own one.
 */
#include "doll/CustomizeHair.h"

#include "core/ParticleController.h"
#include "core/Shown.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

namespace Glimmora {

namespace {
constexpr const char* kColorProperty = "_BaseColor";
}

CustomizeHair::CustomizeHair()
    : CustomizeStep({DataEnums::CustomizeTypes::Hair, RVType::Hair, "RegularHair", "FantasyHair", true,
                     DataEnums::ClientOrderType::Hair, &ParticleController::hairPosition}) {}

void CustomizeHair::Awake() {
    // The base goes first because it fills in currentHairModel when none is set, and the renderer
    // below is looked up on that model.
    CustomizeStep::Awake();
    // An index outside the list, or an empty list, leaves the hair's colour alone.
    if (startColorMaterialIndex < 0 || startColorMaterialIndex >= static_cast<int32_t>(hairColorMaterials.size()))
        return;
    currentHairColor = hairColorMaterials[static_cast<size_t>(startColorMaterialIndex)];
    const Engine::Material* color = currentHairColor.Get();
    Engine::GameObject* hair = currentHairModel.Get();
    Engine::Renderer* renderer = hair ? hair->GetComponent<Engine::Renderer>() : nullptr;
    if (!color || !renderer || !color->HasProperty(kColorProperty)) return;
    // The hair's own copy: the shared material stays as authored for every other doll.
    if (Engine::Material* own = renderer->GetMaterial(); own && own->HasProperty(kColorProperty))
        own->SetColor(kColorProperty, color->GetColor(kColorProperty));
}

void CustomizeHair::OnStepStart() {
    CustomizeStep::OnStepStart();
    Show(pointColorTutorial, false);
}

}  // namespace Glimmora
