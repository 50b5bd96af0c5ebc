#pragma once
// Pointer, touch and key state of the current frame, in the engine's usual vocabulary (Input::GetMouseButtonDown,
// Input::GetTouch...). The state changes only at the start of a frame (FramePhase::Input), from the events the
// InputDriver queued; "down" and "up" read true in exactly the one frame in which they happened. The primary
// pointer is both mouse button 0 and touch 0, as phones report a mouse, so game code may read either. After the
// state is applied the live EventSystem delivers this frame's UI pointer events, then the primary pointer's
// press, hold and release go to the colliders under it (Component::OnMouseDown, OnMouseDrag, OnMouseUp).
#include "engine/KeyCode.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct InputEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition{0.0f, 0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input : public EngineService {
public:
    /// Created by the runtime on first use; hooks itself into the Input phase.
    explicit Input(Runtime& runtime);

    /// Mouse button 0 (the primary pointer) went down in this frame; other buttons never do on a phone.
    static bool GetMouseButtonDown(int button);
    /// Mouse button 0 is held.
    static bool GetMouseButton(int button);
    /// Mouse button 0 was released in this frame.
    static bool GetMouseButtonUp(int button);
    /// The primary pointer's position in screen pixels (z is 0); kept after release.
    static Vector3 MousePosition();

    /// Fingers on the screen this frame, those that lifted in it included.
    static int TouchCount();
    /// The touch at `index` (0 .. TouchCount() - 1), in the order the fingers went down.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return true; }

    /// Some key, mouse button or finger is held.
    static bool AnyKey();
    /// Some key, mouse button or finger went down in this frame.
    static bool AnyKeyDown();

    /// Named buttons: "Fire1" (primary press), "Jump" (Space), "Submit" (Return), "Cancel" (Escape). An unknown
    /// name reads false with one warning naming it.
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    /// A key went down in this frame, is held, went up in this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Characters typed in this frame ('\b' for an erase).
    static const std::string& InputString();

private:
    /// Ages the previous frame's state and applies the driver's events due now (the Input phase of the frame).
    void BeginFrame();
    void Apply(const InputEvent& event);
    static Input& Current();
    enum class Edge { Down, Held, Up };
    static bool ButtonState(std::string_view buttonName, Edge edge);
    Touch* FindTouch(int fingerId);

    Runtime& runtime;
    std::vector<Touch> touches;
    Vector2 mousePosition{0.0f, 0.0f};
    bool mouseHeld = false;
    bool mouseDown = false;
    bool mouseUp = false;
    static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeyCount> keysHeld{};
    std::array<bool, kKeyCount> keysDown{};
    std::array<bool, kKeyCount> keysUp{};
    std::string inputString;
    std::vector<std::string> warnedButtons;
};

}  // namespace Engine
