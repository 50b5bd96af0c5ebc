#pragma once
// A text on a UI rectangle. The text is kept exactly as given, rich-text tags included; nothing lays it out.
#include "engine/UIGraphic.h"

#include <string>

namespace Engine::UI {

class Text : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    /// Whether a renderer would read tags such as <b> or <color=...> as styling.
    bool supportRichText = true;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace Engine::UI
