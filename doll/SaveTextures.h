#pragma once
// Reloads painted textures of the doll from the folder "SavedTextureData" in the data folder: for renderer j of
// `rendsToSave` and a paintable texture on it whose slot is entry k of `textureData[j].slotIndexes`, the file
// "tempSave_{j}_{k}.png". Nothing in the game writes those files; a missing folder is an error to the caller.
#include "doll/SavedTextureData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include <vector>

namespace Glimmora {

class SaveTextures : public Engine::Component {
public:
    static constexpr const char* kFolder = "SavedTextureData";

    std::vector<Engine::Ref<Engine::Renderer>> rendsToSave;
    /// The doll's painting set-up, by renderer, read when the scene has no doll manager (which holds it).
    std::vector<SavedTextureData> textureData;

    void OnDestroy() override;

    /// Has no behaviour: nothing writes the files LoadTexturesToRenderer reads.
    void SaveRendererTextures() {}
    /// Reloads every paintable texture that has a file; raises an error when the folder is missing.
    void LoadTexturesToRenderer();

private:
    std::vector<Engine::Ref<Engine::Texture2D>> loaded;
};

}  // namespace Glimmora
