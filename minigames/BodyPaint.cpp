/*
 * Turns the chosen colour index into paint: the material at that index gives the colour, which
 * goes to both brushes, the can's label, the spray material and the particles. Awake caches the
 * two materials and applies the first colour. ChangeColor is the way in for a choice and passes an
 * index on to UseColor only once it is in range and unlocked, bought or earned by a video. The
 * current index is also what the indicator and a client's wish are compared with, so the colour
 * list, the shop's items and the wish pictures must share one order.
 */
#include "minigames/BodyPaint.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/Indicator.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/PaintHitBetween.h"
#include "engine/PaintSphere.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/UIImage.h"
#include "minigames/SprayControl.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/ConvertToRV.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

namespace {

// An empty reference is skipped, so a scene may leave out any of the objects passed here.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Activates the fader's object before setting the trigger, so the animator is on when it receives
// it. Both the start and the end of the step use it.
void ShowFader() {
    TurnOff* fader = TurnOff::instance.Get();
    if (!fader) return;
    fader->GetGameObject()->SetActive(true);
    if (Engine::Animator* animator = fader->anim.Get()) animator->SetTrigger("FadeOut");
}

}  // namespace

// The materials must be cached before ApplyColor runs, or the first colour would not reach the
// label and the spray. The front entry matches the initial index of 0; with an empty list the
// colour stays white.
void BodyPaint::Awake() {
    if (Engine::GameObject* can = sprayCan.Get())
        if (auto* renderer = can->GetComponent<Engine::Renderer>()) canLabel = renderer->GetMaterial();
    if (Engine::ParticleSystem* spray = sprayParticleSystem.Get())
        if (auto* renderer = spray->GetGameObject()->GetComponent<Engine::Renderer>())
            sprayMaterial = renderer->GetMaterial();
    if (!colorMatList.empty())
        if (const Engine::Material* first = colorMatList.front().Get()) ApplyColor(first->GetColor(kColorProperty));
}

void BodyPaint::OnStepStart() {
    Step::OnStepStart();
    for (Engine::PaintSphere* brush : {paintScript.Get(), backPaintScript.Get()})
        if (brush) brush->GetGameObject()->SetActive(true);
    ShowFader();
    SetShown(directionalLight, false);
    SetShown(EmojiTriggerPoints, true);
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ClientManager* clients = ClientManager::instance.Get();
    // A goal exists only when the level shows clients and their order is for body paint. Otherwise
    // isGoal is not set here, and RegisterColorUsed returns at once while it is false.
    if (level && level->showClients && clients &&
        clients->clientOrderType == DataEnums::ClientOrderType::BodyPaint) {
        isGoal = true;
        SetShown(goalParent, true);
        if (Engine::UI::Image* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
        // The wish is read from the client that ClientManager holds as the previous one.
        // RegisterColorUsed later looks up that client's goal picture in the item list stored
        // below.
        if (const Engine::GameObject* previous = clients->prevClient.Get()) client = previous->GetComponent<Client>();
        if (const DataContainer* data = DataContainer::instance.Get()) itemSpriteData = data->_itemSpriteData;
    }
}

// Puts back what OnStepStart switched: the brushes and emoji points go off and the directional
// light comes back on.
void BodyPaint::OnStepEnd() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetSprayPaintAudio(false, true);
    Step::OnStepEnd();
    for (Engine::PaintSphere* brush : {paintScript.Get(), backPaintScript.Get()})
        if (brush) brush->GetGameObject()->SetActive(false);
    ShowFader();
    SetShown(directionalLight, true);
    SetShown(EmojiTriggerPoints, false);
}

// Without a shop every colour counts as unlocked, so ChangeColor applies it directly.
bool BodyPaint::ColorLocked(int colorIndex) const {
    const ShopManager* shop = ShopManager::instance.Get();
    return shop && shop->CheckLockedState(CustomizeTypes::BodyPaint, ItemTypes::Model, colorIndex);
}

void BodyPaint::UnlockInUI(int colorIndex) {
    if (Engine::GameObject* ui = bodyPaintUI.Get())
        if (auto* row = ui->GetComponent<PopulateGroupUI>()) row->UnlockItemUI(ItemTypes::Model, colorIndex);
}

// An unlocked colour is used at once. A locked one goes to a video if its index is listed for one
// and ads are on, and otherwise to a purchase. With 3 and 7 listed, locked colour 3 offers a video
// while locked colour 4 must be bought.
void BodyPaint::ChangeColor(int colorIndex) {
    // UseColor indexes the list without a check, so this test guards it. With five materials, 0 to
    // 4 pass, while -1 and 5 are logged and ignored.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colorMatList.size())) {
        Engine::Log::Warning(fmt::format("BodyPaint: no colour {} in colorMatList", colorIndex));
        return;
    }
    if (ColorLocked(colorIndex)) {
        AdManager* ads = AdManager::instance.Get();
        if (ads && !ads->DisableAds()) {
            const std::vector<int>& listed = ads->BodyPaintRVs();
            if (std::find(listed.begin(), listed.end(), colorIndex) != listed.end()) {
                // The answer may come after the step is gone, so the callback holds a reference it
                // can test instead of a bare `this`.
                Engine::Ref<BodyPaint> self(this);
                ads->ShowRewardedAd("BodyPaintColor", [self, colorIndex](bool watched) {
                    BodyPaint* step = self.Get();
                    if (!step) return;
                    // An unfinished video leaves the colour locked and the current one in use.
                    if (!watched) {
                        Engine::Log::Info("Didn't finish ad");
                        return;
                    }
                    // The unlock must come before ChangeColor is called again below; a colour
                    // still locked would lead straight back to another video.
                    if (ShopManager* shop = ShopManager::instance.Get())
                        shop->UnlockItem(CustomizeTypes::BodyPaint, ItemTypes::Model, colorIndex);
                    step->UnlockInUI(colorIndex);
                    if (Engine::GameObject* ui = step->bodyPaintUI.Get())
                        if (auto* videoCells = ui->GetComponent<ConvertToRV>()) {
                            videoCells->SetTargetSelectorParticle(colorIndex);
                            videoCells->SelectItemCheckmark(colorIndex);
                        }
                    step->ChangeColor(colorIndex);
                });
                // The colour does not change yet; the callback finishes the choice.
                return;
            }
        }
        ShopManager* shop = ShopManager::instance.Get();
        // A refused purchase returns before anything is unlocked, so the previous colour stays in
        // use.
        if (!shop || !shop->AttemptPurchase(CustomizeTypes::BodyPaint, ItemTypes::Model, colorIndex)) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        shop->UnlockItem(CustomizeTypes::BodyPaint, ItemTypes::Model, colorIndex);
        UnlockInUI(colorIndex);
    }
    UseColor(colorIndex);
}

// The index must already lie within colorMatList; ChangeColor sees to that.
void BodyPaint::UseColor(int colorIndex) {
    if (const Engine::Material* material = colorMatList[colorIndex].Get()) ApplyColor(material->GetColor(kColorProperty));
    currentColorIndex = colorIndex;
    // Clearing the flag lets the next movement of the can count as the first for this colour,
    // which is when StartPaint is due.
    if (SprayControl* spray = sprayScript.Get()) spray->internalStartPaintCall = false;
}

void BodyPaint::ApplyColor(const Engine::Color& color) {
    currentColor = color;
    for (Engine::PaintSphere* brush : {paintScript.Get(), backPaintScript.Get()})
        if (brush) brush->color = color;
    if (Engine::Material* label = canLabel.Get()) label->SetColor(kColorProperty, color);
    if (Engine::Material* spray = sprayMaterial.Get()) spray->SetColor(kColorProperty, color);
    if (Engine::ParticleSystem* particles = sprayParticleSystem.Get()) particles->main.startColor = color;
}

// The checkmark is activated only if it is not already on and the indicator accepts the current
// index, so repeated calls do not activate it again.
void BodyPaint::StartPaint() {
    Indicator* shown = indicator.Get();
    if (shown && !shown->CheckIndicatorState() && shown->CheckIndex(currentColorIndex)) shown->ActivateCheckmark();
}

// Once met, the goal stays met: goalDone makes later presses return early, even after a change of
// colour.
void BodyPaint::RegisterColorUsed() {
    if (!isGoal || goalDone) return;
    const Client* wish = client.Get();
    const ItemList* pictures = itemSpriteData.Get();
    if (!wish || !pictures) return;
    const auto& list = pictures->bodyPaintList;
    // The position of the client's picture in bodyPaintList is the wished colour's index. A
    // picture at position 2 is matched only while colour 2 is in use; one that is not in the list
    // never meets the goal.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const auto& sprite) { return sprite.Get() == wish->clientGoal.Get(); });
    if (found == list.end() || static_cast<int>(found - list.begin()) != currentColorIndex) return;
    goalDone = true;
    SetShown(checkmark, true);
}

void BodyPaint::UndoPaint() {
    if (Engine::PaintHitBetween* undo = undoPaintTool.Get()) undo->ManuallyHitNow();
}

void BodyPaint::BodySparkle() {
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
