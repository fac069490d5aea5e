// The preferences-file loader, through the real files: the input is the prefs file
// (and, when its first byte is odd, the rest after a '|' is the backup). Loading
// never crashes and always leaves a store that saves and reloads.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/store/Preferences.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        char name[] = "/tmp/fb-fuzz-prefs-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        fb::setLogSink([](std::string_view) {});
        return std::filesystem::path(name);
    }();
    return dir;
}

void put(const std::string& name, std::string_view text) {
    std::ofstream(folder() / name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(entry);

    std::string_view main = input, backup;
    if (size > 0 && (data[0] & 1)) {
        size_t bar = input.find('|');
        if (bar != std::string_view::npos) {
            main = input.substr(0, bar);
            backup = input.substr(bar + 1);
            put("prefs.json.bak", backup);
        }
    }
    put("prefs.json", main);

    Files files(folder());
    {
        Preferences prefs(files);
        prefs.getInt("IntroStart");
        prefs.getFloat("CurCountTimeFree1");
        prefs.getString("investment", "empty");
        prefs.setInt("fuzz", 7);
        if (!prefs.flush()) std::abort();
    }
    Preferences reloaded(files);
    if (reloaded.getInt("fuzz") != 7) std::abort();
    return 0;
}
