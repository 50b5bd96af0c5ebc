#pragma once
// Dresses the level's doll in the template's starting look before the first step: the make-up layers, the eye
// pictures and the starting top, hair, shoes and jewellery, always from the regular item lists. A challenge level
// keeps the doll's own look. The step loader awaits it, before the limbs are posed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Glimmora {

class CustomizeHair;
class CustomizeTop;
class CustomizeShoe;
class CustomizeJewelry;
class EyeShadowOnly;
class EyeLashOnly;
class EyeBrowOnly;
class EyeBallOnly;
class LipPaintOnly;
class ItemList;
class LevelTemplate;

class SetClothes : public Engine::Component {
public:
    Engine::Ref<CustomizeHair> customizeHair;
    Engine::Ref<CustomizeTop> customizeTop;
    Engine::Ref<CustomizeShoe> customizeShoe;
    Engine::Ref<CustomizeJewelry> customizeJewelry;
    Engine::Ref<Engine::GameObject> dollEyeLeft;
    Engine::Ref<Engine::GameObject> dollEyeRight;
    Engine::Ref<EyeShadowOnly> eyeShadowScript;
    Engine::Ref<EyeLashOnly> eyeLashScript;
    Engine::Ref<EyeBrowOnly> eyeBrowScript;
    Engine::Ref<EyeBallOnly> eyeBallScript;  // takes no part in the starting look
    Engine::Ref<LipPaintOnly> lipPaintScript;
    Engine::Ref<LevelTemplate> levelData;    // copied from the data container when the setup runs
    Engine::Ref<ItemList> itemSpriteData;

    /// Puts on the starting look; finishes on a later frame.
    Engine::Routine SetClothesAtStart();

private:
    void SetMakeUp(const LevelTemplate& level);
    void SetEyes(const LevelTemplate& level);
    void SetOutfits(const LevelTemplate& level, const ItemList& sprites);
};

}  // namespace Glimmora
