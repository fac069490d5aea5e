// The preferences store: int, float and string values by key, kept in memory and
// written as one JSON file ("prefs.json") in the data folder. Setting a value of
// another type under a key replaces the old one. Writes only mark the store dirty;
// flush() saves it (the engine calls it every frame and at quit).
// A prefs file that cannot be read is moved aside and its backup used when good,
// else the store starts empty; one log line tells which.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/store/Files.h"
#include "platform/store/Record.h"

namespace fb {

// The file form of the store: one map per value type.
struct PrefsValues {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};
FB_RECORD(PrefsValues, ints, floats, strings)

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Loads the store kept in `files` under `fileName`.
    explicit Preferences(Files& files, std::string fileName = kFileName);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key holding another type reads as `fallback`.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    // NaN and infinities are refused (logged; the old value stays): the file cannot hold them.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every value as it is now, and back to such a copy (marks the store dirty): a change
    // that must land together with save files writes the copy in their group
    // (SaveBatch::addPreferences) and puts the old values back when the group fails.
    const PrefsValues& values() const { return values_; }
    void restore(PrefsValues values);
    const std::string& fileName() const { return fileName_; }

    bool dirty() const { return dirty_; }
    // Writes the file when something changed since it was last written (keys set to the
    // values they had write nothing). On failure the store stays dirty and the next flush
    // tries again; a run of failures is logged and counted in SaveFailures once.
    bool flush();
    // Tells the store that `text` (toJson of values()) reached the disk in a group of saves,
    // so that a flush of the same values writes nothing.
    void noteWritten(std::string text) { written_ = std::move(text); }

    // The process-wide store on Files::global(), loaded on first use.
    static Preferences& global();
    // Flushes and drops the process-wide store; the next global() loads it again
    // (after the data folder changed).
    static void resetGlobal();

private:
    void load();
    void erase(const std::string& key);

    Files& files_;
    std::string fileName_;
    PrefsValues values_;
    bool dirty_ = false;
    bool failing_ = false;  // the last flush failed (logged once per run of failures)
    std::string written_;   // the text this store last put on disk ("" before the first write)
};

}  // namespace fb
