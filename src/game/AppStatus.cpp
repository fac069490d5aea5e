/*
 * Takes a snapshot of the running game as JSON, works out which buttons a click would really
 * reach, and uses both to answer script waits and to log changes to a file. The snapshot and the
 * wait conditions share the same helpers for the state word and the top popup, so a script waits
 * for exactly the words that the output shows. Button queries walk the active part of the scene
 * tree and then test a point with a UI raycast. A status file is opened once, which empties it,
 * and then updated repeatedly; it remembers the last content and writes only when that differs.
 */
#include "game/AppStatus.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "core/flow/GameManager.h"
#include "data/map/MapControl.h"
#include "data/wallet/Wallet.h"
#include "heroes/player/PlayerControl.h"
#include "level/results/Win.h"
#include "level/spawner/SpawnManager.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/draw/Viewport.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/store/SaveFailures.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvents.h"

namespace fb {

namespace {
// Used to reject misspelt `wait state` words up front. It has to list each word stateWord can
// return, including its own "none"; a state name absent from here could not be waited for.
constexpr const char* kStateWords[] = {"menu", "playing", "pause", "gameover", "win", "prepair", "none"};

// Without a GameManager the answer is "none" rather than an error, so it can be asked at any time.
std::string stateWord() {
    GameManager* gm = GameManager::Ins();
    return gm ? gameStateName(gm->gameState) : "none";
}

std::string topPopup() {
    CanvasMenu* hub = CanvasMenu::Ins();
    Object* top = hub ? hub->TopPopup() : nullptr;
    return top ? top->name() : "";
}

// The first object at or above `o` that takes clicks (where a click there goes).
Object* clickTarget(Object* o) {
    // A raycast may hit a label or picture inside a button. Walking up through the parents finds
    // the object that would handle the click, so a hit on the text of a button counts as a hit on
    // the button.
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<ClickHandler*>(c.get())) return o;
    return nullptr;
}

Vec2 centreOf(const Button& b) {
    auto* rt = b.object().getComponent<RectTransform>();
    // The {-1, -1} for an object without a rectangle lies off the canvas, so reachableAt turns it
    // down.
    return rt ? rt->screenBounds().centre() : Vec2{-1, -1};
}

// A click at `at` (a canvas point) would reach the button now.
bool reachableAt(World& world, Button& b, Vec2 at) {
    if (!b.isInteractable() || !b.object().activeInHierarchy()) return false;
    // The far edges are exclusive: on a canvas 1280 wide, x = 1279.5 is inside and x = 1280 is
    // not.
    if (at.x < 0 || at.y < 0 || at.x >= kCanvasWidth || at.y >= kCanvasHeight) return false;  // off screen
    auto hits = raycastUi(world, at);
    // The first hit alone decides. If it belongs to another object, such as a popup lying over the
    // button, the button is covered at this point even though it is in the list further down.
    return !hits.empty() && clickTarget(hits.front().object) == &b.object();
}

// Calls `fn` with every button of the shown part of the scene.
template <class Fn>
void forShownButtons(Object& o, Fn&& fn) {
    // Returning here skips the whole subtree, since children of an inactive object are not shown
    // either. Parents are visited before their children, which settles which button counts as
    // first when names repeat.
    if (!o.activeSelf()) return;
    if (Button* b = o.getComponent<Button>()) fn(*b);
    for (size_t i = 0; i < o.childCount(); ++i) forShownButtons(*o.child(i), fn);
}

template <class T>
bool parseNumber(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// "NAME" or "NAME X Y" (a canvas point); false when X Y are not numbers.
bool parseClickable(const std::string& a, std::string& name, std::optional<Vec2>& at) {
    std::istringstream words(a);
    std::string x, y, extra;
    // A word that is not there leaves its string empty, and the code below counts words by that.
    // "BtnPlay" returns true with `at` unset; "BtnPlay 640 520" sets the point; "BtnPlay 640"
    // fails on the empty y; a fourth word lands in `extra` and fails.
    words >> name >> x >> y >> extra;
    if (x.empty()) return !name.empty();
    float fx = 0, fy = 0;
    if (!extra.empty() || !parseNumber(x, fx) || !parseNumber(y, fy)) return false;
    at = Vec2{fx, fy};
    return true;
}
}  // namespace

// Works without a world: the scene is then -1, and time and objects are 0. The ordered JSON type
// keeps keys in the order they are set here. The stage, hero, pressed and pay entries are left out
// when they don't apply, so readers have to allow for missing keys.
nlohmann::ordered_json appStatus(const World* world, long frames) {
    nlohmann::ordered_json j;
    j["frames"] = frames;
    j["scene"] = world ? world->sceneIndex() : -1;
    j["state"] = stateWord();
    j["wave"] = currentWave();
    j["time"] = world ? world->time().time : 0.0;
    j["objects"] = world ? world->objectCount() : 0;
    j["popup"] = topPopup();
    j["coin"] = walletBalance(Currency::Coin);
    j["gem"] = walletBalance(Currency::Gem);
    j["saveErrors"] = SaveFailures::global().count();
    if (MapControl* map = MapControl::Ins()) {
        j["stage"] = map->stage;
        j["level"] = map->level;
    }
    if (PlayerControl* hero = world ? PlayerControl::Main() : nullptr) {
        // Centimetres are enough to follow a move; finer would make a line of every drift.
        auto cm = [](float v) { return std::round(double(v) * 100.0) / 100.0; };
        Vec2 at = hero->object().transform().position();
        // Health is rounded up, so a hero with 0.2 left shows 1 and does not look dead while still
        // alive.
        j["hero"] = {{"animation", hero->CurrentAnimation()},
                     {"x", cm(at.x)},
                     {"y", cm(at.y)},
                     {"facing", hero->object().transform().flipped() ? "left" : "right"},
                     {"hp", std::ceil(hero->currentHP)}};
    }
    // The named buttons that went down this frame: what the hero's changes answer.
    nlohmann::ordered_json pressed = nlohmann::ordered_json::array();
    for (std::string_view b : buttons::all)
        if (Input::global().buttonDown(b)) pressed.push_back(b);
    if (!pressed.empty()) j["pressed"] = pressed;
    Object* panel = world ? world->find("Win") : nullptr;
    Win* win = panel ? panel->getComponent<Win>() : nullptr;
    // The panel can exist while hidden, so being found is not enough; the payout appears only
    // while it is active.
    if (win && panel->activeInHierarchy()) {
        PlayerControl* hero = PlayerControl::Main();
        j["pay"] = {{"coin", win->coin}, {"gem", win->gem}, {"picked", hero ? hero->coinCollect : 0}};
    }
    return j;
}

bool isClickable(World& world, const std::string& name, std::optional<Vec2> at) {
    bool found = false;
    for (Object* root : world.roots())
        forShownButtons(*root, [&](Button& b) {
            // Several buttons may share a name, and one that can be reached is enough. Once
            // `found` is true the || skips the raycast for the rest of the walk.
            found = found || (b.object().name() == name && reachableAt(world, b, at ? *at : centreOf(b)));
        });
    return found;
}

nlohmann::ordered_json clickableButtons(World& world) {
    // The map sorts by name, and emplace leaves an existing entry alone, so the first reachable
    // button of a name keeps its place.
    std::map<std::string, Vec2> found;
    for (Object* root : world.roots())
        forShownButtons(*root, [&](Button& b) {
            if (reachableAt(world, b, centreOf(b))) found.emplace(b.object().name(), centreOf(b));
        });
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [name, at] : found) j[name] = {std::lround(at.x), std::lround(at.y)};
    return j;
}

// Each entry holds a name, a test and a check of the argument that returns an error text, or an
// empty string when the argument is fine. `world` is called again at every test instead of being
// stored as a pointer, so a changed or absent world is noticed.
WaitConditions appWaitConditions(std::function<World*()> world) {
    WaitConditions c;
    c.push_back({"scene",
                 [world](const std::string& a) {
                     int n = -1;
                     World* w = world();
                     // A pending load makes this false even if the number matches, so a script
                     // does not go on in a scene that is about to be replaced.
                     return w && parseNumber(a, n) && !w->sceneLoadPending() && w->sceneIndex() == n;
                 },
                 [](const std::string& a) {
                     int n = 0;
                     return parseNumber(a, n) && n >= 0 ? std::string() : "scene wants a scene number, not '" + a + "'";
                 }});
    c.push_back({"state", [](const std::string& a) { return stateWord() == a; },
                 [](const std::string& a) {
                     for (const char* s : kStateWords)
                         if (a == s) return std::string();
                     return "unknown state '" + a + "'";
                 }});
    // "none" is translated to the empty string that topPopup returns when nothing is open.
    c.push_back({"popup", [](const std::string& a) { return topPopup() == (a == "none" ? "" : a); },
                 [](const std::string& a) { return a.empty() ? "popup wants a popup's name or none" : ""; }});
    c.push_back({"clickable",
                 [world](const std::string& a) {
                     std::string name;
                     std::optional<Vec2> at;
                     World* w = world();
                     // The test uses the same parser as the check below, so both agree on what a
                     // valid argument is.
                     return w && parseClickable(a, name, at) && isClickable(*w, name, at);
                 },
                 [](const std::string& a) {
                     std::string name;
                     std::optional<Vec2> at;
                     return parseClickable(a, name, at) ? std::string() : "clickable wants NAME [X Y], not '" + a + "'";
                 }});
    return c;
}

bool StatusFile::open(std::string* why) {
    // Forgetting the last content makes the next update write a line even if nothing has changed
    // since.
    last_.clear();
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    std::error_code ec;
    // The error_code overload does not throw, and a path that does not exist yet simply counts as
    // no folder.
    if (std::filesystem::is_directory(file_, ec)) return fail("names a folder, not a file");
    // Emptying a file succeeds where writing fails (a full disk, /dev/full, /proc), so a
    // probe line must go through before the file starts afresh.
    errno = 0;
    {
        // The flush pushes the byte out of the stream's buffer, so a write failure shows up now.
        // errno was cleared first so that an old value is not reported as the reason. The inner
        // scope closes the probe before the file is opened again below, which removes the probe
        // line.
        std::ofstream probe(file_, std::ios::trunc);
        probe << '\n' << std::flush;
        if (!probe.good()) return fail(std::string("cannot be written") + (errno ? std::string(": ") + std::strerror(errno) : ""));
    }
    std::ofstream out(file_, std::ios::trunc);
    return out.good() || fail("cannot be written");
}

void StatusFile::update(World& world, long frames) {
    nlohmann::ordered_json j = appStatus(&world, frames);
    j["buttons"] = clickableButtons(world);
    nlohmann::ordered_json shown = j;
    // Frames and time move on constantly, so leaving them in the comparison would add a line per
    // frame. The line written still contains them. A button press makes one line on its frame and
    // another on the next, when "pressed" disappears.
    for (const char* counter : {"frames", "time", "objects"}) shown.erase(counter);
    std::string key = shown.dump();
    if (key == last_) return;
    last_ = std::move(key);
    // The temporary stream closes at the end of the statement, so the line is flushed at once for
    // a program watching the file.
    std::ofstream(file_, std::ios::app) << j.dump() << '\n';
}

}  // namespace fb
