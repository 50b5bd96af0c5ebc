#pragma once
// Watches how much of a painted layer differs from its comparison picture and shows the step's done control once
// the work done reaches `threshold`; the work done (as a part of the threshold) is the step's progress. The work
// done is the share that differs (painting over a start), or with `towardsReference` the share that no longer
// differs (drawing a wanted picture).
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class PaintChangeCounter;
}  // namespace Engine

namespace Glimmora {

class Step;

class PaintFillWatcher : public Engine::Component {
public:
    Engine::Ref<Engine::PaintChangeCounter> counter;
    Engine::Ref<Step> step;                     // the step whose progress it reports
    Engine::Ref<Engine::GameObject> doneButton; // shown once, at the threshold
    float threshold = 0.5f;                     // share of the counted texels
    bool towardsReference = false;

    /// The counted share as a part of the threshold, 0..1.
    float Progress() const;

    void OnEnable() override;
    void Update() override;

private:
    float reported = -1.0f;
    bool shown = false;
};

}  // namespace Glimmora
