#include "doll/SaveTextures.h"

#include "core/DollPictures.h"
#include "doll/DollManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmora {

void SaveTextures::OnDestroy() {
    for (const auto& picture : loaded) DestroyPicture(picture.Get());
    loaded.clear();
}

void SaveTextures::LoadTexturesToRenderer() {
    if (!Engine::Files::DirectoryExists(kFolder))
        throw std::runtime_error("Error : Supposed to have folderPath already defined with texture files to read.");
    // The scene's doll manager holds the layout; a scene without one gives it here.
    const DollManager* manager = DollManager::instance.Get();
    const std::vector<SavedTextureData>& layout = manager ? manager->textureData : textureData;
    for (size_t j = 0; j < rendsToSave.size(); ++j) {
        Engine::Renderer* renderer = rendsToSave[j].Get();
        if (!renderer || j >= layout.size()) continue;
        const std::vector<int32_t>& slots = layout[j].slotIndexes;
        for (Engine::PaintableTexture* paintable : renderer->GetGameObject()->GetComponents<Engine::PaintableTexture>()) {
            size_t k = 0;
            while (k < slots.size() && slots[k] != paintable->materialSlot) ++k;
            if (k == slots.size()) continue;
            Engine::Texture2D* picture =
                LoadPicture(fmt::format("{}/tempSave_{}_{}.png", kFolder, j, k), Engine::TextureFormat::RGBA32);
            if (!picture) continue;
            // The paintable texture takes the picture as what its slot shows (at the picture's own size); until
            // the painting package loads pictures into its own canvas, painting starts over from its start picture.
            loaded.emplace_back(picture);
            std::vector<Engine::Material*> own = renderer->Materials();
            const size_t slot = static_cast<size_t>(paintable->materialSlot);
            if (slot < own.size() && own[slot]) own[slot]->SetMainTexture(picture);
        }
    }
}

}  // namespace Glimmora
