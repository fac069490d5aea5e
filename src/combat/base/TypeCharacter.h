// Which side a character or a damage source fights for.
#pragma once
#include <cstdint>

namespace fb {

enum class TypeCharacter : int32_t {
    Actor = 0,  // the hero, its summoned ally, hero skills and projectiles
    Enemy = 1,  // enemies, bosses, their attacks and projectiles
};

}  // namespace fb
