#include "app/ScriptedPlayer.h"

#include "core/GameManager.h"
#include "core/Intro.h"
#include "core/LoadingScreen.h"
#include "core/Step.h"
#include "core/StepGrade.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/KeyCode.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/UIButton.h"
#include "scenes/ModeScenes.h"
#include "shop/DailyBonusView.h"
#include "shop/DailyRewardView.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace Glimmora {

PlayerContext::PlayerContext(Engine::Runtime& owner) : runtime(owner) {}

Engine::InputDriver& PlayerContext::Driver() { return runtime.Service<Engine::InputDriver>(); }

bool PlayerContext::Busy() const {
    auto* driver = runtime.FindService<Engine::InputDriver>();
    return driver && driver->HasPending();
}

bool PlayerContext::Click(Engine::UI::Button* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    auto* rect = dynamic_cast<Engine::RectTransform*>(button->GetTransform());
    if (!rect) return false;
    Driver().Click(*rect);
    return true;
}

void PlayerContext::TapKey(int keyCode) { Driver().TapKey(static_cast<Engine::KeyCode>(keyCode)); }

namespace {

// The hub screen: press whichever start button the level shows once it can be used. A start that costs a
// rewarded video gets time to play it; when videos keep failing, the VIP client is skipped.
class IntroPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Intro*>(&step) != nullptr; }
    void Act(Step& step, PlayerContext& context) override {
        auto& intro = static_cast<Intro&>(step);
        if (intro.Id() != introId) {
            introId = intro.Id();
            lastPressAt = -100.0f;
            videoTries = 0;
        }
        if (context.StepSeconds() - lastPressAt < kVideoSeconds) return;
        if (videoTries >= kVideoTriesBeforeSkip && context.Click(intro.skipVIPButton.Get())) return;
        for (auto* button : {intro.fixItButton.Get(), intro.fantasyFixItButton.Get(), intro.bonusButton.Get(),
                             intro.revengeButton.Get(), intro.challengeButton.Get()}) {
            if (!context.Click(button)) continue;
            lastPressAt = context.StepSeconds();
            if (button == intro.fantasyFixItButton.Get()) ++videoTries;
            return;
        }
    }

private:
    static constexpr float kVideoSeconds = 4.0f;
    static constexpr int kVideoTriesBeforeSkip = 3;
    Engine::ObjectId introId;
    float lastPressAt = -100.0f;
    int videoTries = 0;
};

}  // namespace

void AddGamePlaybooks(ScriptedPlayer& player) { player.AddPlaybook(std::make_unique<IntroPlaybook>()); }

ScriptedPlayer::ScriptedPlayer(Engine::Runtime& owner, int levels, std::ostream& output)
    : runtime(owner), levelsToPlay(levels), out(output), context(owner) {}

ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::AddPlaybook(std::unique_ptr<StepPlaybook> playbook) { playbooks.push_back(std::move(playbook)); }

bool ScriptedPlayer::CoverShown() const {
    LoadingScreen* loading = LoadingScreen::instance.Get();
    if (!loading) return false;
    Engine::GameObject* cover = loading->loadingScreen.Get();
    return cover && cover->ActiveInHierarchy();
}

std::string ScriptedPlayer::LevelLabel() const {
    GameManager* game = GameManager::instance.Get();
    if (!game) return "Level ?";
    std::string label = fmt::format("Level {}", game->currentLevelIndex + 1);
    if (game->GetFantasyLevelState()) label += " Fantasy";
    return label;
}

std::string ScriptedPlayer::BalanceText() const {
    ShopManager* shop = ShopManager::instance.Get();
    return shop ? fmt::format("balance {}", shop->balance) : "balance ?";
}

void ScriptedPlayer::PrintStep(StepsManager& manager, int index) {
    std::string result = "played";
    const auto& grades = manager.gradingSystem.grades;
    for (auto it = grades.rbegin(); it != grades.rend(); ++it) {
        if ((*it)->name == watchedStepName) {
            result = fmt::format("{} ({}%)", ToString((*it)->status),
                                 static_cast<int>(std::nearbyint((*it)->value * 100.0f)));
            break;
        }
    }
    out << fmt::format("{} | step {} {} | {} | {}", levelLabel, index, watchedStepName, result, BalanceText())
        << std::endl;
}

void ScriptedPlayer::PrintLevelEnd(StepsManager& manager) {
    manager.gradingSystem.CalculateAverage();
    out << fmt::format("{} | complete | {} ({}%) | {}", levelLabel, ToString(manager.gradingSystem.status),
                       static_cast<int>(std::nearbyint(manager.gradingSystem.average * 100.0f)), BalanceText())
        << std::endl;
}

void ScriptedPlayer::ObserveSteps(StepsManager& manager) {
    Engine::ObjectId id = manager.Id();
    if (id.index != managerId || id.generation != managerGeneration) {
        // A fresh level scene: every step that begins is noted, so one that ends in the frame it began is seen.
        managerId = id.index;
        managerGeneration = id.generation;
        watchedIndex = -1;
        levelEnded = false;
        stallSeconds = 0.0f;
        levelLabel.clear();
        begun.clear();
        Engine::Ref<StepsManager> ref(&manager);
        manager.onNextStep.Add(&manager, [this, ref] {
            if (StepsManager* m = ref.Get()) {
                Step* step = m->currentStep.Get();
                begun.push_back({m->currentStepIndex, step ? step->GetName() : std::string()});
            }
        });
    }
    if (levelEnded) return;
    if (levelLabel.empty() && !begun.empty()) levelLabel = LevelLabel();
    // Every step begun after the watched one means the watched one has ended.
    while (!begun.empty() && (begun.front().first != watchedIndex || begun.size() > 1)) {
        if (begun.front().first == watchedIndex) {
            begun.erase(begun.begin());
            continue;
        }
        if (watchedIndex >= 0) PrintStep(manager, watchedIndex);
        // Steps that began and ended inside one call (the first level's intro passes on by itself).
        for (int passed = watchedIndex + 1; passed < begun.front().first; ++passed) {
            Engine::Transform* child = manager.GetTransform()->GetChild(passed);
            if (!child) continue;
            watchedStepName = child->GetGameObject()->GetName();
            PrintStep(manager, passed);
        }
        watchedIndex = begun.front().first;
        watchedStepName = begun.front().second;
        context.stepSeconds = 0.0f;
        stallSeconds = 0.0f;
        nextPassTapAt = 1.0f;
    }
    if (manager.totalStepsInTransform > 0 && manager.currentStepIndex >= manager.totalStepsInTransform) {
        if (watchedIndex >= 0) PrintStep(manager, watchedIndex);
        levelEnded = true;
        PrintLevelEnd(manager);
        ++report.levelsCompleted;
    }
}

template <class View>
Engine::GameObject* ScriptedPlayer::FindActiveView() const {
    View* view = runtime.FindObjectOfType<View>();
    return view ? view->GetGameObject() : nullptr;
}

std::string ScriptedPlayer::DescribeButtons() const {
    std::string text;
    for (Engine::UI::Button* button : runtime.FindObjectsOfType<Engine::UI::Button>())
        text += fmt::format(" {}{}", button->GetName(), button->IsInteractable() ? "" : " (not usable)");
    return text.empty() ? " none" : text;
}

bool ScriptedPlayer::AfterFrame() {
    float dt = Engine::Time::DeltaTime();
    stallSeconds += dt;
    context.stepSeconds += dt;
    if (stallSeconds > stallLimitSeconds) {
        report.stuck = true;
        report.reason = fmt::format("no progress for {:.0f} s in scene \"{}\" at step {} {}; buttons on screen:{}",
                                    stallSeconds, runtime.Scenes().ActiveScene().name, watchedIndex, watchedStepName,
                                    DescribeButtons());
        return false;
    }
    const std::string& scene = runtime.Scenes().ActiveScene().name;
    sceneSeconds += dt;
    if (scene != lastScene) {
        lastScene = scene;
        stallSeconds = 0.0f;
        sceneSeconds = 0.0f;
    }
    StepsManager* manager = StepsManager::instance.Get();
    if (manager && !manager->IsMarkedForDestroy()) {
        Engine::ObjectId id = manager->Id();
        bool freshLevel = id.index != managerId || id.generation != managerGeneration;
        // Done once the last level's end has handed over to the next level (its progress is stored).
        if (freshLevel && report.levelsCompleted >= levelsToPlay) return false;
        ObserveSteps(*manager);
    }
    if (CoverShown() || context.Busy()) return true;
    // A side scene whose own play comes later offers only its way back.
    if (auto* standIn = runtime.FindObjectOfType<Scenes::ModeSceneStandIn>()) {
        if (sceneSeconds > 1.0f && context.Click(standIn->continueButton.Get())) {
            out << fmt::format("{} | scene {} | returned | {}", LevelLabel(), scene, BalanceText()) << std::endl;
            ++report.levelsCompleted;
            sceneSeconds = -1000.0f;  // one press per visit
        }
        return true;
    }
    // An open dialog (the daily bonus, the chest room) is closed with its exit button.
    for (Engine::GameObject* view : {FindActiveView<DailyBonusView>(), FindActiveView<DailyRewardView>()}) {
        if (!view) continue;
        if (Engine::Transform* exit = view->GetTransform()->Find("ExitButton"))
            context.Click(exit->GetGameObject()->GetComponent<Engine::UI::Button>());
        return true;
    }
    if (levelEnded) return true;
    Step* step = manager ? manager->currentStep.Get() : nullptr;
    if (!step || !step->IsActiveAndEnabled()) return true;
    for (auto& playbook : playbooks) {
        if (playbook->Handles(*step)) {
            playbook->Act(*step, context);
            return true;
        }
    }
    // A step this player has not learnt yet: pass it with the developer key once it has had a moment.
    if (context.stepSeconds >= nextPassTapAt) {
        context.TapKey(static_cast<int>(Engine::KeyCode::Space));
        nextPassTapAt = context.stepSeconds + 2.0f;
    }
    return true;
}

}  // namespace Glimmora
