#pragma once
// The step that closes every main level: the player chooses a box for the finished doll, swipes it down over the
// doll, taps to close its lid, and the result picture is taken. The picture is written to the data folder under
// the level's doll picture name and kept for the ending's recap (RecapPicture); a smaller one goes to the client.
#include "core/Smoother3D.h"
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RenderTexture.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
namespace UI {
class Button;
class RawImage;
class Toggle;
class ToggleGroup;
}  // namespace UI
}  // namespace Engine

namespace Glimmora {

class Box;
class CustomizeTop;
class DollNew;
class DragInput_UI;
class SetOrientation;

class DollBox : public Step {
public:
    // Scene settings.
    float swipeSensitivity = 150.0f;          // screen pixels of downward swipe that pull the box in
    Smoother3D positionSmoother{0.25f};       // moves the box to endLocation
    std::vector<Engine::Ref<Engine::GameObject>> dollBoxList;         // boxes of ordinary levels, by box index
    std::vector<Engine::Ref<Engine::GameObject>> dollBoxFantasyList;  // boxes of fantasy levels
    Engine::Ref<Engine::Animator> charAnim;  // the doll's animation (optional)
    Engine::Ref<Engine::Transform> endLocation;
    Engine::Ref<Engine::Transform> coverStartLocation;
    Engine::Ref<Engine::RenderTexture> _recapTexture;      // the boxed doll as the gallery shows it
    Engine::Ref<Engine::RenderTexture> dollResultTexture;  // the client's result picture
    std::vector<Engine::Ref<Engine::GameObject>> confettiFX;
    Engine::Ref<Engine::GameObject> spinTutorial;
    Engine::Ref<Engine::GameObject> swipeTutorial;
    Engine::Ref<Engine::GameObject> tapTutorial;
    Engine::Ref<Engine::GameObject> selectionPointTutorial;  // optional
    Engine::Ref<DragInput_UI> dragUI;                        // spins the boxed doll
    Engine::Ref<Engine::Transform> recapDollPos;             // optional
    Engine::Ref<CustomizeTop> topScript;
    /// The stage doll: its shown "Cloth" is the current top.
    Engine::Ref<DollNew> doll;
    Engine::Ref<Engine::GameObject> dressMain;  // the doll's top while boxed
    Engine::Ref<Engine::GameObject> boxesParent;
    Engine::Ref<SetOrientation> setScript;  // on this object, taken at creation; its target places the doll
    Engine::Ref<Engine::GameObject> camParent;
    Engine::Ref<Engine::GameObject> camera1;  // choosing
    Engine::Ref<Engine::GameObject> camera2;  // pulling in
    Engine::Ref<Engine::GameObject> camera3;  // the closed box
    Engine::Ref<Engine::GameObject> stepUI;   // the box selection
    Engine::Ref<Engine::UI::Button> backButton;
    Engine::Ref<Engine::GameObject> skipNextButton;
    Engine::Ref<Engine::UI::RawImage> pictureImage;  // optional: shows the picture
    Engine::Ref<Engine::Animator> tutorialAnim;      // the swipe hint (optional)
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;  // one toggle per box, in box order, on its children
    std::vector<Engine::Ref<Engine::GameObject>> toggleObjects;  // hidden once the box is pulled in
    bool skipInput = false;  // the simple variant: no swipe and no lid

    // Run-time state.
    Engine::Ref<Engine::GameObject> currentBox;
    Engine::Ref<Engine::GameObject> currentTick;
    bool activated = false;
    bool pullIn = false;
    bool closeLid = false;
    bool phase3 = false;
    bool takePhoto = false;
    bool savingPictures = false;  // from TakePicture until the client's result picture is written
    bool allowDrag = false;
    bool rotated = false;
    bool fantasyMode = false;
    Engine::Ref<Engine::Animator> boxAnim;
    Engine::Ref<Box> boxScript;
    Engine::Vector2 lastMousePos{0.0f, 0.0f};
    Engine::Vector2 currentMousePos{0.0f, 0.0f};
    float yDiff = 0.0f;
    Engine::RoutineHandle tutorialCoroutine;

    int BoxPrice() const { return boxPrice; }
    void SetBoxPrice(int price) { boxPrice = price; }
    /// The picture taken last in this level, for the ending's recap; null before it. Destroyed with the step.
    Engine::Texture2D* RecapPicture() const { return recapPicture.Get(); }
    /// The data-folder file the picture was written to; empty before it.
    const std::string& PictureFileName() const { return pictureFileName; }
    /// The boxes of the mode being played.
    const std::vector<Engine::Ref<Engine::GameObject>>& Boxes() const;
    /// The toggle of box `index`, or null.
    Engine::UI::Toggle* BoxToggle(int index) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// A box toggle was switched on.
    void SelectDollBox(int boxIndex);
    /// The back button.
    void GoBackToCustomize();
    /// The simple variant's next button: straight to the picture.
    void SkipInputNextButton();
    void ToggleFantasyMode(bool isOn);
    /// Places the doll for the picture, saves it a frame later, and moves on after the recap's time.
    void TakePicture();
    /// Writes the picture and the client's result picture, once per step start.
    void SavePicture();

    /// Closer than this to endLocation the box is in place.
    static constexpr float kArrivedDistance = 0.01f;

private:
    /// The choice once any interstitial has let the game go on.
    void HandleSelection(int boxIndex);
    /// A locked box listed for a rewarded video: the video, then the choice.
    void UnlockWithVideo(int boxIndex);
    /// Shows the chosen box and makes it current.
    void TakeBox(int boxIndex);
    /// The cells show the mode's boxes and their locks; the row's own population is the item row's.
    void RefreshBoxCells();
    /// Keeps the shown top in dressMain; a cloth top ignores the doll's moves.
    void HoldDress();
    /// Shows `camera` and makes it the live one among camParent's children.
    void MakeLive(const Engine::Ref<Engine::GameObject>& camera);
    /// The doll's place in a box that has one, mirrored across the box as the box's set-up wants it.
    std::optional<Engine::Vector3> MirroredPlaceInBox() const;
    void PlaceDollForPicture(Engine::Transform* place) const;
    void PressesAndPull();
    Engine::Routine ShowLater(Engine::Ref<Engine::GameObject> object, bool shown, float seconds);
    Engine::Routine TakePictureLater(float seconds);
    Engine::Routine NextStepLater(float seconds);
    Engine::Routine FlashGallery(float duration);
    /// Draws on the picture whose drawing TakePicture began, the next frame, and saves it the frame after.
    Engine::Routine FinishPictureAndSave();
    /// Draws the client's result picture over the next two frames, writes it and hands it to the client manager.
    Engine::Routine DrawAndSaveResultPicture();
    bool IsLocked(int boxIndex) const;
    bool ListedForVideo(int boxIndex) const;

    int boxPrice = 0;
    int chosenIndex = -1;
    Engine::Ref<Engine::Texture2D> recapPicture;
    std::string pictureFileName;
};

}  // namespace Glimmora
