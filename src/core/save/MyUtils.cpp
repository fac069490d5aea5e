/*
 * Moves records as JSON text between the data folder, the shipped defaults and the game, with an
 * optional cipher, and adds small date and number helpers. A load goes through loadText: the data
 * folder first, then the shipped default through seed, with the caller's accept callback judging
 * the decoded text. A save goes through fileText, which encrypts unless the password is the
 * sentinel, and then saveText, which writes the file and tells SaveFailures how it went. SaveBatch
 * collects several files and writes them as one group.
 */
#include "core/save/MyUtils.h"

#include <climits>
#include <set>

#include "core/save/AES.h"
#include "core/save/Base64.h"
#include "core/save/PrefsKeys.h"
#include "core/save/TimeStamp.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/SaveFailures.h"

namespace fb {

namespace {

// The sentinel switches the cipher off for reading and writing alike, so a file must be loaded
// with the same password it was saved with.
bool isPlain(std::string_view password) { return password == kSentinelPassword; }

// The JSON text inside a file's text.
std::optional<std::string> openText(const std::string& fileText, const std::string& password,
                                    std::string* error) {
    if (isPlain(password)) return fileText;
    return AES::Decrypt(fileText, password, error);
}

// "DataMap.json" ships as "Data/DataMap".
std::string resourceOf(std::string_view nameFile) {
    constexpr std::string_view kExt = ".json";
    if (nameFile.ends_with(kExt)) nameFile.remove_suffix(kExt.size());
    return "Data/" + std::string(nameFile);
}

// Logs a missing or bad shipped default once per run (every load of the file meets it again).
void reportNoDefault(const std::string& line, const std::string& nameFile) {
    static std::set<std::string> reported;
    // insert reports true only for a new entry, so the line is logged once; the root is part of
    // the entry, so another data folder logs again.
    if (reported.insert(Files::global().root().string() + "/" + nameFile).second) logLine(line);
}

// The shipped default, parsed by `accept` and, only when good and `copyIn`, copied into the
// data folder.
bool seed(const std::string& nameFile, const std::string& password, const AcceptText& accept, bool copyIn,
          std::string* error) {
    auto shipped = Resources::global().loadText(resourceOf(nameFile), error);
    if (!shipped) return false;
    auto json = openText(*shipped, password, error);
    // A bad default is never copied in: the copy would only be moved aside at the next load.
    if (!json || !accept(*json, error)) return false;
    if (!copyIn) return true;
    std::string writeError;
    // Writes the shipped text as it came, not the decoded json, so the copy opens with the same
    // password.
    if (Files::global().writeAll(nameFile, *shipped, &writeError)) {
        SaveFailures::global().saved(nameFile);
    } else {
        // Play goes on with the shipped text; the next save tries the disk again.
        logLine("save: cannot write " + nameFile + ": " + writeError);
        SaveFailures::global().failed(nameFile, writeError);
    }
    return true;
}

}  // namespace

namespace save_detail {

std::optional<std::string> fileText(const std::optional<std::string>& json, const std::string& password,
                                     std::string* error) {
    if (!json) return std::nullopt;
    if (isPlain(password)) return json;
    auto text = AES::Encrypt(*json, password);
    if (!text && error) *error = "the crypto library failed";
    return text;
}

bool saveText(const std::string& nameFile, const std::optional<std::string>& text, const std::string& why) {
    std::string error = why;
    // Without a text nothing is written and error keeps the reason given in `why`; otherwise
    // writeAll can fill in its own.
    if (!text || !Files::global().writeAll(nameFile, *text, &error)) {
        logLine("save: cannot save " + nameFile + ": " + error);
        SaveFailures::global().failed(nameFile, error);
        return false;
    }
    SaveFailures::global().saved(nameFile);
    return true;
}

bool loadText(const std::string& nameFile, const std::string& password, const AcceptText& accept) {
    if (!Files::isSafeName(nameFile)) {
        logLine("save: refused save file name \"" + nameFile + "\"");
        return false;
    }
    // Makes decoding part of the test, so a file that cannot be decrypted is turned down just like
    // one whose content accept refuses.
    AcceptText acceptFile = [&](const std::string& fileText, std::string* reason) {
        auto json = openText(fileText, password, reason);
        return json && accept(*json, reason);
    };
    RecoveryResult found = loadOrRecover(Files::global(), nameFile, acceptFile);
    if (found.source != RecoveryResult::Source::None) {
        if (found.noteworthy()) logLine("save: " + found.describe(nameFile, ""));
        return true;
    }
    // A fresh folder (neither the file nor its backup) reads the shipped text and writes
    // nothing: the first save of the file writes it. A bad or lost file is replaced by the
    // default at once, so that the next load does not meet it again.
    std::string error;
    bool seeded = seed(nameFile, password, accept, found.noteworthy(), &error);
    if (found.noteworthy()) {
        logLine("save: " + found.describe(nameFile, seeded ? "using the shipped default"
                                                           : "no usable shipped default either: " + error));
    } else if (!seeded) {
        reportNoDefault("save: cannot load " + nameFile + ": " + error, nameFile);
    }
    return seeded;
}

void saveRepaired(const std::string& nameFile, const std::string& json, const std::string& password,
                  const RecordRepairs& repairs) {
    logLine("save: " + nameFile + " held values out of range, repaired: " + repairs.describe());
    std::string error;
    // saveText takes its last argument by reference, so a reason that fileText writes into error
    // reaches it whichever argument is evaluated first.
    saveText(nameFile, fileText(json, password, &error), error);
}

bool loadResourceText(const std::string& nameFile, const std::string& password, const AcceptText& accept) {
    std::string error;
    // The player's file is not consulted here: with copyIn true, an accepted default is written to
    // the data folder on each call.
    if (seed(nameFile, password, accept, true, &error)) return true;
    reportNoDefault("save: cannot load the shipped " + nameFile + ": " + error, nameFile);
    return false;
}

}  // namespace save_detail

namespace MyUtils {

std::optional<std::string> GetJsonResouse(const std::string& nameFile, const std::string& password,
                                          std::string* error) {
    auto shipped = Resources::global().loadText(resourceOf(nameFile), error);
    if (!shipped) return std::nullopt;
    std::string writeError;
    // The text is written before it is decoded and without the accept check that seed makes, so a
    // call touches the data folder even when decoding then fails.
    if (!Files::global().writeAll(nameFile, *shipped, &writeError)) {
        // Play goes on with the shipped text; the next save tries the disk again.
        logLine("save: cannot write " + nameFile + ": " + writeError);
    }
    return openText(*shipped, password, error);
}

bool DeletFile(const std::string& nameFile) {
    std::string error;
    if (Files::global().remove(nameFile, &error)) return true;
    logLine("save: " + error);
    return false;
}

std::string EncodeBase64(std::string_view text) { return encodeBase64(text, 76); }

std::optional<std::string> DecodeBase64(std::string_view text, std::string* error) {
    return decodeBase64(text, error);
}

// Reads the first run of digits and ignores the rest: "Lv12x3" gives 12, "-5" gives 5, and text
// without digits gives 0.
int ConvertStringToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] < '0' || text[i] > '9')) ++i;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value stays below about ten times INT_MAX and cannot
        // overflow 64 bits.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

std::string GetDayNow() { return formatShortDate(Clock::global().localNow()); }

std::string GetCurrentDay(std::string_view para) {
    return Preferences::global().getString(PrefsKeys::CurrentDayData(para), "");
}

void SetCurrentDay(std::string_view para) {
    Preferences::global().setString(PrefsKeys::CurrentDayData(para), GetDayNow());
}

void SetTimeNow(std::string_view key) {
    Preferences::global().setString(key, formatTimestamp(Clock::global().localNow()));
}

std::chrono::seconds GetTimeFromNow(std::string_view key, std::string* error) {
    Preferences& prefs = Preferences::global();
    const LocalTime now = Clock::global().localNow();
    // A missing key and a stored empty timestamp are treated alike: counting starts now, from the
    // same `now` that the difference below uses.
    if (prefs.getString(key, PrefsKeys::kEmptyTimestamp) == PrefsKeys::kEmptyTimestamp) {
        prefs.setString(key, formatTimestamp(now));
    }
    const std::string stored = prefs.getString(key, PrefsKeys::kEmptyTimestamp);
    LocalTime then;
    // Zero alone does not show a failure, as a key stored just now can give it too; the caller has
    // to look at error. The unreadable value stays stored.
    if (!parseTimestamp(stored, then)) {
        std::string what = "key " + std::string(key) + " holds \"" + stored + "\", not a timestamp";
        logLine("save: " + what);
        if (error) *error = what;
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(wallClockSeconds(then, now));
}

std::string GetSuffix(int day) {
    switch (day) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace MyUtils

// Keeps one entry per file name: a later put replaces the text but keeps the first one's place.
void SaveBatch::put(const std::string& nameFile, std::string text) {
    for (FileText& f : files_)
        if (f.name == nameFile) {
            f.text = std::move(text);
            return;
        }
    files_.push_back({nameFile, std::move(text)});
}

void SaveBatch::addPreferences() {
    const Preferences& prefs = Preferences::global();
    add(prefs.fileName(), prefs.values());
}

bool SaveBatch::commit() {
    // An error already held in error_ stops the whole group before anything is written.
    std::string error = error_;
    std::vector<std::string> names;
    for (const FileText& f : files_) names.push_back(f.name);
    if (error.empty() && Files::global().writeGroup(files_, &error)) {
        Preferences& prefs = Preferences::global();
        // Preferences are noted as written only if the batch's text still equals their current
        // values; one changed between addPreferences and commit makes the two differ, and the note
        // is skipped.
        for (const FileText& f : files_)
            if (f.name == prefs.fileName() && f.text == toJson(prefs.values())) prefs.noteWritten(f.text);
        for (const std::string& n : names) SaveFailures::global().saved(n);
        files_.clear();
        return true;
    }
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    logLine("save: cannot save " + list + ": " + error);
    SaveFailures::global().failed(names, error);
    // The batch is emptied after a failure as well as a success, so a caller that wants to try
    // again must add the files anew.
    files_.clear();
    error_.clear();
    return false;
}

}  // namespace fb
