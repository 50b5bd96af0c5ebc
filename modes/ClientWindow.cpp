/*
 * Opens a window around a fresh copy of a client and runs a speech bubble over it. Opening records
 * the bubble's resting scale, places the copy and, if so configured, starts a routine that grows
 * the bubble, lets the end of that tween pick the text, and shrinks it again. The recorded scale
 * and the routine handle are shared state: closing early needs both, so opening comes first.
 */
#include "modes/ClientWindow.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIText.h"
#include "modes/Client.h"

namespace Glimmora {

namespace {

constexpr const char* kClientLayer = "IdleClient";

void SetText(const Engine::Ref<Engine::UI::Text>& field, const std::string& text) {
    if (Engine::UI::Text* t = field.Get()) t->SetText(text);
}

}  // namespace

void ClientWindow::Activate(Engine::GameObject* clientPrefab) {
    if (GetGameObject()->ActiveSelf() || !clientPrefab) return;
    Engine::Transform* bubble = speechBubble.Get();
    // Recorded before a tween can change the bubble, and only once, so a later opening cannot take
    // an enlarged scale for the resting one.
    if (bubble && !originalScale) originalScale = bubble->LocalScale();
    SetText(clientPromptText, "");
    GetGameObject()->SetActive(true);

    Engine::Transform* place = clientPos.Get();
    Engine::GameObject* copy = Engine::Instantiate(clientPrefab, place);
    if (copy) {
        if (place) copy->GetTransform()->SetPositionAndRotation(place->Position(), place->Rotation());
        // Only what is shown now joins the window's layer: a hidden client brings nothing into view.
        const int layer = Engine::LayerMask::NameToLayer(kClientLayer);
        for (Engine::Transform* part : copy->GetComponentsInChildren<Engine::Transform>(false))
            part->GetGameObject()->SetLayer(layer);
        copy->SetActive(true);
        currentClient = copy->GetComponent<Client>();
    }
    if (promptTextOnActivate) promptCoroutine = StartCoroutine(ShowPromptText());
}

// With the defaults (0.3 s tween, 5 s interval) the prompt appears at about 0.3 s, shrinking
// starts at 5 s and the routine ends at 7.5 s. Without a bubble no prompt is picked, but both
// waits still run.
Engine::Routine ClientWindow::ShowPromptText() {
    const Engine::Ref<ClientWindow> self(this);
    if (Engine::Transform* bubble = speechBubble.Get()) {
        bubble->GetGameObject()->SetActive(true);
        // The text waits for the full scale. The callback holds a reference and checks it, since
        // the window may be gone by then.
        Engine::Tweens::Scale(bubble, speechBubbleTweenScale, speechBubbleTweenDuration).OnComplete([self] {
            if (ClientWindow* window = self.Get()) window->SelectRandomPrompt();
        });
    }
    co_await Engine::WaitSeconds(speechBubbleIntervalDuration);
    if (Engine::Transform* bubble = speechBubble.Get()) {
        Engine::Tweens::Scale(bubble, originalScale.value_or(bubble->LocalScale()), speechBubbleTweenDuration)
            .OnStart([self] {
                if (ClientWindow* window = self.Get()) SetText(window->clientPromptText, "");
            });
    }
    co_await Engine::WaitSeconds(speechBubbleIntervalDuration * 0.5f);
    promptCoroutine = {};
}

void ClientWindow::RepeatPrompt() { promptCoroutine = StartCoroutine(ShowPromptText()); }

void ClientWindow::SelectRandomPrompt() {
    if (clientPrompts.empty()) return;
    // The result indexes the list unchecked, so the upper bound must be exclusive: three prompts
    // give 0 to 2. The same prompt may come twice running.
    promptedIndex = Engine::Random::Range(0, static_cast<int>(clientPrompts.size()));
    SetText(clientPromptText, clientPrompts[static_cast<size_t>(promptedIndex)]);
}

void ClientWindow::CloseSpeechBubble() {
    // Stopped first, so that a routine still waiting does not start its own shrink tween later.
    StopCoroutine(promptCoroutine);
    promptCoroutine = {};
    Engine::Transform* bubble = speechBubble.Get();
    if (!bubble || !originalScale) return;
    const Engine::Ref<ClientWindow> self(this);
    const Engine::Ref<Engine::Transform> bubbleRef(bubble);
    Engine::Tweens::Scale(bubble, *originalScale, speechBubbleTweenDuration)
        .OnStart([self] {
            if (ClientWindow* window = self.Get()) SetText(window->clientPromptText, "");
        })
        .OnComplete([bubbleRef] {
            if (Engine::Transform* b = bubbleRef.Get()) b->GetGameObject()->SetActive(false);
        });
}

void ClientWindow::Deactivate() {
    if (!GetGameObject()->ActiveSelf()) return;
    StopCoroutine(promptCoroutine);
    promptCoroutine = {};
    if (Engine::Transform* bubble = speechBubble.Get()) bubble->GetGameObject()->SetActive(false);
    if (Client* client = currentClient.Get()) client->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
}

void ClientWindow::PromptReaction() {
    if (Client* client = currentClient.Get()) client->LaughReaction();
}

}  // namespace Glimmora
