// What every loader fuzz target checks, through the real files of a scratch folder:
// any text either fails cleanly or gives a record that writes back as a text the
// same loader accepts again unchanged (no write may produce a file its loader refuses).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/save/MyUtils.h"
#include "data/item/LoadTable.h"
#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/RecordJson.h"
#include "platform/store/Resources.h"

namespace fb::fuzz {

// A scratch folder of this process, emptied for every input; logs are silenced. It is
// in memory where the machine has such a folder: every save flushes to disk, which a
// real disk makes slow.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        std::string pattern = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/fb-fuzz-XXXXXX" : "/tmp/fb-fuzz-XXXXXX";
        char* name = pattern.data();
        if (!mkdtemp(name)) std::abort();
        setLogSink([](std::string_view) {});
        return std::filesystem::path(name);
    }();
    return dir;
}

inline void clearScratch() {
    for (const auto& entry : std::filesystem::directory_iterator(scratch())) std::filesystem::remove_all(entry);
}

inline void put(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The record's text, which must exist (the record came from a loader) and read back to itself.
template <Record T>
void expectRoundTrip(const T& record) {
    auto text = checkedJson(record);
    if (!text) std::abort();  // a loaded record that cannot be written
    T again;
    if (!fromJson(*text, again) || toJson(again) != *text) std::abort();
}

// A save file: the input is the file (and, when its first byte is odd, the text after
// the first '|' is its backup). Loading goes through the real store with the shipped
// defaults; a loaded record must save, and the saved file must load back to it.
template <Record T, class Use>
int fuzzSaveFile(const uint8_t* data, size_t size, const std::string& name, Use&& use) {
    static const bool ready = [] {
        Preferences::resetGlobal();
        Files::setGlobalRoot(scratch() / "data");
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        return true;
    }();
    (void)ready;
    clearScratch();
    Files::setGlobalRoot(scratch() / "data");
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 1)) {
        if (size_t bar = input.find('|'); bar != std::string_view::npos) {
            put(scratch() / "data" / (name + ".bak"), input.substr(bar + 1));
            input = input.substr(0, bar);
        }
    }
    put(scratch() / "data" / name, input);

    T record;
    if (!MyUtils::LoadGameData(name, record, kSentinelPassword)) return 0;  // the shipped default is good: never
    expectRoundTrip(record);
    use(record);  // what the game does with a loaded record must hold up too
    if (!MyUtils::SaveData(name, record, false, kSentinelPassword)) std::abort();
    T again;
    if (!MyUtils::LoadGameData(name, again, kSentinelPassword) || toJson(again) != toJson(record)) std::abort();
    return 0;
}

template <Record T>
int fuzzSaveFile(const uint8_t* data, size_t size, const std::string& name) {
    return fuzzSaveFile<T>(data, size, name, [](T&) {});
}

// A shipped table or level at resource `path`: the input is its text.
template <Record T>
std::optional<T> fuzzTable(const uint8_t* data, size_t size, const std::string& path) {
    clearScratch();
    put(scratch() / "content" / (path + ".json"), std::string_view(reinterpret_cast<const char*>(data), size));
    Resources resources(scratch() / "content");
    std::string error;
    auto table = loadTable<T>(resources, path, &error);
    if (!table && error.rfind(path, 0) != 0) std::abort();  // the message names the file
    if (table) expectRoundTrip(*table);
    return table;
}

}  // namespace fb::fuzz
