/*
 * Checks the gallery manager's buttons, its static close event and its rule of a single instance,
 * on a scene with a hidden overlay and six hidden panels. The constructor loads that scene, so
 * each test starts with one gallery in place, and a second one is the duplicate.
 */
#include "shop/GalleryManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using Glimmora::GalleryManager;
using Glimmora::Testing::EngineTest;

namespace {

class GalleryManagerTest : public EngineTest {
protected:
    GalleryManagerTest() {
        LoadScene("Main", [this] {
            overlay = Engine::GameObject::Create("Gallery");
            // The overlay and its panels start hidden, so one found active later was opened by the
            // manager.
            overlay->SetActive(false);
            Engine::GameObject* panels = Engine::GameObject::Create("Panels", overlay);
            for (int i = 0; i < 6; ++i) {
                Engine::GameObject* panel = Engine::GameObject::Create("Panel" + std::to_string(i), panels);
                panel->SetActive(false);
                // The name input is the panel at index 5, the last of the six; the manager is not
                // handed it, so its place under "Panels" matters.
                if (i == 5) nameInput = panel;
            }
            gallery = Engine::GameObject::Create("GalleryManager")->AddComponent<GalleryManager>();
            gallery->galleryObj = overlay;
        });
    }

    Engine::GameObject* overlay = nullptr;
    Engine::GameObject* nameInput = nullptr;
    GalleryManager* gallery = nullptr;
};

TEST_F(GalleryManagerTest, OpensTheOverlayAndTheNameInput) {
    gallery->OpenGalleryWithButton();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FALSE(nameInput->ActiveSelf());
    gallery->TurnOnUserInput();
    EXPECT_TRUE(nameInput->ActiveSelf());
}

TEST_F(GalleryManagerTest, TheCloseButtonRaisesTheClassWideEvent) {
    int closed = 0;
    // The event belongs to the class and not to this gallery, and the handler refers to a local
    // variable, so it has to be removed before the test returns.
    Engine::Subscription subscription = GalleryManager::CloseGallery.Add([&] { ++closed; });
    gallery->CloseGalleryWithButton();
    GalleryManager::CloseGallery.Remove(subscription);
    EXPECT_EQ(closed, 1);
}

TEST_F(GalleryManagerTest, ASecondGalleryRemovesOnlyItsComponent) {
    Engine::GameObject* other = Engine::GameObject::Create("SecondGallery");
    other->AddComponent<GalleryManager>();
    // The duplicate component is gone only after a frame; its object must survive, as it may carry
    // other components.
    Frames(1);
    EXPECT_EQ(GalleryManager::instance.Get(), gallery);
    EXPECT_EQ(other->GetComponent<GalleryManager>(), nullptr);
    EXPECT_FALSE(other->IsMarkedForDestroy());
}

}  // namespace
