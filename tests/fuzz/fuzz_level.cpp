// A level file ("level<n>") loaded and checked as the spawner does: an input starting
// with '{' is the plain file (the shipped levels seed it); otherwise the first byte
// picks a password and whether the rest is encrypted with it or used as cipher text
// as it is. A level that loads must be playable to its end.
#include "FuzzLevels.h"
#include "FuzzLoaders.h"
#include "core/save/AES.h"
#include "data/map/LevelFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    if (size == 0) return 0;
    const bool cipher = data[0] != '{';
    std::string text(reinterpret_cast<const char*>(data) + (cipher ? 1 : 0), size - (cipher ? 1 : 0));
    const std::string password = cipher ? "fuzz level pass" : kSentinelPassword;
    if (cipher && (data[0] & 1)) text = AES::Encrypt(text, password).value_or("");  // else: the raw bytes as cipher text
    fuzz::clearScratch();
    fuzz::put(fuzz::scratch() / "content" / "level12.json", text);
    LevelLoad load = loadLevel(12, password, Resources(fuzz::scratch() / "content"));
    if (!load) {
        if (load.error.rfind("level12: ", 0) != 0) std::abort();  // the message names the file
        return 0;
    }
    fuzz::expectPlayable(*load.level);
    fuzz::expectRoundTrip(*load.level);
    return 0;
}
