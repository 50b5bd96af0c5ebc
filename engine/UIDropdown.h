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

    /// Shows the selected option's text.
    Ref<Text> captionText;
    /// Shows the selected option's image.
    Ref<Image> captionImage;
    /// Raised with the new index whenever it changes with notification.
    Event<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> newOptions);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    int Value() const { return value; }
    /// Clamped to the options (0 without options); raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Puts the selected option into the caption.
    void RefreshShownValue();

    /// Opens the option list.
    void Show();
    void Hide();
    bool IsExpanded() const { return list.Get() != nullptr; }
    /// The open list's item of option `index` (for finding it on screen), or null.
    RectTransform* ListItem(int index) const;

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
