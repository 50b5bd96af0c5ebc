#pragma once
// Writes and reads the stored looks of finished dolls. A save runs as a sequence over frames (the level's end
// waits for it): it fills the level's record from the steps that ran, names the skin, and copies each painted
// texture of the doll as a PNG into the record's own folder "DollVisualData/{n}/Textures/" in the data folder,
// then stores the list. The folders are bounded by the records (one per level the gallery lists, each folder
// numbered by its record's position), so saving never deletes another look's folder.
#include "doll/DollVisualData.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/Texture2D.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Glimmora {

class DollVisualDataManager : public Engine::Component {
public:
    static constexpr const char* kStoredKey = "DollVisualData";
    static constexpr const char* HairPrefix = "Hair";
    static constexpr const char* TexturesPrefix = "Textures/";
    static constexpr const char* TexturesSuffix = ".png";

    /// The doll's renderers: 0 the body (slot 0 the skin, further slots painted), 1 and 2 the eyes, others as 0.
    std::vector<Engine::Ref<Engine::Renderer>> dollRenderers;
    std::vector<Engine::Ref<Engine::Material>> dollSkinMaterials;  // the skins, looked up by name
    Engine::Ref<Engine::Material> defaultSkinMat;
    Engine::Ref<Engine::Material> defaultEyesMat;
    Engine::Ref<Engine::Texture> defaultTexture;
    int MaxSaveSize = 10;  // the number of looks the wardrobe lists
    int currentPathIndex = 0;  // the folder Path names; -1 after ApplyDefaultMaterials
    bool isSaving = false;
    DollVisualDataList dollVisualDataList;

    void Awake() override;
    void OnDestroy() override;

    /// "{data folder}/DollVisualData/{currentPathIndex}/".
    std::string Path() const;
    bool IsSaving() const { return isSaving; }

    /// Reads the stored list; unreadable text is kept aside and the list starts empty.
    void LoadData();
    /// Stores the list under "DollVisualData".
    void SaveData();
    /// Whether stored looks were read: a list with at least one record.
    bool HasData() const;
    /// Appends a record for `level` and its variant; nothing is stored until SaveData.
    void CreateData(int level, bool isFantasyLevel);
    /// Begins saving the finished doll of `levelIndex`; nothing when a save runs or the level has no record.
    void SaveVisuals(int levelIndex, bool isFantasy);

    /// Puts a stored look's skin and textures onto the doll.
    void ApplyMaterials(const DollVisualData& visualData);
    /// Puts the doll's own skin, eyes and empty textures back.
    void ApplyDefaultMaterials();
    /// Puts the stored hair textures of the current folder onto `hairObject`.
    void ApplyHairTexture(Engine::GameObject* hairObject);
    /// The look's icon picture, or null when its file is missing or unreadable. The caller destroys it.
    Engine::Texture2D* LoadDollVisualIcon(const DollVisualData& visualData) const;
    /// The first skin material named `materialName`, or null.
    Engine::Material* GetSkinMaterial(const std::string& materialName) const;
    /// A picture decoded from the PNG at `filePath`, or null with a warning. The caller destroys it.
    static Engine::Texture2D* LoadTexture(const std::string& filePath);
    /// Remembers the look the wardrobe put on and stores the list.
    void SaveWardrobeData();

    // The parts of a save, each given the record.
    Engine::Routine SavingVisuals(DollVisualData& visualData);
    void SaveOutfits(DollVisualData& visualData);
    void SaveDollSkin(DollVisualData& visualData);
    void SaveRenderer(DollVisualData& visualData, Engine::Renderer& renderer, int position);
    void SaveEyeRenderer(DollVisualData& visualData, Engine::Renderer& renderer, int position);
    void SaveHairColor(DollVisualData& visualData, Engine::GameObject* hairObject);

    /// The seconds each part of a save waits before the next.
    static constexpr float kSaveStepSeconds = 0.1f;

private:
    /// Writes one material's main texture (when it has one) as the PNG `fileName` of the current folder.
    void SaveTexture(DollVisualData& visualData, const Engine::Material* material, const std::string& fileName);
    /// A stored texture of the current folder, kept until the next look is applied.
    Engine::Texture2D* LoadStored(const std::string& fileName);
    void ForgetLoaded();

    std::vector<Engine::Ref<Engine::Texture2D>> loadedTextures;
};

}  // namespace Glimmora
