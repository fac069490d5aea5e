/*
 * Puts a boss's health bar away before running the melee body's own deactivation.
 */
#include "enemies/control/BossFight.h"

namespace fb {

void BossFight::onDeactivated() {
    if (parentHeal) parentHeal->setActive(false);
    EnemyCloseFight::onDeactivated();
}

}  // namespace fb
