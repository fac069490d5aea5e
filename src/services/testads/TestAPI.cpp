/*
 * Builds a panel of buttons that drive the ads API by hand. A click goes through a member pointer
 * to a handler, which writes the status line and then calls the API if there is an instance. Full
 * and reward ads write the line again from their callbacks.
 */
#include "services/testads/TestAPI.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb {

TestAPI& TestAPI::build(Object& parent) {
    Object& panel = overlayBox(parent, "TestAPI", {40, 40, 420, 560});
    panel.addComponent<UiImage>().sprite = "panel_steel";
    TestAPI& t = panel.addComponent<TestAPI>();
    Ref<TestAPI> self(&t);
    struct Entry {
        const char* name;
        void (TestAPI::*action)();
    };
    const Entry entries[] = {
        {"Show banner", &TestAPI::OnShowBanner}, {"Hide banner", &TestAPI::OnHideBanner},
        {"Show full", &TestAPI::OnShowFull},     {"Show reward", &TestAPI::OnShowReward},
        {"Go to game", &TestAPI::OnGotoGame},    {"Go to store", &TestAPI::OnGotoStore},
    };
    float y = 24.0f;
    for (const Entry& e : entries) {
        // The action is copied into the lambda because entries is gone once build returns.
        overlayButton(panel, e.name, e.name, "button_blue", {30, y, 360, 64}).onClick.add([self, action = e.action] {
            if (TestAPI* p = self.get()) (p->*action)();
        });
        // Height 64 plus a gap of 12: rows start at 24, 100 and so on to 404, which leaves y at
        // 480 and the status line at 484.
        y += 76.0f;
    }
    t.TxtStatus = Ref<Text>(&overlayLabel(panel, "", 24, {30, y + 4, 360, 40}));
    return t;
}

void TestAPI::status(const char* text) {
    if (Text* t = TxtStatus.get()) t->text = text;
}

void TestAPI::OnShowBanner() {
    status("Call show banner!");
    if (API* api = API::Instance()) api->ShowBanner();
}

void TestAPI::OnHideBanner() {
    status("Call hide banner!");
    if (API* api = API::Instance()) api->HideBanner();
}

void TestAPI::OnShowFull() {
    // Written before the call, so a callback that runs during it still has the last word.
    status("Call show full!");
    if (API* api = API::Instance()) api->ShowFull([this] { status("Show full closed!"); });
}

void TestAPI::OnShowReward() {
    status("Call show reward!");
    // The bool is ignored: the line reads the same for either value.
    if (API* api = API::Instance()) api->ShowReward(*this, [this](bool) { status("Show reward finish & closed!"); });
}

void TestAPI::OnGotoGame() {
    status("Call go to game!");
    if (API* api = API::Instance()) api->GotoGame();
}

void TestAPI::OnGotoStore() {
    status("Call go to store!");
    if (API* api = API::Instance()) api->GotoStore();
}

}  // namespace fb
