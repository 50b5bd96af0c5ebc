#pragma once
// An outro scene after the next-button delay of IntroOutro2: the finished doll takes the place of the scene's
// placeholder figure and its animations, the win or loss is judged, the partner figure that suits the doll is
// shown, and the won or lost animation plays with the matching objects.
#include "core/IntroOutro2.h"
#include "core/StepGrade.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Glimmora {

class Outro2 : public IntroOutro2 {
public:
    enum class PartnerType : int32_t { Normal = 0, Gay = 1, Horror = 2, Squid = 3 };

    Engine::Ref<Engine::Transform> defaultDoll;  // the level's doll
    Engine::Ref<Engine::Transform> dollTarget;   // the placeholder: parent, place and turn of the doll
    Engine::Ref<Engine::Animator> dollAnimator;
    Engine::Ref<Engine::Animator> targetAnimator;  // its animations go to the doll
    PartnerType partnerType = PartnerType::Normal;
    std::vector<Engine::Ref<Engine::GameObject>> partnerObjects;  // in PartnerType order
    bool forceSquidGamePartner = false;
    float winLoseDelay = 2.0f;
    std::vector<Engine::Ref<Engine::GameObject>> winObjects;
    std::vector<Engine::Ref<Engine::GameObject>> loseObjects;
    bool winningDependsOnDollParts = false;  // judged by the doll's parts instead of the grades
    bool autoLose = false;                   // always a loss

    StepGradeStatus status = StepGradeStatus::Passed;  // the outcome, decided once per evaluation

    void OnStepStart() override;
    /// Decides `status` and the partner, and shows the partner figure.
    void CheckWinLoseCondition();
    void TogglePartnerObjects();
    static void Toggle(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool isActive);
    /// The partner figure of `partnerType`; null (with a log line) when the scene has none at that place.
    Engine::GameObject* GetPartner() const;

private:
    Engine::Routine Evaluate();
};

}  // namespace Glimmora
