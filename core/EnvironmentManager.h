#pragma once
// The stage surroundings of the main scene: the normal room, the fantasy setting and the client's setting, each
// created from its template the first time it is needed and kept for the scene. The client setting and the
// default setting are never shown together.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Glimmora {

class EnvironmentManager : public Engine::Component {
public:
    /// The live manager of this scene.
    static inline Engine::Ref<EnvironmentManager> instance;

    // Scene settings.
    Engine::Ref<Engine::GameObject> normalEnvironmentPrefab;
    Engine::Ref<Engine::GameObject> fantasyEnvironmentPrefab;
    Engine::Ref<Engine::GameObject> clientEnvironmentPrefab;
    bool activate = false;                          // the manager works at all
    bool enableFogForFantasy = false;               // the fantasy setting uses scene fog
    bool enableFantasyGameplayEnvironment = false;  // the fantasy setting only at step 0

    // State.
    bool switchEnvironment = false;                    // fantasy mode is on for this level
    Engine::Ref<Engine::GameObject> defaultEnvironment;  // the normal room, or the fantasy setting once switched
    Engine::Ref<Engine::GameObject> normalEnvironment;   // the normal room placed in the scene
    Engine::Ref<Engine::GameObject> fantasyEnvironment;
    Engine::Ref<Engine::GameObject> clientEnvironment;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Makes this manager the live one.
    void InitInstance();
    /// The level starts: with `isFantasy` the fantasy setting becomes the default and replaces the normal room.
    void ManualSwitchActivate(bool isFantasy);
    /// Shows the client's setting (`state`) or the default setting, never both.
    void ClientEnvironmentState(bool state);
    /// Whether the client's setting was ever created, shown or not.
    bool IsClientEnvironmentActive() const;
    /// Shows the default setting, creating it from the normal template when missing.
    void EnableDefaultEnvironment();
    /// Hides the default setting (a step shows its own).
    void DisableDefaultEnvironment();

private:
    /// `slot`'s object, created from `prefab` when it has none; null without a template.
    static Engine::GameObject* Ensure(Engine::Ref<Engine::GameObject>& slot, const Engine::Ref<Engine::GameObject>& prefab);
};

}  // namespace Glimmora
