/*
 * Runs an edit of a UTF-8 text from focus to end. Selection or a direct call starts it, and Update
 * applies each frame's typing to a copy that it stores through Set. Deselecting, disabling, Return
 * and Escape all end it through DeactivateInputField, whose `focused` check keeps onEndEdit to one
 * call per edit.
 */
#include "engine/UIInputField.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UIText.h"

namespace Engine::UI {

namespace {

// Bytes after the first of a UTF-8 character have the form 10xxxxxx. In the pair C3 A9 only A9
// matches, so counting the other bytes counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& s) {
    size_t count = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

/// Cuts a UTF-8 text to at most `limit` characters, never inside a character.
std::string CutToCharacters(std::string s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i])) continue;
        // Tested at the first byte of the next character, so the last character kept has all its
        // bytes.
        if (count == limit) {
            s.resize(i);
            return s;
        }
        ++count;
    }
    return s;
}

void EraseLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuationByte(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0) value = CutToCharacters(std::move(value), static_cast<size_t>(characterLimit));
    // Compared after the cut, so input that differs only beyond the limit neither touches the
    // widgets nor raises the event.
    if (value == text) return;
    text = std::move(value);
    ShowText();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }

void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::ShowText() {
    if (Text* shown = textComponent.Get()) shown->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    // A second activation during an edit must not overwrite textBeforeEdit, which Escape restores.
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    textBeforeEdit = text;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::Update() {
    if (!focused) return;
    std::string edited = text;
    bool ended = false;
    bool accepting = true;  // whether the character being read fits; its continuation bytes follow it
    for (char c : Input::InputString()) {
        if (c == '\b') {
            EraseLastCharacter(edited);
        } else if (c == '\n' || c == '\r') {
            ended = true;
            break;
        } else if (IsContinuationByte(c)) {
            // When a character was refused, its remaining bytes are dropped with it; otherwise
            // stray bytes would break the UTF-8.
            if (accepting) edited += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            accepting = false;  // a one-line field takes no control characters
        } else {
            accepting = characterLimit <= 0 || CharacterCount(edited) < static_cast<size_t>(characterLimit);
            if (accepting) edited += c;
        }
    }
    // Handled after the typed characters, so Escape discards this frame's typing as well.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        edited = textBeforeEdit;
        ended = true;
    }
    if (Input::GetKeyDown(KeyCode::Return)) ended = true;
    // Stored before the edit ends, so onEndEdit receives the final text.
    SetText(std::move(edited));
    if (ended) {
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedGameObject() == GetGameObject()) {
            events->SetSelectedGameObject(nullptr);  // deselecting ends the edit
        }
        // Does nothing if deselecting has already ended the edit; it is needed when the field was
        // activated without being the selected object.
        DeactivateInputField();
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

}  // namespace Engine::UI
