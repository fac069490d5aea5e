// A component that writes every lifecycle callback into a shared log.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace fb::test {

// Logs entries as "name:event", so several probes can share one log and show their order against
// each other. Updates are counted instead of logged, which keeps the log short enough to compare
// whole after any number of frames.
struct Probe : Component {
    explicit Probe(std::vector<std::string>* log, std::string name = "p") : log(log), name(std::move(name)) {}
    void onCreated() override { put("created"); }
    void onActivated() override { put("activated"); }
    void onStart() override { put("start"); }
    void onUpdate() override { ++updates; }
    void onFixedUpdate() override { ++fixedUpdates; }
    void onDeactivated() override { put("deactivated"); }
    void onDestroyed() override { put("destroyed"); }
    void put(const char* what) { log->push_back(name + ":" + what); }

    // Borrowed: must outlive the component.
    std::vector<std::string>* log;
    std::string name;
    int updates = 0;
    int fixedUpdates = 0;
};

}  // namespace fb::test
