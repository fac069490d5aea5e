/*
 * Binds the process-wide files and preferences to one data folder. The order in openDataStore
 * matters: the folder must exist, the file root must point at it and an interrupted group must be
 * settled before preferences are loaded.
 */
#include "platform/store/DataStore.h"

#include <system_error>

#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveFailures.h"

namespace fb {

namespace fs = std::filesystem;

fs::path resolveDataDir(const std::optional<fs::path>& fromCommandLine, std::string_view appName) {
    return fromCommandLine && !fromCommandLine->empty() ? *fromCommandLine : defaultDataDir(appName);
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
    // A group of saves a killed run left half done is finished before anything is read.
    std::string journalError;
    // A failure here is logged and recorded, but the store still opens.
    if (!Files::global().settleJournal(&journalError)) {
        logLine("save: cannot finish the last group of saves: " + journalError);
        SaveFailures::global().failed(Files::kJournalName, journalError);
    }
    // Called for its side effect: it loads the preferences now.
    Preferences::global();
    return true;
}

void flushDataStore() { Preferences::global().flush(); }

}  // namespace fb
