// The save store and the date helpers kept in the preferences store.
//
// Save files live in the data folder (Files::global()); the shipped default of
// "Name.json" is the resource "Data/Name" (Resources::global()). Every call reads
// or writes the file at once: load, change and save in one go. Every save is
// crash-safe (Files::writeAll), and SaveBatch saves several files as one step. A
// save file that cannot be read, decrypted or parsed (or is missing while its backup
// is there) is moved aside ("Name.json.corrupt-<n>") and its backup, else the shipped
// default, is used instead, with one log line; a load fails only when even the
// shipped default is missing or bad. A shipped default that does not parse is never
// copied into the data folder and is logged once per run. Every failed save is logged
// and counted in SaveFailures::global(). Nothing here throws.
//
// MyUtils is a namespace so that other modules can add their own helpers to it.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/Repair.h"
#include "platform/store/Files.h"
#include "platform/store/Recovery.h"
#include "platform/store/RecordJson.h"

namespace fb {

// The password meaning "not encrypted"; the game saves every file with it.
inline constexpr const char* kSentinelPassword = "qzvk";

namespace save_detail {
// The text of a save file: the JSON (refused when a float is not finite), encrypted
// unless the password is the sentinel. Nothing (with `error`) on failure.
std::optional<std::string> fileText(const std::optional<std::string>& json, const std::string& password,
                                     std::string* error);
// Writes a save file's text; a failure (`error` set when the text could not be made)
// is logged and counted.
bool saveText(const std::string& nameFile, const std::optional<std::string>& text, const std::string& error);
// Finds the JSON text of a save file as described above and hands it to `accept`
// (which parses it); false when nothing acceptable was found.
bool loadText(const std::string& nameFile, const std::string& password, const AcceptText& accept);
// The shipped default through GetJsonResouse, handed to `accept`.
bool loadResourceText(const std::string& nameFile, const std::string& password, const AcceptText& accept);

// Logs what a load repaired (one line) and saves the repaired text back.
void saveRepaired(const std::string& nameFile, const std::string& json, const std::string& password,
                  const RecordRepairs& repairs);

template <class T>
AcceptText parseInto(T& obj) {
    return [&obj](const std::string& json, std::string* reason) { return fromJson(json, obj, reason); };
}
}  // namespace save_detail

namespace MyUtils {

// Serializes `obj` and writes it as the save file `nameFile`, encrypted with
// `password` unless it is the sentinel. `isOpenFile` has no effect. False (and one
// log line) when the file cannot be written.
// A record holding NaN or an infinity is refused (the file keeps its old text).
template <Record T>
bool SaveData(const std::string& nameFile, const T& obj, bool isOpenFile, const std::string& password) {
    std::string error;
    auto text = save_detail::fileText(checkedJson(obj, &error), password, &error);
    return save_detail::saveText(nameFile, text, error);
}

// Loads the save file `nameFile` into `obj`, from the shipped default while the data
// folder has neither the file nor its backup (nothing is written then: the first save
// writes the file). False (with one log line, `obj` untouched) only when neither the
// file, its backup nor the shipped default could be used. A record with a
// repairRecord (Repair.h) has its out-of-range values repaired, and the repaired
// file saved back.
template <Record T>
bool LoadGameData(const std::string& nameFile, T& obj, const std::string& password) {
    if (!save_detail::loadText(nameFile, password, save_detail::parseInto(obj))) return false;
    if constexpr (Repairable<T>) {
        RecordRepairs repairs;
        repairRecord(obj, repairs);
        if (repairs.any()) save_detail::saveRepaired(nameFile, toJson(obj), password, repairs);
    }
    return true;
}

// Loads the shipped default of `nameFile` into `obj` (through GetJsonResouse, so
// the save file is replaced by it).
template <Record T>
bool LoadGameDataResource(const std::string& nameFile, T& obj, const std::string& password) {
    return save_detail::loadResourceText(nameFile, password, save_detail::parseInto(obj));
}

// Writes the shipped text of `nameFile` unchanged as the save file and returns it,
// decrypted unless the password is the sentinel. Nothing (with `error`) when the
// resource is missing or cannot be decrypted.
std::optional<std::string> GetJsonResouse(const std::string& nameFile, const std::string& password,
                                          std::string* error = nullptr);

// Deletes the save file (and its backup) if it exists.
bool DeletFile(const std::string& nameFile);

// UTF-8 text to base64 with a line break ("\n") every 76 characters, and back.
std::string EncodeBase64(std::string_view text);
std::optional<std::string> DecodeBase64(std::string_view text, std::string* error = nullptr);

// The first run of decimal digits in `text` (saturating at the largest int); 0 when there is none.
int ConvertStringToInt(std::string_view text);

// Today as "M/d/yyyy".
std::string GetDayNow();
// The day stored under "CurrentDayData" + para; empty when absent.
std::string GetCurrentDay(std::string_view para);
// Stores GetDayNow() under "CurrentDayData" + para.
void SetCurrentDay(std::string_view para);

// Stores the current local time under `key` as a timestamp.
void SetTimeNow(std::string_view key);
// The time from the timestamp under `key` to now (negative if the clock went
// back). An absent key first gets the current time, so the span is zero. A key
// holding text that is not a timestamp gives a zero span, `error` and one log line.
std::chrono::seconds GetTimeFromNow(std::string_view key, std::string* error = nullptr);

// "st" for 1, "nd" for 2, "rd" for 3, "th" for anything else.
std::string GetSuffix(int day);

}  // namespace MyUtils

// Save files written together as one step (Files::writeGroup): a kill or a failure
// leaves all of them or none of them changed. Add every record, then commit once.
class SaveBatch {
public:
    // Adding a file again replaces its record.
    template <Record T>
    void add(const std::string& nameFile, const T& obj, const std::string& password = kSentinelPassword) {
        std::string error;
        auto text = save_detail::fileText(checkedJson(obj, &error), password, &error);
        if (!Files::isSafeName(nameFile)) text.reset(), error = "refused save file name";
        if (text) put(nameFile, std::move(*text));
        else if (error_.empty()) error_ = nameFile + ": " + error;
    }
    // The preferences store as it is now (Preferences::global()), so that keys set for this
    // step land with its files; add it after the last change of the keys.
    void addPreferences();
    bool empty() const { return files_.empty() && error_.empty(); }
    // Writes every file added; false (logged and counted, nothing written) when a record
    // could not be turned into text or the group could not be written.
    bool commit();

private:
    void put(const std::string& nameFile, std::string text);

    std::vector<FileText> files_;
    std::string error_;  // the first record that could not be added
};

}  // namespace fb
