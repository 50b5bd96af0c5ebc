#pragma once
// The combined make-up step: in one step the player makes up the face in a fixed order of phases (eye shadow,
// eyelashes, eyebrows, eyeballs, lip paint, blush), each ended by its own finish control; after a short pause the
// next phase's tool and layer come up. Face accessories can be put on in any phase. Items are never locked.
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class PaintChangeCounter;
class PaintableTexture;
class Texture2D;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class EyeShadow : public Step {
public:
    /// The phases in their order.
    enum class Phase { EyeShadow, EyeLash, EyeBrow, EyeBall, LipPaint, Blush, Done };

    EyeShadow();

    float eyeShadowGoalAmount = 0.0f, eyeLashGoalAmount = 0.0f, eyeBrowGoalAmount = 0.0f, lipPaintGoalAmount = 0.0f;
    float eyeShadowQuickFinish = 0.0f, eyeLashQuickFinish = 0.0f, eyeBrowQuickFinish = 0.0f, lipPaintQuickFinish = 0.0f;
    Engine::Ref<Engine::GameObject> EyeShadowTool, EyeLashTool, EyeBrowTool;
    Engine::Ref<Engine::GameObject> paintableDollHead;  // carries the make-up layers and the overlay controller
    Engine::Ref<Engine::GameObject> eyeball;            // the eyeball chooser, with its Eyeball component
    Engine::Ref<Engine::GameObject> lipPaintTool;       // brush on child 1; model renderer child 0 of 0 of 0
    Engine::Ref<Engine::GameObject> blushTool;
    Engine::Ref<Engine::GameObject> copyEyeShadowTool, copyEyeLashTool, copyEyeBrowTool;
    Engine::Ref<Engine::UI::Image> eyeShadowFillBar, eyeLashFillBar, eyeBrowFillBar, lipPaintFillBar;
    Engine::Ref<Engine::Animator> animUI;
    Engine::Ref<Engine::GameObject> headRig;
    Engine::Ref<Engine::PaintChangeCounter> changeCounter;
    std::vector<Engine::Ref<Engine::Texture2D>> eyeShadowList, eyeLashList, eyeBrowList, eyeBallList, lipPaintList,
        blushList;
    std::vector<Engine::Ref<Engine::GameObject>> faceAccessoryList;
    Engine::Ref<Engine::GameObject> SparkleEyeShadow, SparkleEyeLash, SparkleEyeBrow, SparkleLips;
    Engine::Ref<Engine::GameObject> FinishEyeShadowO, FinishEyeLashO, FinishEyeBrowO, FinishEyeBallO,
        FinishLipPaintO, FinishBlushO;
    Engine::Ref<Engine::GameObject> EyeUI;
    Engine::Ref<Engine::GameObject> LipUI;
    std::vector<Engine::Ref<Engine::PaintableTexture>> paintLayers;
    Engine::Ref<Engine::PaintableTexture> eyeShadowLayer, eyeLashLayer, eyeBrowLayer, lipPaintLayer, blushLayer;
    Engine::Ref<Engine::GameObject> currentFaceAccessory;
    bool coroutineRunning = false;
    Phase phase = Phase::EyeShadow;  // the phase whose finish control is live

    const std::vector<Engine::Ref<Engine::Texture2D>>& EyeBallList() const { return eyeBallList; }

    void OnStepStart() override;
    void TurnOnHeadRotation();

    void SelectEyeShadow(int32_t eyeShadowIndex);
    void SelectEyeLash(int32_t eyeLashIndex);
    void SelectEyeBrow(int32_t eyeBrowIndex);
    void SelectEyeBall(int32_t eyeBallIndex);
    void SelectLipPaint(int32_t lipPaintIndex);
    void SelectBlush(int32_t blushIndex);
    void SelectFaceAccessory(int32_t accIndex);

    void FinishEyeShadow();
    void FinishEyeLash();
    void FinishEyeBrow();
    void FinishEyeBall();
    void FinishLipPaint();
    /// The last phase's finish: the step ends (once).
    void FinishBlush();

    void ClearShadowFunc();
    void ClearLashFunc();
    void ClearBrowFunc();
    Engine::Routine ClearEyeLash();
    Engine::Routine ClearEyeBrow();
    Engine::Routine ClearBlush();
    Engine::Routine ClearLipPaint();
    void UndoAllTools();
    void PaintOn();
    void PaintOff();

private:
    struct Switch {
        bool shadowTool, shadowLayer, lashTool, lashLayer, browTool, browLayer, lipTool, lipLayer;
        bool eyeballShown;
    };
    void LayerLookup();
    void Apply(const Switch& s);
    void SelectEyeItem(const Engine::Ref<Engine::GameObject>& tool, const Engine::Ref<Engine::GameObject>& copy,
                       const std::vector<Engine::Ref<Engine::Texture2D>>& list, int32_t index,
                       const Engine::Ref<Engine::PaintableTexture>& layer);
    /// A finish control pressed: hidden at once, and only the live phase's press counts.
    bool TakeFinish(Phase finished, const Engine::Ref<Engine::GameObject>& control);
    Engine::Routine PhaseChange(Phase finished);
    Engine::Animator* OwnController() const;
};

}  // namespace Glimmora
