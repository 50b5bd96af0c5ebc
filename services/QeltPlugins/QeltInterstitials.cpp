/*
 * Runs interstitial requests through the shared QeltShowRequests state: Show hands over the
 * continue action, and the native closed message answers it. The shown and closed messages pause
 * and resume the music under one source.
 */
#include "services/QeltPlugins/QeltInterstitials.h"

#include "services/QeltPlugins/QeltShowRequests.h"
#include "services/QeltPlugins/QeltSoundMgr.h"

namespace Harvane::QeltPlugins {

namespace {
using State = QeltShowRequests<QeltInterstitials>;
}  // namespace

bool QeltInterstitials::Show(std::string_view location, std::function<void()> onContinue) {
    return State::Current().Show("QeltInterstitials", "getInterstitials", "show", location, std::move(onContinue));
}

Engine::Event<bool>& QeltInterstitials::ReadyEvent() { return State::Current().ready; }

bool QeltInterstitials::HasPendingRequest() { return State::Current().pending.IsPending(); }

void QeltInterstitials::OnInterstitialLoaded(std::string_view message) {
    State::Current().OnLoaded("OnInterstitialLoaded", message);
}

void QeltInterstitials::OnInterstitialShown(std::string_view) {
    QeltSoundMgr::PauseGameMusic(true, PauseSource::INTERSTITIAL);
}

void QeltInterstitials::OnInterstitialClosed(std::string_view) {
    // Resumes the music before the continue action runs, so an action that requests the next
    // interstitial is not followed by this resume.
    QeltSoundMgr::PauseGameMusic(false, PauseSource::INTERSTITIAL);
    State::Current().pending.Answer();
}

}  // namespace Harvane::QeltPlugins
