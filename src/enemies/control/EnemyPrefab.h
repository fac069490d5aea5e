// The gameplay scene's list of enemy templates by kind, with optional mini-boss
// variants and icons. The spawner, boss 1's split and the game-over screen look
// templates up here.
#pragma once
#include <string>
#include <vector>

#include "data/enemy/EnemyType.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

struct Template;

struct DictionaryEnemy {
    const Template* prefab = nullptr;          // the ordinary template
    const Template* prefabMiniboss = nullptr;  // mini-boss variant (optional)
    EnemyType typeEnemy = EnemyType::enemy1;
    std::string icon;                          // resource name of the kind's portrait
};

class EnemyPrefab : public Component {
public:
    static EnemyPrefab* Ins() { return Slot::get(); }

    std::vector<DictionaryEnemy> listEnemy;

    // The first row of the kind: its mini-boss template when asked and present, else the
    // ordinary one; null when no row matches.
    const Template* GetEnemy(EnemyType typeEnemy, bool isMiniboss = false) const;
    // The icon of the first row of the kind, or of row 0 when none matches ("" when empty).
    std::string GetIconEnemy(EnemyType typeEnemy) const;

    void onCreated() override;

private:
    using Slot = SceneSlot<EnemyPrefab, SlotRule::firstLive>;
};

}  // namespace fb
