// Playbooks of a main level's close: the auction and the ending with its money screen and unlock panel.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "modes/AuctionStep.h"
#include "modes/Ending.h"
#include "shop/MoneyOutroScript.h"
#include "shop/UnlockCustomize.h"

#include <fmt/format.h>

#include <memory>

namespace Glimmora {

namespace {

const Engine::UI::Button* ButtonUnder(const Engine::GameObject* parent, const char* name) {
    const Engine::Transform* child = parent ? parent->GetTransform()->Find(name) : nullptr;
    return child ? child->GetGameObject()->GetComponent<Engine::UI::Button>() : nullptr;
}

// Declines the first two offers, as a player who hopes for more would, then accepts; once sold, moves on.
class AuctionPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const AuctionStep*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& auction = static_cast<const AuctionStep&>(step);
        if (auction.Id() != auctionId) {
            auctionId = auction.Id();
            declines = 0;
        }
        if (context.Click(auction.endPlayAcceptedNoAdsButton.Get())) return;
        const Engine::GameObject* buttons = auction.inPlayButtonsHolder.Get();
        if (!buttons || !buttons->ActiveInHierarchy()) return;
        if (declines < kDeclines && context.Click(auction.inPlayDeclineButton.Get())) {
            ++declines;
            return;
        }
        context.Click(ButtonUnder(buttons, "AcceptButton"));
    }

private:
    static constexpr int kDeclines = 2;
    Engine::ObjectId auctionId;
    int declines = 0;
};

// Waits for the card's collect controls, takes the reward (through the video on every other ending, the plain
// collect otherwise or when the video fails), notes what the money screen paid, and passes the unlock
// announcement with its next control.
class EndingPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Ending*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& ending = static_cast<const Ending&>(step);
        if (ending.Id() != endingId) {
            endingId = ending.Id();
            ++endings;
            collected = false;
            videoTried = false;
        }
        const MoneyOutroScript* money = MoneyScreen(ending);
        if (money && money->paid) context.Note(fmt::format("paid {}", money->paidAmount));
        const UnlockCustomize* unlock = money ? money->unlockCustomize.Get() : nullptr;
        if (unlock && context.Click(unlock->unlockNextButton.Get())) return;
        if (money && collected && !money->paid && !money->videoShowing) collected = false;  // the video failed
        if (collected) return;
        if (!videoTried && endings % 2 == 0 && context.Click(ending.rvNextButton.Get())) {
            collected = videoTried = true;
            return;
        }
        if (context.Click(ending.nextButton.Get())) collected = true;
    }

private:
    static const MoneyOutroScript* MoneyScreen(const Ending& ending) {
        const StepsManager* manager = StepsManager::instance.Get();
        const Engine::Transform* ui = manager ? manager->GetUI(&ending) : nullptr;
        const Engine::Transform* screen = ui ? ui->Find("MoneyScreen") : nullptr;
        return screen ? screen->GetGameObject()->GetComponent<MoneyOutroScript>() : nullptr;
    }

    Engine::ObjectId endingId;
    int endings = 0;
    bool collected = false;
    bool videoTried = false;
};

}  // namespace

void AddEndingPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<AuctionPlaybook>());
    player.AddPlaybook(std::make_unique<EndingPlaybook>());
}

}  // namespace Glimmora
