#include "core/UnlockParams.h"

#include <fmt/format.h>

namespace Glimmora {

std::string IdleItemUnlockableData::GetName() const { return fmt::format("{} : {}", ToString(themeType), itemName); }

}  // namespace Glimmora
