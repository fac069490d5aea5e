// fiveblades: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "game/App.h"
#include "game/AppOptions.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    fb::ParseResult parsed = fb::parseAppOptions(args);
    // Errors are checked first, so a bad option returns 2 even beside a help request.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "fiveblades: %s\n", parsed.error.c_str());
        return 2;
    }
    // Help wins over version when both are set, and neither constructs the App.
    if (parsed.options.showHelp) {
        std::printf("%s", fb::appHelpText().c_str());
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("%s\n", fb::appVersionText().c_str());
        return 0;
    }
    fb::App app(parsed.options);
    return app.run();
}
