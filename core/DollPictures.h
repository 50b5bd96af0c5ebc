#pragma once
// The name of a finished doll's picture in the data folder. One function, so the writers (the doll box, the
// posing step) and the readers (the intro, the stored-look icons, the gallery) always agree.
#include <string>

namespace Engine {
class Texture2D;
}

namespace Glimmora {

/// "Doll_L{n}.png", or "Doll_L{n}_Fantasy.png" for a level's fantasy variant; `levelNumber` as the game counts it.
std::string DollPictureFileName(int levelNumber, bool fantasy);

/// That picture read from the data folder into a texture the runtime owns; null when there is none or it is no
/// picture (the texture is not kept then).
Engine::Texture2D* LoadDollPicture(int levelNumber, bool fantasy);

}  // namespace Glimmora
