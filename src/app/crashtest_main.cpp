// fiveblades-crashtest: the game as the tests build it, with the options only tests may use
// (--crash-at-frame, which aborts the run at a frame, as a failed assert would). The flight
// recorder's tests crash it on purpose and replay the bug report it leaves. Never shipped.
#include <cstdio>
#include <string>
#include <vector>

#include "game/App.h"
#include "game/AppOptions.h"

int main(int argc, char** argv) {
    fb::enableTestOptions();
    std::vector<std::string> args(argv + 1, argv + argc);
    fb::ParseResult parsed = fb::parseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "fiveblades-crashtest: %s\n", parsed.error.c_str());
        return 2;
    }
    fb::App app(parsed.options);
    return app.run();
}
