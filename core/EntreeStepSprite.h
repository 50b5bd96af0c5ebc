#pragma once
// The icons of the step indicator row: one per repair or clean-up kind (every repair kind shares `fixDoll`), and
// one each for the customization, doll box and posing markers. A data asset.
#include "core/DataEnums.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

#include <optional>

namespace Glimmora {

struct StepIndicatorSpriteData {
    Engine::Ref<Engine::Sprite> iconSprite;
};
GLIMMORA_RECORD(StepIndicatorSpriteData, iconSprite)

class EntreeStepSprite : public Engine::DataAsset {
public:
    /// Where the game's icons live among the data assets.
    static constexpr const char* kPath = "Sprites/Step Icons/EntreeStepSprite";

    StepIndicatorSpriteData messyHair;
    StepIndicatorSpriteData messyFace;
    StepIndicatorSpriteData dirtyBody;
    StepIndicatorSpriteData dirtyDress;
    StepIndicatorSpriteData fixDoll;
    StepIndicatorSpriteData bodyPaint;
    StepIndicatorSpriteData hairDye;
    StepIndicatorSpriteData newMakeup;
    StepIndicatorSpriteData combHair;
    StepIndicatorSpriteData eyeShadowOnly;
    StepIndicatorSpriteData eyeLashOnly;
    StepIndicatorSpriteData eyeBrowOnly;
    StepIndicatorSpriteData eyeBallOnly;
    StepIndicatorSpriteData lipPaintOnly;
    StepIndicatorSpriteData fakeEyelashOnly;
    StepIndicatorSpriteData customizeStepIndicator;
    StepIndicatorSpriteData dollBoxStepIndicator;
    StepIndicatorSpriteData posingStepIndicator;

    Engine::Sprite* MessyHair() const { return messyHair.iconSprite.Get(); }
    Engine::Sprite* MessyFace() const { return messyFace.iconSprite.Get(); }
    Engine::Sprite* DirtyBody() const { return dirtyBody.iconSprite.Get(); }
    Engine::Sprite* DirtyDress() const { return dirtyDress.iconSprite.Get(); }
    Engine::Sprite* FixDoll() const { return fixDoll.iconSprite.Get(); }
    Engine::Sprite* BodyPaint() const { return bodyPaint.iconSprite.Get(); }
    Engine::Sprite* HairDye() const { return hairDye.iconSprite.Get(); }
    Engine::Sprite* NewMakeup() const { return newMakeup.iconSprite.Get(); }
    Engine::Sprite* CombHair() const { return combHair.iconSprite.Get(); }
    Engine::Sprite* EyeShadowOnly() const { return eyeShadowOnly.iconSprite.Get(); }
    Engine::Sprite* EyeLashOnly() const { return eyeLashOnly.iconSprite.Get(); }
    Engine::Sprite* EyeBrowOnly() const { return eyeBrowOnly.iconSprite.Get(); }
    Engine::Sprite* EyeBallOnly() const { return eyeBallOnly.iconSprite.Get(); }
    Engine::Sprite* LipPaintOnly() const { return lipPaintOnly.iconSprite.Get(); }
    Engine::Sprite* FakeEyelashOnly() const { return fakeEyelashOnly.iconSprite.Get(); }
    Engine::Sprite* CustomizeStepIndicator() const { return customizeStepIndicator.iconSprite.Get(); }
    Engine::Sprite* DollBoxStepIndicator() const { return dollBoxStepIndicator.iconSprite.Get(); }
    Engine::Sprite* PosingStepIndicator() const { return posingStepIndicator.iconSprite.Get(); }

    /// The icon of a repair or clean-up kind (null when the entry has none); none for a value outside the kinds.
    std::optional<Engine::Sprite*> IconOf(DataEnums::EntreeTypes kind) const;
    /// Whether `kind` repairs the head or a limb (all share one marker).
    static bool IsRepair(DataEnums::EntreeTypes kind);
};
GLIMMORA_RECORD(EntreeStepSprite, messyHair, messyFace, dirtyBody, dirtyDress, fixDoll, bodyPaint, hairDye, newMakeup,
                combHair, eyeShadowOnly, eyeLashOnly, eyeBrowOnly, eyeBallOnly, lipPaintOnly, fakeEyelashOnly,
                customizeStepIndicator, dollBoxStepIndicator, posingStepIndicator)

}  // namespace Glimmora
