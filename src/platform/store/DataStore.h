// Start-up and shut-down of the stores: which data folder is used, and the
// process-wide preferences bound to it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

// The folder given on the command line (--data-dir), else defaultDataDir(appName).
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& fromCommandLine,
                                     std::string_view appName);

// Creates the folder if needed, points Files::global() at it, finishes a group write
// a killed run left (Files::settleJournal) and (re)loads Preferences::global() from it. False, with `error`, when the folder cannot be made.
bool openDataStore(const std::filesystem::path& dataDir, std::string* error = nullptr);

// Writes pending preferences; call once per frame and at quit.
void flushDataStore();

}  // namespace fb
