// Playbooks of the small frame steps: the main selection step is left through its next button once it shows.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "core/StepMainSelection.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"

#include <memory>

namespace Glimmora {

namespace {

class MainSelectionPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override {
        return dynamic_cast<const StepMainSelection*>(&step) != nullptr;
    }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& selection = static_cast<const StepMainSelection&>(step);
        const Engine::GameObject* next = selection.nextButton.Get();
        if (!next || !next->ActiveInHierarchy()) return;
        context.Click(next->GetComponent<Engine::UI::Button>());
    }
};

}  // namespace

void AddFramePlaybooks(ScriptedPlayer& player) { player.AddPlaybook(std::make_unique<MainSelectionPlaybook>()); }

}  // namespace Glimmora
