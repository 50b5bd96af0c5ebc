#pragma once
// A one-line text field. Pressing it gives it the keyboard; typed characters (InputDriver::Type) go in, '\b'
// erases one, Return ends the edit, Escape ends it with the text as it was before the edit. Ending the edit (also
// by pressing elsewhere) raises onEndEdit with the text.
#include "engine/Event.h"
#include "engine/UISelectable.h"

#include <string>

namespace Engine::UI {

class Text;

class InputField : public Selectable {
public:
    /// Shows the text (kept in step with it).
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// Raised with the text after every change.
    Event<std::string> onValueChanged;
    /// Raised with the text when an edit ends.
    Event<std::string> onEndEdit;

    /// The text as typed, UTF-8.
    const std::string& GetText() const { return text; }
    /// Sets the text (cut to the limit) and raises onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const { return focused; }
    /// Gives the field the keyboard.
    void ActivateInputField();
    /// Takes the keyboard away and raises onEndEdit.
    void DeactivateInputField();

    /// Reads this frame's typed characters while focused.
    void Update() override;
    // Lifecycle and handlers: selection gives the keyboard, deselection and disabling end the edit.
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Set(std::string value, bool notify);
    void ShowText();

    std::string text;
    std::string textBeforeEdit;
    bool focused = false;
};

}  // namespace Engine::UI
