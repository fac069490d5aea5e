#include "platform/store/DataStore.h"

#include <system_error>

#include "platform/store/Files.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace fs = std::filesystem;

fs::path resolveDataDir(const std::optional<fs::path>& fromCommandLine) {
    return fromCommandLine && !fromCommandLine->empty() ? *fromCommandLine : defaultDataDir();
}

bool openDataStore(const fs::path& dataDir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec)) {
        if (error) *error = "cannot create data folder " + dataDir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    Preferences::resetGlobal();
    Files::setGlobalRoot(dataDir);
    Preferences::global();
    return true;
}

void flushDataStore() { Preferences::global().flush(); }

}  // namespace fb
