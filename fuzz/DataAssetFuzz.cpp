// Loads arbitrary bytes as a data asset of every type the game reads through Resources::Load, and as the
// advertisement settings "Main" lays over its advertisement manager, in a copy of the game's assets folder so the
// references it names resolve to real assets. Whatever the bytes, a load gives the asset or none (with a
// warning), never a crash, a hang or undefined behaviour, and an asset is loaded once.
#include "core/ItemList.h"
#include "core/LevelDataCatalog.h"
#include "core/LevelTemplate.h"
#include "doll/BodyPartsPoseProfile.h"
#include "doll/PoseProfile.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/MaterialAsset.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/TextureAsset.h"
#include "fuzz/support/ScratchFolder.h"
#include "modes/BonusItemSpriteData.h"
#include "modes/ChallengeSpriteList.h"
#include "modes/RevengeSpriteList.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "shop/ShopCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

using namespace Glimmora;

// Where the input lies among the assets: a folder no authored asset uses.
constexpr std::string_view kInputPath = "Fuzz/Input";

struct Assets {
    FuzzSupport::ScratchFolder scratch{"glimmora-data-asset-fuzz"};
    std::filesystem::path folder = scratch.Path() / "assets";

    Assets() {
        std::filesystem::copy(GLIMMORA_ASSETS_DIR, folder, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder / "Fuzz");
    }
};

template <class T>
T* LoadOnce() {
    T* asset = Engine::Resources::Load<T>(kInputPath);
    if (Engine::Resources::Load<T>(kInputPath) != asset) std::abort();
    return asset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Assets assets;
    Engine::Log::SetEnabled(false);
    FuzzSupport::ScratchFolder::WriteFile(assets.folder / (std::string(kInputPath) + ".json"),
                                          std::string_view(reinterpret_cast<const char*>(data), size));

    Engine::RuntimeOptions options;
    options.dataDirectory = assets.scratch.Path() / "data";
    options.assetsDirectory = assets.folder;
    options.clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime runtime(options);

    LoadOnce<LevelTemplate>();
    LoadOnce<ItemList>();
    LoadOnce<LevelDataCatalog>();
    LoadOnce<Shops::ShopCatalog>();
    LoadOnce<PoseProfile>();
    LoadOnce<BodyPartsPoseProfile>();
    LoadOnce<RevengeSpriteList>();
    LoadOnce<ChallengeSpriteList>();
    LoadOnce<BonusItemSpriteData>();
    LoadOnce<AudioClipTable>();
    LoadOnce<Engine::AudioClip>();
    LoadOnce<Engine::AnimatorController>();
    LoadOnce<Engine::TextureAsset>();
    LoadOnce<Engine::MaterialAsset>();
    LoadOnce<Engine::Sprite>();

    // A template object: the manager gets its settings without waking up, as during a scene's build.
    auto* ads = Engine::GameObject::CreatePrefab("AdManager")->AddComponent<AdManager>();
    if (std::optional<Engine::Json> settings = runtime.Service<Engine::AssetDatabase>().ReadJson(kInputPath))
        Engine::FromJsonInto(*settings, *ads);
    return 0;
}
