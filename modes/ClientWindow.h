#pragma once
// A framed window that shows a copy of the saved client with a speech bubble cycling through short prompts; the
// revenge and challenge scenes show it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Glimmora {

class Client;

class ClientWindow : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> clientPos;                  // where the client copy stands
    Engine::Ref<Engine::Transform> speechBubble;               // may be absent
    Engine::Vector3 speechBubbleTweenScale{1.0f, 1.0f, 1.0f};  // the bubble's open scale
    float speechBubbleTweenDuration = 0.3f;
    float speechBubbleIntervalDuration = 5.0f;
    Engine::Ref<Engine::UI::Text> clientPromptText;  // may be absent
    std::vector<std::string> clientPrompts;
    bool promptTextOnActivate = true;

    Engine::RoutineHandle promptCoroutine;
    Engine::Ref<Client> currentClient;             // the shown copy
    std::optional<Engine::Vector3> originalScale;  // the bubble's closed scale, recorded once
    int promptedIndex = 0;

    Client* CurrentClient() const { return currentClient.Get(); }

    /// Shows the window with a copy of `clientPrefab` (none when the window is shown already).
    void Activate(Engine::GameObject* clientPrefab);
    /// Hides bubble, client copy and window.
    void Deactivate();
    /// The bubble opens with a random prompt, stays, closes.
    Engine::Routine ShowPromptText();
    void RepeatPrompt();
    void SelectRandomPrompt();
    void CloseSpeechBubble();
    /// The shown client laughs.
    void PromptReaction();
};

}  // namespace Glimmora
