// Loading one shipped table or level from the resource store into its record, with
// a message a screen can show when it is missing or cannot be read.
#pragma once
#include <optional>
#include <string>

#include "core/save/AES.h"
#include "core/save/MyUtils.h"
#include "platform/store/RecordJson.h"
#include "platform/store/Resources.h"

namespace fb {

// Reads the resource `path` (decrypted unless `password` is the sentinel) into a
// fresh T. On failure: nothing, and `error` says "<path>: <reason>".
template <Record T>
std::optional<T> loadTable(const Resources& resources, const std::string& path, std::string* error = nullptr,
                           const std::string& password = kSentinelPassword) {
    std::string why;
    auto text = resources.loadText(path, &why);
    if (text && password != kSentinelPassword) {
        text = AES::Decrypt(*text, password, &why);
        if (!text && why.empty()) why = "cannot be decrypted";
    }
    T record{};
    if (text && fromJson(*text, record, &why)) return record;
    if (error) *error = path + ": " + (why.empty() ? "cannot be read" : why);
    return std::nullopt;
}

}  // namespace fb
