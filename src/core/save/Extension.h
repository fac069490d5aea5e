// Record-first forms of the save-store calls, always unencrypted. Extension is a
// namespace so that other modules can add their own helpers to it.
#pragma once
#include <string>
#include <string_view>

#include "core/save/MyUtils.h"

namespace fb::Extension {

// The record in the save file `nameFile` (seeded from the shipped default on first
// use); `obj` unchanged, and `ok` false, when nothing could be loaded.
template <Record T>
T LoadGameData(const T& obj, const std::string& nameFile, bool* ok = nullptr) {
    T result = obj;
    bool loaded = MyUtils::LoadGameData(nameFile, result, kSentinelPassword);
    if (ok) *ok = loaded;
    return result;
}

// Writes `obj` as plain JSON to the save file `nameFile`; `isOpenFile` has no effect.
template <Record T>
bool SaveData(const T& obj, const std::string& nameFile, bool isOpenFile = false) {
    return MyUtils::SaveData(nameFile, obj, isOpenFile, kSentinelPassword);
}

inline int ConvertStringToInt(std::string_view text) { return MyUtils::ConvertStringToInt(text); }

}  // namespace fb::Extension
