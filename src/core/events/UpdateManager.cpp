/*
 * Steps registered tickers in pages. A ticker's Register call goes to the manager, which offers it
 * to its pages in turn until one accepts, or opens a new page. Each page then calls UpdateMe1 from
 * its own onUpdate. The lists hold weak references, so a destroyed ticker reads as empty and is
 * skipped or swept out.
 */
#include "core/events/UpdateManager.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- ticker

void OverridableTicker1::Register() {
    // Without a manager nothing is queued: the ticker stays unstepped until it registers again.
    if (ManagerUpdate* m = ManagerUpdate::Ins()) m->AddScript(*this);
}

void OverridableTicker1::UnRegister() {
    if (ManagerUpdate* m = ManagerUpdate::Ins()) m->RemoveScript(*this);
}

// ---------------------------------------------------------------- page

bool UpdateControl::AddScript(OverridableTicker1& c) {
    // Looked up before the size test, so a full page still answers true for a ticker it holds.
    for (auto& r : regularArray)
        if (r.get() == &c) return true;
    // Entries whose component is gone free their place.
    std::erase_if(regularArray, [](const Ref<OverridableTicker1>& r) { return !r; });
    if (static_cast<int>(regularArray.size()) >= maxImplement) return false;
    regularArray.push_back(Ref<OverridableTicker1>(&c));
    regularUpdateArrayCount = static_cast<int>(regularArray.size());
    return true;
}

void UpdateControl::RemoveScript(OverridableTicker1& c) {
    std::erase_if(regularArray, [&](const Ref<OverridableTicker1>& r) { return !r || r.get() == &c; });
    regularUpdateArrayCount = static_cast<int>(regularArray.size());
}

void UpdateControl::onUpdate() {
    // Copy: a ticker may register or remove others while it runs.
    auto list = regularArray;
    int n = std::min<int>(regularUpdateArrayCount, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) {
        // Read at its turn: a ticker destroyed by an earlier one in this pass is skipped, and one
        // added during the pass waits for the next.
        OverridableTicker1* c = list[i].get();
        if (!c || !c->enabled() || !c->object().activeInHierarchy()) continue;
        c->UpdateMe1();
    }
}

// ---------------------------------------------------------------- manager

void ManagerUpdate::onCreated() { Slot::claim(*this); }

void ManagerUpdate::AddScript(OverridableTicker1& c) {
    for (auto& page : updateControl)
        if (UpdateControl* p = page.get(); p && p->AddScript(c)) return;
    // Reached when no page accepts: with 20 live tickers on the only page, the 21st opens a
    // second.
    Object& child = world().createObject("UpdateControl", &object());
    UpdateControl& page = child.addComponent<UpdateControl>();
    page.AddScript(c);
    updateControl.push_back(Ref<UpdateControl>(&page));
}

void ManagerUpdate::RemoveScript(OverridableTicker1& c) {
    for (auto& page : updateControl)
        if (UpdateControl* p = page.get()) p->RemoveScript(c);
}

// ---------------------------------------------------------------- timer

void TimerManager::onDestroyed() {
    world().time().setTimeScale(timeScale);
    // The fixed step follows the scale: 1 gives 0.02, 0.5 gives 0.01.
    world().time().setFixedDeltaTime(timeScale * 0.02f);
}

}  // namespace fb
