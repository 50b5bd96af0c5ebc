#pragma once
// The make-up steps in the real scene "Main": a level that has the step, the step begun as the one before it
// would end, and strokes laid on a head where texture coordinates (u around the head, v up it) meet its surface.
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "engine/Math.h"
#include "tests/scenes/GameFixture.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora::Testing {

class MakeUpSceneTest : public GameTest {
protected:
    /// A fresh run of the game at `levelIndex`, up to the level's first step.
    void Launch(int levelIndex, bool adsOff = true,
                Harvane::QeltPlugins::SdkAdsMode ads = Harvane::QeltPlugins::SdkAdsMode::Watch);
    void Frames(int count);
    StepLoader* Loader() const { return Steps() ? Steps()->stepLoader.Get() : nullptr; }
    /// Begins `step`, as the step before it would on ending, and lets its start-up sequences run.
    template <class T>
    T* Open(Engine::GameObject* stepObject) {
        T* step = stepObject ? stepObject->GetComponent<T>() : nullptr;
        if (!step) return nullptr;
        Steps()->currentStepIndex = step->GetTransform()->GetSiblingIndex() - 1;
        Steps()->NextStep();
        Frames(30);
        return step;
    }
    /// Lays stamps of the brush on child 1 of `tool` at each point, aimed at `head` along its surface normal.
    static int Stroke(const Engine::GameObject* tool, const Engine::GameObject* head,
                      const std::vector<Engine::Vector2>& points);
    /// Points in rows across the box (u0, v0)..(u1, v1), `du` and `dv` apart.
    static std::vector<Engine::Vector2> Rows(float u0, float v0, float u1, float v1, float du = 0.004f,
                                             float dv = 0.005f);
};

}  // namespace Glimmora::Testing
