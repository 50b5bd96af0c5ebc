/*
 * Checks which sounds the button, toggle and effect components start, by replacing the audio
 * output with one that keeps a journal of clip names. A test acts on a component and compares the
 * journal, whose order is the order in which voices started. Nothing empties the journal by
 * itself: MakeAudio clears it once the manager has had its first frame, and tests with several
 * cases clear it between them. Loops are also checked on the manager's own loop source, since the
 * journal records starts but not stops.
 */
#include "engine/AudioOutput.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIToggle.h"
#include "services/AudioManager.h"
#include "services/ButtonSFX.h"
#include "services/EffectAudioTrigger.h"
#include "services/ToggleSFX.h"
#include "tests/services/StartedClips.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Glimmora;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::StartedClips;

namespace {

class SoundComponentsTest : public EngineTest {
protected:
    SoundComponentsTest() {
        auto output = std::make_unique<StartedClips>();
        // The raw pointer is taken before the move hands ownership to the audio system; it is good
        // only as long as that system keeps the output.
        device = output.get();
        runtime->Service<AudioSystem>().SetOutput(std::move(output));
    }
    AudioManager* MakeAudio() {
        AudioManager* audio = AudioManager::Create();
        audio->bgmSource->SetClip(nullptr);  // quiet music keeps the journal to the effects
        Frames(1);
        // Drops whatever the first frame started, so a test begins with an empty journal.
        device->started.clear();
        return audio;
    }
    StartedClips* device = nullptr;
};

TEST_F(SoundComponentsTest, AClickPlaysTheButtonOrTheCashSound) {
    AudioManager* audio = MakeAudio();
    struct Case {
        bool cash;
        const char* clip;
    };
    for (const Case c : {Case{false, "Button"}, Case{true, "MoneyCollection"}}) {
        SCOPED_TRACE(c.clip);
        GameObject* object = GameObject::CreateWithTransform<RectTransform>("Buy");
        auto* button = object->AddComponent<UI::Button>();
        object->AddComponent<ButtonSFX>()->cashButton = c.cash;
        Frames(1);
        button->onClick.Invoke();
        EXPECT_EQ(device->started, (std::vector<std::string>{c.clip}));
        // Without this the second case would find "Button" still in front of "MoneyCollection".
        device->started.clear();
    }
    // The clicks above were heard, so this toggle turns the sound off, and the same kind of click
    // must now start nothing.
    audio->ToggleAudioState();
    GameObject* object = GameObject::CreateWithTransform<RectTransform>("Muted");
    auto* button = object->AddComponent<UI::Button>();
    object->AddComponent<ButtonSFX>();
    Frames(1);
    button->onClick.Invoke();
    EXPECT_TRUE(device->started.empty());
}

// No manager is created here, so a click, a toggle and an effect must each cope with its absence;
// the journal is still connected and would show a sound.
TEST_F(SoundComponentsTest, WithoutAnAudioManagerTheComponentsAreSilent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>("Button");
    auto* button = object->AddComponent<UI::Button>();
    object->AddComponent<ButtonSFX>();
    auto* toggle = GameObject::CreateWithTransform<RectTransform>("Toggle")->AddComponent<UI::Toggle>();
    toggle->GetGameObject()->AddComponent<ToggleSFX>();
    auto* effect = GameObject::Create("Sparkles")->AddComponent<EffectAudioTrigger>();
    effect->audioEffectType = AudioEffectTypes::Sparkle;
    Frames(1);
    button->onClick.Invoke();
    // Flipping the current value makes this a real change whatever state a new toggle starts in.
    toggle->SetIsOn(!toggle->IsOn());
    effect->PlayAudioEffect();
    EXPECT_TRUE(device->started.empty());
}

TEST_F(SoundComponentsTest, OnlyAToggleSwitchedOnPlays) {
    MakeAudio();
    auto* toggle = GameObject::CreateWithTransform<RectTransform>("Toggle")->AddComponent<UI::Toggle>();
    // The toggle is put in the off state before the sound component exists, so the later
    // SetIsOn(true) is a change from off to on.
    toggle->SetIsOnWithoutNotify(false);
    toggle->GetGameObject()->AddComponent<ToggleSFX>();
    Frames(1);
    toggle->SetIsOn(true);
    EXPECT_EQ(device->started, (std::vector<std::string>{"Button"}));
    toggle->SetIsOn(false);
    // The journal was not cleared, so a size of 1 means that switching off added nothing to the
    // earlier "Button".
    EXPECT_EQ(device->started.size(), 1u);
}

TEST_F(SoundComponentsTest, EffectsPlayTheirSoundOnceOrAsALoop) {
    struct Case {
        const char* name;
        AudioEffectTypes type;
        PlayTrigger trigger;
        bool loop;
        // Stays empty for the OnPlay trigger, where enabling the object must not start the sound.
        std::vector<std::string> onEnable;  // started when the effect's object is enabled
        bool loopPlays;
    };
    const Case cases[] = {
        {"sparkle once", AudioEffectTypes::Sparkle, PlayTrigger::OnEnable, false, {"Sparkle"}, false},
        {"confetti once", AudioEffectTypes::Confetti, PlayTrigger::OnEnable, false, {"Confetti"}, false},
        {"sparkle loop", AudioEffectTypes::Sparkle, PlayTrigger::OnEnable, true, {"Sparkle"}, true},
        {"confetti loop", AudioEffectTypes::Confetti, PlayTrigger::OnEnable, true, {"Confetti"}, true},
        {"on the effect's start", AudioEffectTypes::Sparkle, PlayTrigger::OnPlay, false, {}, false},
    };
    AudioManager* audio = MakeAudio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Effect");
        // The object stays inactive while the fields are set, because an OnEnable effect reads
        // them as soon as SetActive(true) runs; configured later, it would play with the default
        // values.
        object->SetActive(false);
        auto* effect = object->AddComponent<EffectAudioTrigger>();
        effect->audioEffectType = c.type;
        effect->playTrigger = c.trigger;
        effect->loop = c.loop;
        object->SetActive(true);
        EXPECT_EQ(device->started, c.onEnable);
        // A single sound and a loop leave the same journal entry, so the loop source tells them
        // apart.
        EXPECT_EQ(audio->sfxLoopSource1->IsPlaying(), c.loopPlays);
        object->SetActive(false);
        EXPECT_FALSE(audio->sfxLoopSource1->IsPlaying()) << "a looping effect stops its loop when disabled";
        Destroy(object);
        Frames(1);
        // The one-shot source and the journal are reset so that a sound from this case cannot
        // affect the next one.
        audio->sfxSource1->Stop();
        device->started.clear();
    }
}

TEST_F(SoundComponentsTest, MisconfiguredEffectsAreReported) {
    MakeAudio();
    LogCapture log;
    GameObject* object = GameObject::Create("Odd effect");
    object->SetActive(false);
    auto* effect = object->AddComponent<EffectAudioTrigger>();
    // The cast gives a value the component does not know; enabling must report it together with
    // the object's name.
    effect->playTrigger = static_cast<PlayTrigger>(5);
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("Unknown PlayTrigger at Odd effect"));
    // The effect type was left at its default, which counts as not set, so even a direct call only
    // logs.
    effect->PlayAudioEffect();
    EXPECT_TRUE(log.Contains("Audio Effect Type set to Null or not coded"));
    EXPECT_TRUE(device->started.empty());
}

TEST_F(SoundComponentsTest, EffectsAreSilentWhileSoundIsOff) {
    AudioManager* audio = MakeAudio();
    audio->ToggleAudioState();
    GameObject* object = GameObject::Create("Effect");
    object->SetActive(false);
    auto* effect = object->AddComponent<EffectAudioTrigger>();
    effect->audioEffectType = AudioEffectTypes::Confetti;
    effect->loop = true;
    object->SetActive(true);
    effect->PlayAudioEffect();
    EXPECT_TRUE(device->started.empty());
    // Stronger than asking whether it plays: the loop source must not even have been given a
    // sound.
    EXPECT_FALSE(audio->sfxLoopSource1->HasSound());
}

}  // namespace
