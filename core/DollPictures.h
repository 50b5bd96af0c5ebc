#pragma once
// The name of a finished doll's picture in the data folder. One function, so the writers (the doll box, the
// posing step) and the readers (the intro, the stored-look icons, the gallery) always agree.
#include <string>

namespace Glimmora {

/// "Doll_L{n}.png", or "Doll_L{n}_Fantasy.png" for a level's fantasy variant; `levelNumber` as the game counts it.
std::string DollPictureFileName(int levelNumber, bool fantasy);

}  // namespace Glimmora
