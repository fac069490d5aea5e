// A coin or pickup thrown out of a dying enemy: it flies for 0.5 s (not collectable),
// glows while it waits to be collected by the hero's pickup collider, and is recycled
// 6 s after the throw if nobody took it.
#pragma once
#include <functional>
#include <string>

#include "data/item/ItemTypes.h"
#include "platform/render/Drawable.h"

namespace fb {

class Rigidbody2D;

class CoinInGame : public Drawable {
public:
    static constexpr int kCoinValue = 3;      // coins one coin pickup is worth
    static constexpr float kFlight = 0.5f;    // seconds before it can be collected

    TypeItemDrop itemDrop = TypeItemDrop::coin;
    float timeDestroy = 6.0f;  // seconds after the throw before an untouched pickup goes
    int valueCoin = 0;         // coins credited by the last collection
    bool isTake = true;        // not collectable (flying, or already collected)
    Ref<Object> eff;           // glow shown once collectable
    std::string sprite = "coin";  // what is drawn
    // Runs where a pickup was collected (the scene spawns the coin sparkle there).
    static inline std::function<void(Vec2)> onCollected;

    void ThrowCoin();
    void GetCoin();
    void ShowText();

    void onCreated() override;
    void onActivated() override;
    void draw(Painter& painter) override;

private:
    Ref<Rigidbody2D> body_;
};

// On the pickup's touch collider (a child): forwards the collector's touch.
class PickupTouch : public Component {
public:
    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
