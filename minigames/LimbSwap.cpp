/*
 * Runs a limb swap as two stages driven by flags that Update reads each frame: removal runs until
 * firstStage turns true, and the second stage runs while secondStage is false. The release that
 * completes the removal flips both, so the second stage starts in the same Update. The new limb
 * then comes from outside the frame loop: addLimbsRightArm fills addedLimbs, and the socket's
 * sensor sets isCollision. SecondStage combines these with the held finger, Attach sets endStep to
 * freeze the result, and a delayed nextStep hands over once per play.
 */
#include "minigames/LimbSwap.h"

#include "core/StepsManager.h"
#include "doll/DollAnim.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/HapticManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using EmojiHide = LimbSwapSettings::EmojiHide;

namespace {

constexpr const char* kHoldTag = "Hold";

void SetShown(const Engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

GameObject* ChildOf(const GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->GetTransform()->ChildCount()) return nullptr;
    return parent->GetTransform()->GetChild(index)->GetGameObject();
}

}  // namespace

LimbSwap::LimbSwap(const LimbSwapSettings& classSettings) : settings(classSettings) {
    // The grade follows the swap (half for the removal, full once attached); the step ends by itself.
    exitOnProgressFinished = false;
}

// The settings are positional: loose template, new-limb list, shake angle in degrees, selection
// delay in seconds, shop kind, emoji hiding. The templates are the right arm's, although the
// sensor that reports to this class is the leftArm one.
AddDollPart::AddDollPart()
    : LimbSwap({&LimbSwapTemplates::rightArm, &LimbSwapTemplates::rightArmAdd, 50.0f, 0.5f, CustomizeTypes::Arms,
                EmojiHide::OnStepEnd}) {}
RightArmRemoveAdd::RightArmRemoveAdd()
    : LimbSwap({&LimbSwapTemplates::leftArm, &LimbSwapTemplates::leftArmAdd, 25.0f, 0.5f, CustomizeTypes::Arms,
                EmojiHide::AfterHandOver}) {}
LeftLegRemoveAdd::LeftLegRemoveAdd()
    : LimbSwap({&LimbSwapTemplates::leftLegs, &LimbSwapTemplates::leftLegAdd, 25.0f, 0.75f, CustomizeTypes::Legs,
                EmojiHide::Never}) {}
RightLegRemoveAdd::RightLegRemoveAdd()
    : LimbSwap({&LimbSwapTemplates::rightLegs, &LimbSwapTemplates::rightLegAdd, 25.0f, 0.75f, CustomizeTypes::Legs,
                EmojiHide::Never}) {}

void LimbSwap::Awake() {
    Step::Awake();
    if (GameObject* socket = rightArmParent.Get()) socket->SetTag(kHoldTag);
    Invoke([this] { PlayRemoveTutorial(); }, 0.5f, "PlayRemoveTutorial");
}

void LimbSwap::OnEnable() {
    if (!mainCamera) mainCamera = Engine::Camera::Main();
}

void LimbSwap::OnDisable() { mainCamera = nullptr; }

void LimbSwap::OnDestroy() {
    // A swap the level never played still gives its socket back, so no later press treats the limb as holdable.
    if (GameObject* socket = rightArmParent.Get(); socket && socket->CompareTag(kHoldTag)) socket->SetTag("Untagged");
}

void LimbSwap::PlayRemoveTutorial() { SetShown(removeTutorial, true); }

void LimbSwap::DisableDollAnimator() {
    if (Engine::Animator* animator = dollAnim.Get()) animator->SetEnabled(false);
}

void LimbSwap::OnStepStart() {
    Step::OnStepStart();
    handedOver = false;
    Invoke([this] { DisableDollAnimator(); }, 0.5f, "DisableDollAnimator");
}

void LimbSwap::OnStepEnd() {
    Step::OnStepEnd();
    if (GameObject* socket = rightArmParent.Get()) socket->SetTag("Untagged");
    if (settings.emojiHide == EmojiHide::OnStepEnd)
        if (Engine::ParticleSystem* emoji = EmojiTriggerParticle.Get()) emoji->GetGameObject()->SetActive(false);
}

// The clip planes give only the start and the direction: the cast itself has no distance limit, so
// the far plane does not cut it off.
bool LimbSwap::CastRay(const Engine::Camera& cam, Engine::RaycastHit& hit) const {
    const Vector3 mouse = Engine::Input::MousePosition();
    const Vector3 farPoint = cam.ScreenToWorldPoint({mouse.x, mouse.y, cam.farClipPlane});
    const Vector3 nearPoint = cam.ScreenToWorldPoint({mouse.x, mouse.y, cam.nearClipPlane});
    const Vector3 along = farPoint - nearPoint;
    // Coinciding points would make normalize divide by zero. Written as a negated comparison, the
    // test also turns away a NaN length.
    if (!(glm::length(along) > 0.0f)) return false;
    return Engine::Physics::Raycast(Engine::Ray(nearPoint, glm::normalize(along)), hit, Engine::Physics::kInfinity,
                                    Engine::Physics::kAllLayers);
}

void LimbSwap::Update() {
    if (!firstStage) RemovalStage();
    if (!secondStage) SecondStage();
}

void LimbSwap::RemovalStage() {
    Engine::Camera* cam = mainCamera.Get();
    if (Engine::Input::GetMouseButton(0)) {
        // The ray is cast only until something is grabbed, so the finger may then slide off the
        // limb and still hold it.
        if (!selectedObject && cam) {
            Engine::RaycastHit hit;
            if (CastRay(*cam, hit) && hit.collider) {
                GameObject* touched = hit.collider->GetGameObject();
                // Hitting another collider ends this frame's work, but the cast is repeated next
                // frame while the finger stays down, so sliding onto the socket grabs it.
                if (!touched->CompareTag(kHoldTag)) return;
                selectedObject = touched;
            }
        }
        if (GameObject* held = selectedObject.Get(); held && cam) {
            const Vector3 onScreen = cam->WorldToScreenPoint(held->GetTransform()->Position());
            const Vector3 mouse = Engine::Input::MousePosition();
            // Reusing the held object's own screen depth keeps it in a plane parallel to the
            // screen as the finger moves. The point is applied only once the ring is full.
            worldPosition = cam->ScreenToWorldPoint({mouse.x, mouse.y, onScreen.z});
            SetShown(removeTutorial, false);
            SetShown(fillParent, true);
            if (Engine::UI::Image* ring = fill.Get()) {
                // Lifting the finger does not empty the ring. With progress 1, a 0.4 s hold leaves
                // 0.4, and a later 0.59 s hold reaches the 0.99 that counts as full.
                ring->SetFillAmount(std::min(1.0f, ring->FillAmount() + progress * Engine::Time::DeltaTime()));
                // Removal earns at most half the grade: a ring at 0.6 reports 0.3.
                UpdateProgress(0.5f * ring->FillAmount());
            }
            if (!endStep)
                if (GameObject* shaking = arm.Get()) {
                    Transform* t = shaking->GetTransform();
                    Vector3 euler = t->LocalEulerAngles();
                    // PingPong runs up to the shake angle and back. At 1000 degrees per second and
                    // an angle of 25, 0.01 s gives 10 degrees, and 0.04 s gives 40, folded back to
                    // 50 - 40 = 10.
                    euler.x = Engine::Mathf::PingPong(Engine::Time::TimeSinceStart() * rotateSpeed, settings.shakeAngle);
                    t->SetLocalEulerAngles(euler);
                }
        }
        const Engine::UI::Image* ring = fill.Get();
        if (ring && ring->FillAmount() >= 0.99f) {
            SetShown(fillParent, false);
            if (!isRemoveSuccess) {
                isRemoveSuccess = true;
                if (HapticManager* haptics = HapticManager::instance.Get()) haptics->SuccessHaptic();
            }
            if (instantiate) {
                instantiate = false;
                const GameObject* original = (templates.*settings.looseTemplate).Get();
                GameObject* socket = rightArmParent.Get();
                if (original && socket) {
                    GameObject* copy = Engine::Instantiate(original, characterParent.Get());
                    limbsControl = copy;
                    Transform* copyTransform = copy->GetTransform();
                    // The copy starts with every variant hidden, and the loop below shows just
                    // those active on the socket, by matching index: with socket child 2 showing,
                    // copy child 2 is shown and socket child 2 is hidden. Both child lists must
                    // therefore be in the same order.
                    for (int i = 0; i < copyTransform->ChildCount(); ++i) copyTransform->GetChild(i)->GetGameObject()->SetActive(false);
                    Transform* socketTransform = socket->GetTransform();
                    for (int i = 0; i < socketTransform->ChildCount(); ++i) {
                        GameObject* variant = socketTransform->GetChild(i)->GetGameObject();
                        if (GameObject* shown = ChildOf(copy, i); shown && variant->ActiveSelf()) shown->SetActive(true);
                        variant->SetActive(false);
                        // From here the finger holds the copy instead of the socket, so the move
                        // below leaves the socket on the doll.
                        selectedObject = copy;
                    }
                }
            }
            if (GameObject* held = selectedObject.Get()) held->GetTransform()->SetPosition(worldPosition);
        }
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        const Engine::UI::Image* ring = fill.Get();
        // A release before the ring is full changes no stage; it just lets go, and the next press
        // has to hit the limb again.
        if (GameObject* held = selectedObject.Get(); held && ring && ring->FillAmount() >= 0.99f) {
            held->GetTransform()->SetPosition(kThrownAway);
            firstStage = true;
            secondStage = false;
        }
        selectedObject = nullptr;
    }
}

void LimbSwap::SecondStage() {
    if (firstSpawn) {
        firstSpawn = false;
        if (DollAnim* doll = DollAnim::instance.Get()) doll->TurnOnAnimator();
        // Until onDelay runs, delay stays false and the placing code below ignores the finger.
        Invoke([this] { onDelay(); }, settings.selectionDelay, "onDelay");
    }
    if (GameObject* cam = camera.Get()) {
        Transform* t = cam->GetTransform();
        // Moves at most 2 units per second without overshooting. It stands before the endStep
        // return, so the camera goes on gliding after the limb is attached.
        t->SetPosition(Engine::Mathf::MoveTowards(t->Position(), camPos, 2.0f * Engine::Time::DeltaTime()));
    }
    GameObject* limb = addedLimbs.Get();
    const bool held = Engine::Input::GetMouseButton(0);
    if (held && delay && !endStep && limb) {
        Transform* t = limb->GetTransform();
        if (isCollision) {
            isOnPlace = true;
            // The parent is changed first because holdPosition is local: set earlier, it would be
            // measured in the old parent's space.
            t->SetParent(characterParent.Get());
            t->SetLocalPosition(holdPosition);
            t->SetRotation(Engine::Rotations::Euler(kLimbRotation));
            isSecond = true;
        } else {
            isOnPlace = false;
            t->SetParent(tempHold.Get());
            t->SetRotation(Engine::Rotations::Euler(kLimbRotation));
            isSecond = false;
            SetShown(fillParent2, false);
            if (Engine::UI::Image* ring = fill2.Get()) ring->SetFillAmount(0.0f);
        }
    }
    if (endStep) return;
    if (isOnPlace && limb) {
        SetShown(rightArmParent, true);
        Transform* t = limb->GetTransform();
        // The socket's own child takes over from the carried limb, matched by index to the limb's
        // active child; the carried limb is then hidden so the two are not seen together.
        for (int i = 0; i < t->ChildCount(); ++i)
            if (t->GetChild(i)->GetGameObject()->ActiveSelf()) ShowSocketChild(i, true);
        limb->SetActive(false);
        isSecond = true;
        if (held) Attach();
    } else if (limb) {
        Transform* t = limb->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            if (!t->GetChild(i)->GetGameObject()->ActiveSelf()) continue;
            SetShown(rightArmParent, false);
            ShowSocketChild(i, false);
        }
        limb->SetActive(true);
        isSecond = false;
    }
}

void LimbSwap::ShowSocketChild(int index, bool shown) {
    if (GameObject* variant = ChildOf(rightArmParent.Get(), index)) variant->SetActive(shown);
}

void LimbSwap::Attach() {
    if (Engine::ParticleSystem* emoji = EmojiTriggerParticle.Get()) {
        emoji->GetGameObject()->SetActive(true);
        emoji->Play();
    }
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->SuccessHaptic();
    SetShown(fillParent2, false);
    SetShown(UISelection, false);
    endStep = true;
    UpdateProgress(1.0f);
    if (Engine::ParticleSystem* particles = attach1.Get()) particles->Play();
    if (DollAnim* doll = DollAnim::instance.Get()) doll->DoWiggle();
    Invoke([this] { nextStep(); }, 1.0f, "nextStep");
}

void LimbSwap::onDelay() {
    delay = true;
    SetShown(rightCollider, true);
    SetShown(UISelection, true);
}

void LimbSwap::nextStep() {
    // A repeated call would advance the level twice; OnStepStart clears the flag for the next
    // play.
    if (handedOver) return;
    handedOver = true;
    if (DollAnim* doll = DollAnim::instance.Get()) doll->TurnOffAnimator();
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
    if (settings.emojiHide == EmojiHide::AfterHandOver)
        if (Engine::ParticleSystem* emoji = EmojiTriggerParticle.Get()) emoji->GetGameObject()->SetActive(false);
}

void LimbSwap::addLimbsRightArm(int index) {
    limbIndex = index;
    // The socket is emptied before the shop is asked, so it is hidden even when the pick is
    // refused below; addedLimbs then keeps whatever was chosen before.
    if (GameObject* socket = rightArmParent.Get()) {
        Transform* t = socket->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->GetGameObject()->SetActive(false);
        socket->SetActive(false);
    }
    // Limbs have no lock lists: the economy answers unlocked and free for them, and without it nothing is locked.
    if (ShopManager* shop = ShopManager::instance.Get();
        shop && shop->CheckLockedState(settings.kind, DataEnums::ItemTypes::Model, index)) {
        if (!shop->AttemptPurchase(settings.kind, DataEnums::ItemTypes::Model, index)) {
            Engine::Log::Warning("Not Enough Money");
            return;
        }
        shop->UnlockItem(settings.kind, DataEnums::ItemTypes::Model, index);
        if (GameObject* list = customizeUI.Get())
            if (auto* rows = list->GetComponent<PopulateGroupUI>()) rows->UnlockItemUI(DataEnums::ItemTypes::Model, index);
    }
    const auto& choices = templates.*settings.newLimbTemplates;
    // An index outside the list, or an entry left empty, is logged and dropped before anything is
    // created.
    if (index < 0 || index >= static_cast<int>(choices.size()) || !choices[static_cast<size_t>(index)]) {
        Engine::Log::Warning(fmt::format("{}: no new limb {}", GetName(), index));
        return;
    }
    Transform* hold = tempHold.Get();
    // An earlier choice still in the hold is removed, so trying several limbs does not pile them
    // up there.
    if (hold)
        for (int i = 0; i < hold->ChildCount(); ++i) Engine::Destroy(hold->GetChild(i)->GetGameObject());
    GameObject* limb = Engine::Instantiate(choices[static_cast<size_t>(index)].Get(), hold);
    addedLimbs = limb;
    // Taken right after creation, before this step moves the limb. SecondStage reuses the same
    // offset under characterParent, so a template's local position also decides where it sits on
    // the body.
    holdPosition = limb->GetTransform()->LocalPosition();
    limb->GetTransform()->SetRotation(Engine::Rotations::Euler(kLimbRotation));
    Engine::Log::Info("Instantiated");
}

}  // namespace Glimmora
