#pragma once
// Orders names as people read them: runs of digits compare by value, so "Level 2" comes before "Level 10".
#include <string_view>

namespace Engine {

/// True when `a` comes before `b` in natural order (digit runs by value, the rest byte by byte).
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace Engine
