// What the running game shows the outside world: the headless exit line, the status file
// a test watches while it clicks a real window, and the conditions an input script's
// `wait` events name.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Math.h"
#include "platform/input/InputScript.h"

namespace fb {

class World;

// One JSON object: frames, scene, state, wave, time, objects, the top menu popup ("" when
// none), the wallet (coin, gem), the failed saves so far (saveErrors), the chosen stage and level, and while the win panel is
// open what it paid ("pay": coin, gem and the coins picked up in the level). In a level the
// main hero ("hero": animation, x, y, facing, hp) and, on a frame a named button went
// down, those buttons ("pressed").
nlohmann::ordered_json appStatus(const World* world, long frames);

// True when a button of that name is shown and interactable and a click at `at` (default:
// its centre), a point on the canvas, would reach it (nothing else covers it there).
bool isClickable(World& world, const std::string& name, std::optional<Vec2> at = {});
// Every such button by name (sorted; the first of a name) with the canvas point of its
// centre: {"BtnPlay": [640, 520], ...}.
nlohmann::ordered_json clickableButtons(World& world);

// "scene N", "state NAME" (the exit line's words), "popup NAME" ("popup none": no popup
// open) and "clickable NAME [X Y]" (isClickable), asked of the world `world` returns (none: never hold).
WaitConditions appWaitConditions(std::function<World*()> world);

// Appends a status line (appStatus plus "buttons": clickableButtons) to a file each
// time what it shows changes; the frame counters alone do not count as a change.
class StatusFile {
public:
    explicit StatusFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Starts the file afresh; false (with why) when it names a folder or cannot be written.
    bool open(std::string* why = nullptr);
    void update(World& world, long frames);

private:
    std::filesystem::path file_;
    std::string last_;  // what the last line showed, without its counters
};

}  // namespace fb
