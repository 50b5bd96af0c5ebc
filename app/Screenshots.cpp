/*
 * Names and takes the pictures of the steps played. FileName turns a level label and a step into a
 * name that sorts in play order; Take draws the main camera off screen and writes the result as a
 * PNG. Neither keeps state between calls.
 */
#include "app/Screenshots.h"

#include "core/DollPictures.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Texture2D.h"

#include <fmt/format.h>

#include <cctype>

namespace Glimmora {

namespace {
// Half the phone's screen in each direction: the same shape, a quarter of the drawing.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
}  // namespace

// "Level 12 Fantasy", step 3 and "Cut Hair" give "L12_Fantasy_03_Cut_Hair". The first run of
// digits is the level, so a label without digits, such as "Level ?", gives L00.
std::string Screenshots::FileName(std::string_view levelLabel, int stepIndex, std::string_view stepName) {
    int level = 0;
    const size_t digits = levelLabel.find_first_of("0123456789");
    if (digits != std::string_view::npos)
        for (size_t i = digits; i < levelLabel.size() && std::isdigit(static_cast<unsigned char>(levelLabel[i])); ++i)
            level = level * 10 + (levelLabel[i] - '0');
    const bool fantasy = levelLabel.find("Fantasy") != std::string_view::npos;
    // Object names come from the game's data: only letters, digits, '-' and '_' reach the file name.
    std::string name;
    for (char c : stepName)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return fmt::format("L{:02}{}_{:02}_{}", level, fantasy ? "_Fantasy" : "", stepIndex, name);
}

bool Screenshots::Take(const std::string& fileName) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Log::Warning(fmt::format("Screenshot {}: no main camera", fileName));
        return false;
    }
    if (!Engine::Files::CreateDirectory(kFolder)) {
        Engine::Log::Warning(fmt::format("Screenshot {}: no folder \"{}\"", fileName, kFolder));
        return false;
    }
    Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(kWidth, kHeight, 24);
    Engine::SoftwareRenderer::Render(*camera, *target);
    Engine::Texture2D* picture = ReadPicture(*target, Engine::TextureFormat::RGB24);
    // The pixels have been read into `picture`, so the target goes back before the write. A failed
    // write still reaches DestroyPicture, because the result is kept in `written` until then.
    Engine::RenderTexture::ReleaseTemporary(target);
    const bool written = WritePicture(*picture, fmt::format("{}/{}.png", kFolder, fileName));
    DestroyPicture(picture);
    return written;
}

}  // namespace Glimmora
