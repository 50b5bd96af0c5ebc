#pragma once
// Pictures of what the player saw, for `glimmora play --screenshots`: the main camera's view drawn through the
// software renderer into "screenshots/" in the data folder, one PNG per step. The renderer draws the 3D scene
// only: the UI canvases are not in the pictures.
#include <string>
#include <string_view>

namespace Glimmora {

class Screenshots {
public:
    /// The folder in the data folder the pictures go to.
    static constexpr std::string_view kFolder = "screenshots";

    /// "L03_05_CustomizeTop" for step 5 of "Level 3" ("L03_Fantasy_05_..." for a fantasy variant): sorted by
    /// name, the pictures are in the order played.
    static std::string FileName(std::string_view levelLabel, int stepIndex, std::string_view stepName);
    /// Draws the main camera's view now and writes it as `fileName` plus ".png" into the folder; false with a
    /// log line when there is no main camera or the file could not be written.
    static bool Take(const std::string& fileName);
};

}  // namespace Glimmora
