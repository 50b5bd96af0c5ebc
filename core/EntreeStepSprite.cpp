/*
 * Maps a step kind to its marker icon, testing for repairs first and then going through the
 * remaining kinds one by one.
 */
#include "core/EntreeStepSprite.h"

namespace Glimmora {

bool EntreeStepSprite::IsRepair(DataEnums::EntreeTypes kind) {
    // Kinds are compared as numbers over two inclusive ranges, so the result depends on the enum's
    // order: a value inserted inside either range counts as a repair.
    const int value = static_cast<int>(kind);
    return (value >= static_cast<int>(DataEnums::EntreeTypes::FixHead) &&
            value <= static_cast<int>(DataEnums::EntreeTypes::FixRightLeg)) ||
           (value >= static_cast<int>(DataEnums::EntreeTypes::FixRightUpperArm) &&
            value <= static_cast<int>(DataEnums::EntreeTypes::FixLeftLowerLeg));
}

std::optional<Engine::Sprite*> EntreeStepSprite::IconOf(DataEnums::EntreeTypes kind) const {
    using E = DataEnums::EntreeTypes;
    if (IsRepair(kind)) return FixDoll();
    switch (kind) {
        case E::MessyHair: return MessyHair();
        case E::MessyFace: return MessyFace();
        case E::DirtyBody: return DirtyBody();
        case E::DirtyDress: return DirtyDress();
        case E::BodyPaint: return BodyPaint();
        case E::HairDye: return HairDye();
        case E::NewMakeup: return NewMakeup();
        case E::CombHair: return CombHair();
        case E::EyeShadowOnly: return EyeShadowOnly();
        case E::EyeLashOnly: return EyeLashOnly();
        case E::EyeBrowOnly: return EyeBrowOnly();
        case E::EyeBallOnly: return EyeBallOnly();
        case E::LipPaintOnly: return LipPaintOnly();
        case E::FakeEyelashOnly: return FakeEyelashOnly();
        // Differs from a null icon: here the kind has no entry, while a case above can return a
        // present but null sprite.
        default: return std::nullopt;
    }
}

}  // namespace Glimmora
