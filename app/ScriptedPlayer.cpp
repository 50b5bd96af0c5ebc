/*
 * Plays the game unattended by looking at it after each frame and sending input through the
 * driver. AfterFrame calls Look, which measures the frame, advances the stall, step and scene
 * clocks, gives up on a stall, books the steps that ended and only then lets a playbook act on the
 * current one. The `watched` record joins the two halves: ObserveSteps opens and closes it,
 * PlayCurrentStep marks it. Records enter the report through Finish, which also prints them.
 * BeforeBoot and AfterQuit bracket the frames, so start and shutdown count in the wall time.
 */
#include "app/ScriptedPlayer.h"

#include "app/Playbooks.h"
#include "app/Screenshots.h"
#include "core/GameManager.h"
#include "core/Intro.h"
#include "core/LoadingScreen.h"
#include "core/Step.h"
#include "core/StepGrade.h"
#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputDriver.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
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

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Glimmora {

namespace {

// PlayCurrentStep taps this key and Look counts its presses, so both must go by the same constant.
constexpr Engine::KeyCode kDeveloperKey = Engine::KeyCode::Space;

// A frame at 60 frames a second.
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Rounds to the nearest whole percent, halves to even in the default rounding mode: 0.125 gives
// 12, 0.375 gives 38.
int Percent(float value) { return static_cast<int>(std::nearbyint(value * 100.0f)); }

std::string Plural(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

PlayerContext::PlayerContext(Engine::Runtime& owner) : runtime(owner) {}

Engine::InputDriver& PlayerContext::Driver() { return runtime.Service<Engine::InputDriver>(); }

// Look holds back new input while this is true, so a queued gesture runs out before the next one.
// Without a driver nothing can be pending.
bool PlayerContext::Busy() const {
    auto* driver = runtime.FindService<Engine::InputDriver>();
    return driver && driver->HasPending();
}

// True means the click was handed to the driver, not that the button has reacted. Null is
// accepted, so callers can pass a lookup's result straight in and use false to try another button.
bool PlayerContext::Click(const Engine::UI::Button* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    auto* rect = dynamic_cast<const Engine::RectTransform*>(button->GetTransform());
    if (!rect) return false;
    Driver().Click(*rect);
    return true;
}

void PlayerContext::TapKey(int keyCode) { Driver().TapKey(static_cast<Engine::KeyCode>(keyCode)); }

int PlayReport::StepsPlayed() const {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const StepRecord& s) { return s.Played(); }));
}

int PlayReport::StepsSkipped() const {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const StepRecord& s) { return s.Skipped(); }));
}

// A skipped step is left out whatever its end says, so no record counts both as skipped and as
// passed unseen.
int PlayReport::StepsPassedUnseen() const {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const StepRecord& s) {
        return !s.Skipped() && s.end == StepRecord::End::PassedUnseen;
    }));
}

std::string PlayReport::Summary() const {
    return fmt::format("Completed {}; steps: {} played, {} skipped, {} passed unseen; side scenes left unplayed: {}",
                       Plural(levelsCompleted, "main level", "main levels"), StepsPlayed(), StepsSkipped(),
                       StepsPassedUnseen(), sideScenes.size());
}

// The wall time leaves out the player's own looking between frames. 120 s of game time in 4 s
// reads as 30 times real time; with no wall time measured the ratio is printed as 0 instead of
// dividing by zero.
std::string PlayReport::SpeedText() const {
    return fmt::format("Play speed: {:.1f} s of game time in {:.3f} s over {} frames, from the boot to the quit's "
                       "last write ({:.0f} times real time); "
                       "slowest frame {:.3f} ms (frame {}, {}), scene switches aside",
                       gameSeconds, wallSeconds, frames, wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0,
                       slowestFrame.seconds * 1e3, slowestFrame.frame, slowestFrame.where);
}

namespace {

// The hub screen: press whichever start button the level shows once it can be used. A start that costs a
// rewarded video gets time to play it; when videos keep failing, the VIP client is skipped.
class IntroPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Intro*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& intro = static_cast<const Intro&>(step);
        // Another Intro object starts afresh, so failed videos of an earlier visit do not count
        // against this one.
        if (intro.Id() != introId) {
            introId = intro.Id();
            lastPressAt = -100.0f;
            videoTries = 0;
        }
        // After a press nothing more is pressed for kVideoSeconds, or a second press could land
        // while the first is still taking effect.
        if (context.StepSeconds() - lastPressAt < kVideoSeconds) return;
        // When the skip button is missing or not usable, Click returns false and the start buttons
        // below are tried again.
        if (videoTries >= kVideoTriesBeforeSkip && context.Click(intro.skipVIPButton.Get())) return;
        // The order is the priority: the first button that accepts a click wins and the rest wait
        // for a later look.
        for (auto* button : {intro.fixItButton.Get(), intro.fantasyFixItButton.Get(), intro.bonusButton.Get(),
                             intro.revengeButton.Get(), intro.challengeButton.Get()}) {
            if (!context.Click(button)) continue;
            lastPressAt = context.StepSeconds();
            // Only the fantasy start counts as a try. Being asked to press it again means the
            // earlier press did not lead out of the hub.
            if (button == intro.fantasyFixItButton.Get()) ++videoTries;
            return;
        }
    }

private:
    static constexpr float kVideoSeconds = 4.0f;
    static constexpr int kVideoTriesBeforeSkip = 3;
    Engine::ObjectId introId;
    // Far enough in the past that the first press need not wait: at step second 0 the difference
    // is 100, well over kVideoSeconds.
    float lastPressAt = -100.0f;
    int videoTries = 0;
};

}  // namespace

// The order matters where two playbooks handle the same step: PlayCurrentStep takes the first
// match in the order added.
void AddGamePlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<IntroPlaybook>());
    AddWashingPlaybooks(player);
    AddCustomizePlaybooks(player);
    AddHairPlaybooks(player);
    AddClosingPlaybooks(player);
    AddPaintPlaybooks(player);
    AddFramePlaybooks(player);
    AddMakeUpPlaybooks(player);
    AddEndingPlaybooks(player);
    AddLimbsPlaybooks(player);
}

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

// The level index counts from 0, so index 4 gives "Level 5" or "Level 5 Fantasy". Keep this form:
// Screenshots::FileName reads the number and the word "Fantasy" out of it, and PrintLevelEnd
// compares whole labels.
std::string ScriptedPlayer::LevelLabel() const {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return "Level ?";
    std::string label = fmt::format("Level {}", game->currentLevelIndex + 1);
    if (game->GetFantasyLevelState()) label += " Fantasy";
    return label;
}

std::string ScriptedPlayer::BalanceText() const {
    const ShopManager* shop = ShopManager::instance.Get();
    return shop ? fmt::format("balance {}", shop->balance) : "balance ?";
}

// Skipped is tested before the end, because a step passed with the developer key can still carry a
// grade. std::endl flushes each line, so the log is complete up to the last step even if the run
// breaks off.
void ScriptedPlayer::PrintStep(const StepRecord& record) {
    std::string result;
    if (record.Skipped()) {
        result = record.playbook ? "skipped (its playbook did not finish it)" : "skipped";
    } else {
        switch (record.end) {
            case StepRecord::End::Graded:
                result = fmt::format("{}, graded {} ({}%)", record.playbook ? "played" : "ended by itself",
                                     ToString(record.status), Percent(record.grade));
                break;
            case StepRecord::End::LeftLevel:
                result = fmt::format("{}, went to \"{}\"", record.playbook ? "played" : "ended by itself",
                                     record.leftFor);
                break;
            case StepRecord::End::PassedUnseen:
                result = "passed unseen";
                break;
        }
    }
    if (!record.note.empty()) result += " | " + record.note;
    out << fmt::format("{} | step {} {} | {} | {}", record.level, record.index, record.name, result, BalanceText())
        << std::endl;
}

// Takes the record by value and moves it into the report last, after the printing and the picture
// have used it. A step passed unseen gets no picture, as it was never observed while current.
void ScriptedPlayer::Finish(StepRecord record) {
    PrintStep(record);
    if (screenshots && record.end != StepRecord::End::PassedUnseen)
        Screenshots::Take(Screenshots::FileName(record.level, record.index, record.name));
    report.steps.push_back(std::move(record));
}

void ScriptedPlayer::PrintLevelEnd(const StepsManager& manager) {
    int played = 0;
    int skipped = 0;
    // ObserveSteps must have booked the last step's grade before this runs, or that step would be
    // missing from the tallies.
    for (const StepRecord& record : report.steps) {
        if (record.level != levelLabel) continue;
        played += record.Played() ? 1 : 0;
        skipped += record.Skipped() ? 1 : 0;
    }
    // The grading system averaged every grade as it was added; reading it leaves the grades as they are.
    const StepGradingManager& grading = manager.gradingSystem;
    out << fmt::format("{} | complete | graded {} ({}%) | {} played, {} skipped | {}", levelLabel,
                       ToString(grading.status), Percent(grading.average), played, skipped, BalanceText())
        << std::endl;
}

// Resets everything kept per level. The label is fixed here, so a step closed after the game has
// moved to another level still carries the level it was played in.
void ScriptedPlayer::BeginLevel(const StepsManager& manager) {
    managerId = manager.Id();
    watchingLevel = true;
    levelEnded = false;
    levelLabel = LevelLabel();
    gradesSeen = 0;
    highestIndex = -1;
    endedGrades.clear();
    watched = Watched{};
    awaitingGrade.clear();
    stallSeconds = 0.0f;
}

// Must run before BeginLevel, which clears `watched` and replaces the label the open record
// belongs to.
void ScriptedPlayer::LeaveLevel() {
    // The level's scene is gone with its step still current: the step handed over to the scene now on screen.
    if (watched.open) {
        watched.record.end = StepRecord::End::LeftLevel;
        watched.record.leftFor = runtime.Scenes().ActiveScene().name;
        Finish(std::move(watched.record));
    }
    watched = Watched{};
    awaitingGrade.clear();
    watchingLevel = false;
}

// Books the steps between the highest index seen and `index`. With highestIndex 2 and index 5,
// steps 3 and 4 are recorded and highestIndex becomes 5. An index at or below the highest, or -1
// for a grade whose step is gone, records nothing and leaves it unchanged.
void ScriptedPlayer::PassedUnseenUpTo(const StepsManager& manager, int index) {
    for (int passed = highestIndex + 1; passed < index; ++passed) {
        const Engine::Transform* child = manager.GetTransform()->GetChild(passed);
        StepRecord record;
        record.level = levelLabel;
        record.index = passed;
        record.name = child ? child->GetGameObject()->GetName() : std::string();
        Finish(std::move(record));
    }
    highestIndex = std::max(highestIndex, index);
}

// Books new grades first, then checks for the level's end, and only then starts watching the
// current step. After the end it returns at once, so a level is counted and printed once.
void ScriptedPlayer::ObserveSteps(const StepsManager& manager) {
    if (levelEnded) return;
    // Each step that ends adds its grade: the grades are the journal of the steps that ended, even of those that
    // began and ended between two looks.
    const auto& grades = manager.gradingSystem.grades;
    if (grades.size() < gradesSeen) gradesSeen = 0;  // cleared as the level's first step began
    for (; gradesSeen < grades.size(); ++gradesSeen) {
        const StepGrade& grade = *grades[gradesSeen];
        endedGrades.push_back(&grade);
        const Step* step = grade.step.Get();
        StepRecord record;
        // A record matches by step and by grade object together, so a step that begins again with
        // a new grade gets its own record.
        const auto waiting = std::find_if(awaitingGrade.begin(), awaitingGrade.end(), [&](const Watched& w) {
            return step && step->Id() == w.stepId && &grade == w.grade;
        });
        if (watched.open && step && step->Id() == watched.stepId && &grade == watched.grade) {
            record = std::move(watched.record);
            watched.open = false;
        } else if (waiting != awaitingGrade.end()) {
            record = std::move(waiting->record);
            awaitingGrade.erase(waiting);
        } else {
            // No watch matches: the step began and ended between two looks, so its record is built
            // from the grade. Steps before it that left no trace are booked first, which keeps the
            // report in step order.
            record.level = levelLabel;
            record.index = step ? step->GetTransform()->GetSiblingIndex() : -1;
            record.name = grade.name;
            PassedUnseenUpTo(manager, record.index);
        }
        record.end = StepRecord::End::Graded;
        record.status = grade.status;
        record.grade = grade.value;
        Finish(std::move(record));
    }
    // The test for a positive total matters: with 0 steps counted, index 0 would already satisfy 0
    // >= 0 and end the level.
    if (manager.totalStepsInTransform > 0 && manager.currentStepIndex >= manager.totalStepsInTransform) {
        levelEnded = true;
        PrintLevelEnd(manager);
        ++report.levelsCompleted;
        return;
    }
    const Step* current = manager.currentStep.Get();
    if (!current) return;
    const StepGrade* grade = current->gradeInfo.get();
    // A step can stay current for a while after its grade was booked; without this check it would
    // be watched, and reported, a second time.
    const bool alreadyEnded = std::find(endedGrades.begin(), endedGrades.end(), grade) != endedGrades.end();
    if (alreadyEnded || (watched.open && current->Id() == watched.stepId && grade == watched.grade)) return;
    PassedUnseenUpTo(manager, manager.currentStepIndex);
    // The step watched so far is no longer current but its grade has not turned up. Its record is
    // parked so that the loop above can still complete it.
    if (watched.open) awaitingGrade.push_back(std::move(watched));
    watched = Watched{};
    watched.open = true;
    watched.stepId = current->Id();
    watched.grade = grade;
    watched.record.level = levelLabel;
    watched.record.index = manager.currentStepIndex;
    watched.record.name = current->GetName();
    // A newly watched step counts as progress: the stall clock restarts along with the step's own
    // clock.
    context.stepSeconds = 0.0f;
    stallSeconds = 0.0f;
    nextPassTapAt = 1.0f;
}

// Each name brings its own leading blank, so the result follows a colon directly: " Play Exit (not
// usable)", or " none".
std::string ScriptedPlayer::DescribeButtons() const {
    std::string text;
    for (Engine::UI::Button* button : runtime.FindObjectsOfType<Engine::UI::Button>())
        text += fmt::format(" {}{}", button->GetName(), button->IsInteractable() ? "" : " (not usable)");
    return text.empty() ? " none" : text;
}

// Adds the time since the last look to the wall time, scene switches included; those are kept out
// of the slowest frame and the log only. The threshold is 1/60 s / 4, about 4.17 ms: a 5 ms frame
// is logged even if an earlier one was slower, a 3 ms frame matters only as a new slowest.
void ScriptedPlayer::MeasureFrame(bool sceneSwitched) {
    const auto now = std::chrono::steady_clock::now();
    sceneFrames = sceneSwitched ? 0 : sceneFrames + 1;
    // A default time point means no clock has been started yet, so there is nothing to measure
    // from.
    if (lastLook != std::chrono::steady_clock::time_point{}) {
        const double seconds = std::chrono::duration<double>(now - lastLook).count();
        report.wallSeconds += seconds;
        // A frame that switched scenes built the next one; that cost belongs to the switch, not to the level.
        const bool overQuarter = seconds > kFrameBudgetSeconds / 4.0;
        if (!sceneSwitched && (seconds > report.slowestFrame.seconds || overQuarter)) {
            std::string where =
                fmt::format("\"{}\" frame {} after its switch", runtime.Scenes().ActiveScene().name, sceneFrames);
            if (watched.open)
                where += fmt::format(", {} step {} {}", levelLabel, watched.record.index, watched.record.name);
            if (overQuarter)
                Engine::Log::Debug(fmt::format("Slow frame: {:.3f} ms, over a quarter of the frame budget ({})",
                                               seconds * 1e3, where));
            // Comes after the log line because it moves `where` away.
            if (seconds > report.slowestFrame.seconds)
                report.slowestFrame = SlowestFrame{seconds, Engine::Time::FrameCount(), std::move(where)};
        }
    }
    ++report.frames;
    // The runtime's clock is already a running total, so it is copied, not added.
    report.gameSeconds = runtime.unscaledTime;
}

// Returns true while a dialog is open, even if its exit button is missing or not usable yet, so
// the step behind it is not played meanwhile.
bool ScriptedPlayer::CloseOpenDialog(const StepsManager& manager) {
    // An open dialog (the daily bonus, the chest room) is closed with its exit button.
    for (const Engine::Component* view : {static_cast<const Engine::Component*>(manager.dailyBonusView.Get()),
                                          static_cast<const Engine::Component*>(manager.dailyRewardView.Get())}) {
        if (!view || !view->GetGameObject()->ActiveInHierarchy()) continue;
        if (const Engine::Transform* exit = view->GetTransform()->Find("ExitButton"))
            context.Click(exit->GetGameObject()->GetComponent<Engine::UI::Button>());
        return true;
    }
    return false;
}

void ScriptedPlayer::PlayCurrentStep(const StepsManager& manager) {
    const Step* step = manager.currentStep.Get();
    if (!watched.open || !step || !step->IsActiveAndEnabled()) return;
    // The playbook is looked up once per step. "None found" is remembered too, as null, until
    // another step becomes current.
    if (!(matchedStep == step->Id())) {
        matchedStep = step->Id();
        auto handles = std::find_if(playbooks.begin(), playbooks.end(), [&](const auto& p) { return p->Handles(*step); });
        matchedPlaybook = handles == playbooks.end() ? nullptr : handles->get();
    }
    if (StepPlaybook* playbook = matchedPlaybook) {
        // Set before the patience check, so that a step whose time ran out is reported as one its
        // playbook did not finish.
        watched.record.playbook = true;
        if (context.stepSeconds < playbookPatienceSeconds) {
            playbook->Act(*step, context);
            // A new note replaces the earlier one; an empty note leaves it standing. The explicit
            // clear is needed because a moved-from string has no guaranteed content.
            if (!context.note.empty()) watched.record.note = std::move(context.note);
            context.note.clear();
            return;
        }
        // the playbook had its time: the step is passed below and reported skipped
    }
    // A step this player has not learnt yet: pass it with the developer key once it has had a moment.
    const float firstTap = watched.record.playbook ? playbookPatienceSeconds : 1.0f;
    // Without a playbook the taps come at about 1, 3 and 5 s. With one, the first comes when its
    // patience ends and the next 2 s later, as long as the step stays current.
    if (context.stepSeconds >= std::max(firstTap, nextPassTapAt)) {
        context.TapKey(static_cast<int>(kDeveloperKey));
        nextPassTapAt = context.stepSeconds + 2.0f;
    }
}

// Starts the clock before the first frame, so the boot is part of the measured time.
void ScriptedPlayer::BeforeBoot() { lastLook = std::chrono::steady_clock::now(); }

// Adds the stretch from the last look to the end of the quit, which no later frame would pick up.
void ScriptedPlayer::AfterQuit() {
    if (lastLook == std::chrono::steady_clock::time_point{}) return;
    report.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - lastLook).count();
}

// False means the play is over: either it got stuck or the wanted number of levels is complete.
bool ScriptedPlayer::AfterFrame() {
    const bool goOn = Look();
    // The player's own looking is not part of the next frame's time.
    lastLook = std::chrono::steady_clock::now();
    return goOn;
}

bool ScriptedPlayer::Look() {
    const Engine::SceneInfo& scene = runtime.Scenes().ActiveScene();
    const bool sceneSwitched = scene.handle != sceneHandle;
    MeasureFrame(sceneSwitched);
    // Unscaled time keeps the clocks running when the game's time scale is 0, so a paused game is
    // still noticed as a stall.
    const float dt = Engine::Time::UnscaledDeltaTime();
    stallSeconds += dt;
    context.stepSeconds += dt;
    sceneSeconds += dt;
    if (sceneSwitched) {
        sceneHandle = scene.handle;
        sceneName = scene.name;
        stallSeconds = 0.0f;
        sceneSeconds = 0.0f;
        // Looked up once per switch and kept, which saves a search through the scene's objects on
        // each frame.
        standIn = runtime.FindObjectOfType<Scenes::ModeSceneStandIn>();
        standInLeft = false;
    }
    if (stallSeconds > stallLimitSeconds) {
        report.stuck = true;
        report.reason = fmt::format("no progress for {:.0f} s in scene \"{}\" at step {} {}; buttons on screen:{}",
                                    stallSeconds, sceneName, watched.record.index, watched.record.name,
                                    DescribeButtons());
        return false;
    }

    // The developer key went down in the frame just run, while the watched step was current.
    if (watched.open && Engine::Input::GetKeyDown(kDeveloperKey)) ++watched.record.developerKeyPresses;

    const StepsManager* manager = StepsManager::instance.Get();
    if (manager && manager->IsMarkedForDestroy()) manager = nullptr;
    // Leaving comes before beginning, so when one level's manager directly replaces another, the
    // old step is closed and the new level starts in the same look.
    if (watchingLevel && (!manager || manager->Id() != managerId)) LeaveLevel();
    if (manager) {
        if (!watchingLevel) {
            // Done once the last level's end has handed over to the next level (its progress is stored).
            if (report.levelsCompleted >= levelsToPlay) return false;
            BeginLevel(*manager);
        }
        // Observing goes on under a loading cover and during pending input, as steps can end then
        // too; only the acting below waits.
        ObserveSteps(*manager);
    }
    if (CoverShown() || context.Busy()) return true;

    // A side scene whose own play comes later offers only its way back.
    if (const Scenes::ModeSceneStandIn* side = standIn.Get()) {
        // The flag is set only once a click was accepted, so an unusable button is tried again
        // next frame and the scene is reported once per visit.
        if (!standInLeft && sceneSeconds > 1.0f && context.Click(side->continueButton.Get())) {
            out << fmt::format("{} | side scene {} | left unplayed (its own play comes later) | {}", LevelLabel(),
                               sceneName, BalanceText())
                << std::endl;
            report.sideScenes.push_back(sceneName);
            standInLeft = true;
        }
        return true;
    }
    // CloseOpenDialog stands before levelEnded on purpose: a dialog that is open after the last
    // step must still be closed, though no step is played any more.
    if (!manager || CloseOpenDialog(*manager) || levelEnded) return true;
    PlayCurrentStep(*manager);
    return true;
}

}  // namespace Glimmora
