/*
 * Builds the level's object tree in dependency order: managers and template tables first, then
 * camera, bands, ground and arena, then the canvases, and the spawner last. The helpers ahead of
 * the builder each make one part of the world, and where a later step needs that part they return
 * it, as the arena's checkpoint is returned for the spawner. Positions come mostly from
 * ArenaLayout, so that the drawn walls and ground stay in line with their colliders. Function
 * hooks set near the end connect pickups, level bounds and the spawner to the pool, the enemy
 * controller and the template tables.
 */
#include "level/scene/GamePlayScene.h"

#include "core/art/GameArt.h"
#include "core/events/UpdateManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LoadingUI.h"
#include "core/layers/GameLayers.h"
#include "core/layers/LayerNames.h"
#include "enemies/control/EnemyControl.h"
#include "enemies/control/EnemyPrefab.h"
#include "enemies/prefab/EnemyTemplates.h"
#include "heroes/controls/InputControl.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/roster/HeroKits.h"
#include "level/arena/BoundDestroy.h"
#include "core/flow/CameraControl.h"
#include "level/arena/Checkpoint.h"
#include "level/arena/LevelFraming.h"
#include "level/arena/ParaModel.h"
#include "level/autopilot/Autopilot.h"
#include "level/hud/SkillOverlay.h"
#include "level/pickups/CoinInGame.h"
#include "level/pickups/UIItemBuff.h"
#include "level/results/GamePlayHud.h"
#include "level/scene/CanvasGamePlay.h"
#include "level/scene/ControlPanel.h"
#include "level/scene/LevelBridges.h"
#include "level/scene/LevelLaunch.h"
#include "level/scene/LevelTemplates.h"
#include "level/spawner/PrefabControl.h"
#include "level/spawner/SpawnManager.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace fb {

namespace {


// The sky behind everything and the ground's tiles.
class LevelStage : public Drawable {
public:
    // The sky is stretched over the visible rectangle, so it follows the camera and does not
    // scroll, while the ground tiles are placed in world coordinates and slide past as the camera
    // moves.
    void draw(Painter& p) override {
        Rect view = p.camera().visibleWorld();
        p.setSpace(Space::World);
        p.setLayer("Background");
        p.setOrder(-1000);
        Sprites::draw("bg_sky", p, view);
        p.setLayer("Land");
        p.setOrder(0);
        const float top = ArenaLayout::kGroundTop;
        // Starting at a multiple of the tile width keeps the tiles fixed to the world. With view.x
        // at -7.3 the first tile starts at -8, so it also covers the partly visible strip at the
        // left edge. Each tile reaches from the bottom of the view up to the ground top.
        for (float x = std::floor(view.x / 2.0f) * 2.0f; x < view.x + view.w; x += 2.0f)
            Sprites::draw("ground_tile", p, {x, view.y, 2.0f, top - view.y});
    }
};

// A wall of the arena: blocks the hero and the enemies, drawn as a barrier of light that
// reads as the fight's boundary at a glance: a field with dark rims and a bright core.
class ArenaWall : public Drawable {
public:
    // Only the object's x is used. Its y is the centre of the tall collider, far above the ground,
    // so the barrier's foot is taken from the ground top instead.
    void draw(Painter& p) override {
        Vec2 at = object().transform().position();
        const float y = ArenaLayout::kGroundTop, h = kHeight;
        p.setSpace(Space::World);
        p.setLayer("Land");
        p.setOrder(5);
        p.glow({at.x, y + 1.5f}, 1.6f, {0.3f, 0.7f, 1.0f, 0.35f});
        p.fillRect({at.x - 0.3f, y, 0.6f, h}, Paint::solid({0.3f, 0.7f, 1.0f, 0.4f}));
        // The rims are centred 0.3 to either side of the wall's x, which is half the collider's
        // 0.6 width. If one width changes, the other must follow, or the light no longer shows
        // where bodies stop.
        for (float side : {-1.0f, 1.0f})
            p.fillRect({at.x + side * 0.3f - 0.03f, y, 0.06f, h}, Paint::solid({0.1f, 0.35f, 0.75f, 0.9f}));
        p.fillRect({at.x - 0.07f, y, 0.14f, h}, Paint::solid({0.55f, 0.95f, 1.0f, 1.0f}));
    }

private:
    static constexpr float kHeight = 8.0f;  // past the top of the view
};

// The box is 24 high and centred 10 above the ground top, so it runs from 2 below the ground
// surface to 22 above it. Nothing can slip under it, and a jump does not clear the drawn 8 units
// and pass over.
Object& wall(World& w, const char* name, Object& parent, float x) {
    Object& o = w.createObject(name, &parent);
    o.setLayer(kLayerDefault);
    o.transform().setPosition({x, ArenaLayout::kGroundTop + 10.0f});
    o.addComponent<BoxCollider2D>(Vec2{0.6f, 24.0f});
    o.addComponent<ArenaWall>();
    return o;
}

// Both walls and the middle zone are children of the checkpoint's root, so switching the root off
// takes them out of the active hierarchy together. The checkpoint reaches them through the
// references set here.
Checkpoint& buildArena(World& w) {
    Object& root = w.createObject("Checkpoint0");
    auto& cp = root.addComponent<Checkpoint>();
    cp.checkLeft = Ref<Object>(&wall(w, "checkLeft", root, ArenaLayout::kLeftWall));
    cp.checkRight = Ref<Object>(&wall(w, "checkRight", root, ArenaLayout::kRightWall));
    Object& mid = w.createObject("checkMid", &root);
    mid.setTag("checkMid");
    mid.transform().setPosition({ArenaLayout::kMiddleZone, ArenaLayout::kGroundTop + 2.0f});
    mid.addComponent<CheckMid>();
    cp.checkMid = Ref<Object>(&mid);
    return cp;
}

void buildGround(World& w) {
    Object& ground = w.createObject("Ground");
    ground.setTag("Land");
    ground.setLayer(kLayerLand);
    // The collider is 2 high, so its centre sits 1 below the ground top: centred at -2.8, its
    // upper face lies at -1.8, where things stand.
    ground.transform().setPosition({0, ArenaLayout::kGroundTop - 1.0f});
    ground.addComponent<BoxCollider2D>(Vec2{ArenaLayout::kGroundWidth, 2.0f});
    ground.addComponent<LevelStage>();
    for (float side : {-1.0f, 1.0f}) {
        Object& edge = w.createObject(side < 0 ? "BoundLeft" : "BoundRight");
        edge.setLayer(kLayerDefault);
        const float wallX = side < 0 ? ArenaLayout::kLeftWall : ArenaLayout::kRightWall;
        // The offset puts the near face kEdgeGap past the wall's x. On the left the centre is
        // -13.5 - (1.5 + 20) = -35, which spans -55 to -15; on the right it is 34, spanning 14 to
        // 54. Both stay within the ground, which reaches from -60 to 60.
        edge.transform().setPosition({wallX + side * (ArenaLayout::kEdgeGap + ArenaLayout::kEdgeDepth * 0.5f), 0});
        // A trigger reports a body that enters without stopping it; a solid box would act as a
        // second wall.
        edge.addComponent<BoxCollider2D>(Vec2{ArenaLayout::kEdgeDepth, 60.0f}).setTrigger(true);
        // The return point lies between the walls and 0.1 above the ground top, so a hero put back
        // there does not start inside the ground.
        edge.addComponent<BoundDestroy>().heroReturn = {-2.81f, -1.7f};
    }
}

void buildBackgrounds(World& w, Object& camera) {
    struct Band {
        const char* sprite;
        float parallax, width, height, y;
        int order;
    };
    // Rows run from the far band to the near one: the draw order rises from -300 to -100 while
    // parallax and panel size fall.
    const Band bands[] = {{"bg_mountains", 0.85f, 24.0f, 10.0f, -1.0f, -300},
                          {"bg_trees", 0.6f, 20.0f, 7.0f, -1.8f, -200},
                          {"bg_ruins", 0.35f, 16.0f, 5.0f, -1.8f, -100}};
    for (const Band& b : bands) {
        Object& strip = w.createObject(std::string("Para_") + b.sprite);
        strip.transform().setPosition({0, b.y});
        auto& para = strip.addComponent<ParaModel>();
        para.bgSize = b.width;
        para.viewZone = b.width * 0.5f;
        para.parallax = b.parallax;
        para.cameraFollow = Ref<Object>(&camera);
        para.materialBG = {b.sprite};
        // Three panels side by side, at -width, 0 and +width, make one strip. The mountains'
        // panels stand at -24, 0 and 24 and cover 72 units.
        for (int i = 0; i < 3; ++i) {
            Object& panel = w.createObject("panel", &strip);
            panel.transform().setLocalPosition({(i - 1) * b.width, 0});
            auto& draw = panel.addComponent<BackgroundPanel>();
            draw.size = {b.width, b.height};
            draw.order = b.order;
        }
    }
}

// The enemy side of the spawner: the enemy template list and the enemy controller.
EnemyHooks enemyHooks() {
    // The hooks capture nothing and look up the singletons at each call, so they hold no pointer
    // into a scene that may be gone. getEnemy gives null when there is no enemy table.
    EnemyHooks hooks;
    hooks.getEnemy = [](EnemyType type, bool mini) -> const Template* {
        EnemyPrefab* table = EnemyPrefab::Ins();
        return table ? table->GetEnemy(type, mini) : nullptr;
    };
    hooks.init = [](Object& o, int level, EnemyType type, bool mini) {
        EnemyControl* e = o.getComponent<EnemyControl>();
        if (!e) return;
        // The survival damage ratio is copied to the enemies' bridge before Init, and so is the
        // mini-boss flag to the enemy, so both are already in place when Init runs.
        if (SpawnManager* s = SpawnManager::Ins())
            if (EnemyLevel* lv = EnemyLevel::Ins()) lv->ratioDamageSurvival = s->ratioDamageSurvival;
        e->IsMiniBoss = mini;
        e->Init(level, type, 0, 0, mini);
    };
    return hooks;
}

}  // namespace

void buildGamePlayScene(World& w) {
    // Layers are configured before the first object is made, since the builders below assign
    // layers as they go.
    configureGameLayers();
    Physics::of(w);

    // Opened alone (without the menu), the scene brings the update manager it relies on.
    if (!ManagerUpdate::Ins()) w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
    auto& gm = w.createObject("GameManager").addComponent<GameManager>();
    auto& prefabs = w.createObject("PrefabControl").addComponent<PrefabControl>();
    // The table must be filled before its entries are copied: the game manager and the enemies'
    // bridge take their template pointers from it just below, and would otherwise copy unfilled
    // ones.
    fillPrefabControl(prefabs);
    gm.explodePlayer = prefabs.explodePlayer;
    fillEnemyPrefab(w.createObject("EnemyPrefab").addComponent<EnemyPrefab>());
    Object& bridges = w.createObject("LevelBridges");
    auto& enemyLevel = bridges.addComponent<LevelEnemies>();
    enemyLevel.ememyBlood = prefabs.ememyBlood;
    enemyLevel.txtBuff = prefabs.txtBuff;
    enemyLevel.effectDark = &enemyTemplates().effectDark;
    enemyLevel.efectSpawnEnemy = prefabs.efectSpawnEnemy;
    // The novice profile is looked at only inside this branch, so it has no effect without the
    // autopilot.
    if (levelLaunch().autopilot) {
        auto& pilot = w.createObject("Autopilot").addComponent<Autopilot>();
        if (levelLaunch().novice) pilot.profile = AutopilotProfile::novice();
    }

    // Camera and the world around the arena.
    Object& camera = w.createObject("Main Camera");
    frameLevelCamera(camera.addComponent<CameraRig>(), ArenaLayout::kGroundTop);
    camera.addComponent<CameraControl>();
    buildBackgrounds(w, camera);
    buildGround(w);
    Checkpoint& arena = buildArena(w);

    // The canvas: notices, buffs and the loading overlay; the on-screen controls.
    Object& canvasObject = w.createObject("CanvasGamePlay");
    auto& canvas = canvasObject.addComponent<CanvasGamePlay>();
    canvasObject.addComponent<CanvasGamePlayView>();
    canvasObject.addComponent<UIItemBuff>();
    canvasObject.addComponent<SkillHud>();
    canvasObject.addComponent<SkillOverlay>();
    buildControlPanel(w);
    Object& loading = w.createObject("Loading", &canvasObject);
    loading.addComponent<LoadingUI>();
    // The overlay starts hidden, and the canvas is given a reference to it so that it can show it
    // later.
    loading.setActive(false);
    canvas.loading = Ref<Object>(&loading);
    buildGamePlayHud(w, canvasObject);  // the HUD, pause, slow motion, revive and result panels
    // This hook is static and outlives the scene, so it finds the current world and prefab table
    // at each call instead of capturing them. Without either of them the coin simply shows no
    // effect.
    CoinInGame::onCollected = [](Vec2 at) {
        World* world = World::current();
        PrefabControl* p = PrefabControl::Ins();
        if (world && p && p->effectCoin) world->pool().spawn(*p->effectCoin, at);
    };
    // The result tells the caller whether the object was an enemy. An enemy is reported through
    // PostEvent and gives true; anything else gives false and is left untouched here.
    BoundDestroy::leaveLevel = [](Object& o) {
        EnemyControl* e = o.getComponent<EnemyControl>();
        if (e) e->PostEvent();
        return e != nullptr;
    };

    // The director comes last: it starts once everything above exists.
    auto& spawner = w.createObject("SpawnManager").addComponent<SpawnManager>();
    spawner.checkpoints = {Ref<Checkpoint>(&arena)};
    spawner.enemies = enemyHooks();
    spawner.heroTemplate = heroTemplateFor;
    // The HUD is found by name, so this must stay after the HUD is built. Without a HUD canvas the
    // spawner's intro keeps its default.
    if (Object* hud = w.find("CanvasHud")) spawner.intro = hud->findChild("Intro");  // the tutorial's hints
}

}  // namespace fb
