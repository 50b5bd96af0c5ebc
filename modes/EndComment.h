#pragma once
// Sometimes fills the comment box of the unlock-progress panel with a random commenter's avatar, name and remark.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Glimmora {

class UnlockCustomize;

struct CommentorData {
    Engine::Ref<Engine::Sprite> avatarIcon;
    std::string commentorName;
    std::string commentText;
};

class EndComment : public Engine::Component {
public:
    std::vector<CommentorData> commentorData;
    float chanceSpawn = 0.5f;  // a comment shows with chance chanceSpawn / 0.9 (always from 0.9 on)
    bool disableComment = false;

    /// With the chance, a random commenter's comment in `scriptRef`'s box; otherwise the box is hidden.
    void TrySpawnEndComment(UnlockCustomize* scriptRef);
    /// No comment until EnableComment; the box is hidden.
    void DisableComment(UnlockCustomize* scriptRef);
    void EnableComment();
};

}  // namespace Glimmora
