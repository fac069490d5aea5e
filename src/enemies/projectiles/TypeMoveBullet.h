// How an enemy shooter launched its last shot.
#pragma once
#include <cstdint>

namespace fb {

enum class TypeMoveBullet : int32_t { Ballistic = 0, Traight = 1, Diagonal = 2 };

}  // namespace fb
