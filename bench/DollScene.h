#pragma once
// A doll-like scene of about 7,000 triangles (head, hair, dress, arms and legs, one light) seen by a camera that
// draws into a 512x512 render texture: the picture a photo of a finished doll takes.
#include <memory>

namespace Engine {
class Camera;
class RenderTexture;
class Runtime;
}  // namespace Engine

namespace GlimmoraBench {

struct DollScene {
    Engine::Camera* camera = nullptr;
    Engine::RenderTexture* target = nullptr;
    int triangles = 0;
};

/// Builds the scene in `runtime`, which owns everything made.
DollScene BuildDollScene(Engine::Runtime& runtime);

}  // namespace GlimmoraBench
