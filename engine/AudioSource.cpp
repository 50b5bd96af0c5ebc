/*
 * Keeps the playback state of one main voice and a list of one-shots, and tells the AudioOutput
 * when a voice starts, changes or stops. StartVoice gives a voice its id and has the AudioSystem
 * watch the source; Step then moves the voices on by elapsed time and drops those that have ended.
 * An id of 0 marks the main voice as empty, and a single pause flag covers the main voice and the
 * one-shots alike.
 */
#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
AudioSystem& System() { return Runtime::Current().Service<AudioSystem>(); }
}  // namespace

// Voices and the pause flag stay at their defaults, so a copy never holds a voice id of the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), playOnAwake(other.playOnAwake), clip(other.clip), volume(other.volume), muted(other.muted),
      loop(other.loop) {}

AudioClip* AudioSource::Clip() const { return clip.Get(); }

void AudioSource::SetClip(AudioClip* newClip) {
    if (clip.Get() == newClip) return;
    if (main.id != 0) {
        System().Output().Stop(main.id);
        main = Voice{};
        // One-shots held by the same flag must stay held, so it is cleared only when none are
        // left.
        if (oneShots.empty()) paused = false;
    }
    clip = newClip;
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    Changed();
}

void AudioSource::SetMute(bool mute) {
    muted = mute;
    Changed();
}

void AudioSource::SetLoop(bool loops) {
    loop = loops;
    Changed();
}

AudioVoice AudioSource::Describe(const Voice& voice, bool loops) const {
    AudioVoice v;
    v.id = voice.id;
    v.clip = voice.clip.Get();
    v.offset = voice.time;
    // Volume 0.5 with a one-shot scale of 0.5 is reported as 0.25.
    v.volume = muted ? 0.0f : volume * voice.volumeScale;
    v.loop = loops;
    v.paused = paused;
    return v;
}

void AudioSource::Changed() {
    if (!HasSound()) return;
    AudioOutput& output = System().Output();
    if (main.id != 0) output.Change(Describe(main, loop));
    for (const Voice& shot : oneShots) output.Change(Describe(shot, false));
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled() && !IsMarkedForDestroy()) return true;
    Log::Warning(fmt::format("AudioSource on '{}' cannot {} while disabled", GetName(), what));
    return false;
}

AudioSource::Voice AudioSource::StartVoice(AudioClip* sound, float volumeScale) {
    AudioSystem& system = System();
    Voice voice;
    voice.id = system.NewVoice();
    voice.clip = sound;
    voice.volumeScale = volumeScale;
    voice.startedFrame = Runtime::Current().frameCount;
    system.Watch(this);
    return voice;
}

void AudioSource::Play() {
    if (!CanPlay("play") || !clip.Get()) return;
    AudioOutput& output = System().Output();
    if (main.id != 0) output.Stop(main.id);
    main = StartVoice(clip.Get(), 1.0f);
    if (paused) {
        paused = false;  // playing again releases the pause, one-shots included
        for (const Voice& shot : oneShots) output.Change(Describe(shot, false));
    }
    // Described after the pause is cleared, so the output does not receive the new voice as
    // paused.
    output.Start(Describe(main, loop));
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!oneShot) {
        Log::Warning(fmt::format("AudioSource on '{}': PlayOneShot without a clip", GetName()));
        return;
    }
    oneShots.push_back(StartVoice(oneShot, std::max(0.0f, volumeScale)));
    // On a paused source the one-shot is announced as paused and gains no time until the pause
    // ends.
    System().Output().Start(Describe(oneShots.back(), false));
}

void AudioSource::Stop() {
    if (!HasSound()) return;
    AudioOutput& output = System().Output();
    if (main.id != 0) output.Stop(main.id);
    for (const Voice& shot : oneShots) output.Stop(shot.id);
    main = Voice{};
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    if (!HasSound() || paused) return;
    paused = true;
    Changed();
}

void AudioSource::Resume() {
    if (!paused) return;
    paused = false;
    Changed();
}

bool AudioSource::Advance(Voice& voice, float seconds, int64_t frame, bool loops) {
    if (voice.startedFrame == frame) return true;
    const AudioClip* sound = voice.clip.Get();
    // A voice whose clip is gone counts as ended, so Step stops and removes it.
    if (!sound) return false;
    voice.time += seconds;
    if (voice.time < sound->Length()) return true;
    // A clip of length 0 ends even when looping; fmod by zero would turn the time into NaN.
    if (!loops || sound->Length() <= 0.0f) return false;
    // Keeps the overshoot: a 1.5 second clip that reaches 1.75 goes on from 0.25.
    voice.time = std::fmod(voice.time, sound->Length());
    return true;
}

void AudioSource::Step(float seconds, int64_t frame) {
    if (paused) return;
    AudioOutput& output = System().Output();
    if (main.id != 0 && !Advance(main, seconds, frame, loop)) {
        output.Stop(main.id);  // a clip that does not loop ends by itself
        main = Voice{};
    }
    std::erase_if(oneShots, [&](Voice& shot) {
        if (Advance(shot, seconds, frame, false)) return false;
        output.Stop(shot.id);
        return true;
    });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Looked up with a null check, unlike System(), since disabling needs no audio system when
    // nothing sounds.
    if (auto* system = Runtime::Current().FindService<AudioSystem>()) system->Forget(this);
}

}  // namespace Engine
