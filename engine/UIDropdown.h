#pragma once
// A choice among options. A click opens a list of the options on top of everything else; a click on an option
// selects it and closes the list, a click beside the list closes it. Value is the selected option's index.
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UISelectable.h"

#include <string>
#include <vector>

namespace Engine::UI {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    Dropdown() = default;
    /// A copy starts closed: the open list belongs to the original.
    Dropdown(const Dropdown& other);

    /// Shows the selected option's text.
    Ref<Text> captionText;
    /// Shows the selected option's image.
    Ref<Image> captionImage;
    /// Raised with the new index whenever it changes with notification.
    Event<int> onValueChanged;

    /// The options; changing them refreshes the caption.
    const std::vector<OptionData>& Options() const { return options; }
    /// Replace, extend or empty the options (emptying selects index 0).
    void SetOptions(std::vector<OptionData> newOptions);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    /// The selected option's index.
    int Value() const { return value; }
    /// Clamped to the options (0 without options); raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Puts the selected option into the caption.
    void RefreshShownValue();

    /// Opens the option list.
    void Show();
    /// Closes the option list.
    void Hide();
    /// The list is open.
    bool IsExpanded() const { return list.Get() != nullptr; }
    /// The open list's item of option `index` (for finding it on screen), or null.
    RectTransform* ListItem(int index) const;

    // Handlers: a click opens the list; disabling closes it.
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void Choose(int index);

    std::vector<OptionData> options;
    int value = 0;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
};

}  // namespace Engine::UI
