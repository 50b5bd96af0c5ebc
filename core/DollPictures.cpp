#include "core/DollPictures.h"

#include <fmt/format.h>

namespace Glimmora {

std::string DollPictureFileName(int levelNumber, bool fantasy) {
    return fantasy ? fmt::format("Doll_L{0}_Fantasy.png", levelNumber) : fmt::format("Doll_L{0}.png", levelNumber);
}

}  // namespace Glimmora
