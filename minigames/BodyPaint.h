#pragma once
// The body-paint step: the player picks a colour (locked colours are bought or unlocked by a video), drags the
// spray can and holds to spray the doll's skin. It measures no progress; a control of the scene ends it
// (`BodySparkle`).
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class GameObject;
class Material;
class PaintHitBetween;
class PaintSphere;
class ParticleSystem;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class Client;
class Indicator;
class ItemList;
class SprayControl;

class BodyPaint : public Step {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    std::vector<Engine::Ref<Engine::Material>> colorMatList;  // one per colour, index-aligned with the shop's
    Engine::Ref<SprayControl> sprayScript;
    Engine::Ref<Engine::PaintSphere> paintScript;
    Engine::Ref<Engine::PaintSphere> backPaintScript;
    Engine::Ref<Engine::GameObject> sprayCan;      // its renderer's material is the can label
    Engine::Ref<Engine::GameObject> bodyPaintUI;   // carries the colour row (PopulateGroupUI, ConvertToRV)
    Engine::Ref<Engine::PaintHitBetween> undoPaintTool;
    Engine::Ref<Engine::ParticleSystem> sprayParticleSystem;
    Engine::Ref<Engine::GameObject> directionalLight;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::GameObject> goalParent;
    Engine::Ref<Engine::UI::Image> goalSprite;
    Engine::Ref<Engine::GameObject> checkmark;
    Engine::Ref<Indicator> indicator;

    Engine::Color currentColor = Engine::Color::White();
    int currentColorIndex = 0;
    bool isGoal = false;
    bool goalDone = false;
    Engine::Ref<Client> client;
    Engine::Ref<ItemList> itemSpriteData;

    int CurrentColorIndex() const { return currentColorIndex; }

    void Awake() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// A colour cell was chosen.
    void ChangeColor(int colorIndex);
    /// The can moved for the first time since the last colour change.
    void StartPaint();
    /// A press on the scene: with a client's colour wish, the wish is met when its colour is the one in use.
    void RegisterColorUsed();
    /// Fires the undo stroke once.
    void UndoPaint();
    /// Ends the step.
    void BodySparkle();
    bool CheckIndexMatch(int index) const { return index == currentColorIndex; }

private:
    bool ColorLocked(int colorIndex) const;
    void UnlockInUI(int colorIndex);
    void ApplyColor(const Engine::Color& color);
    void UseColor(int colorIndex);

    Engine::Ref<Engine::Material> canLabel;
    Engine::Ref<Engine::Material> sprayMaterial;
};

}  // namespace Glimmora
