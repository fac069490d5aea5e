// Writing generated records as content files.
#pragma once
#include <filesystem>
#include <string>

#include "platform/store/RecordJson.h"

namespace fb::contentgen {

// Tables and levels are indented for review; save-file seeds stay compact, as the
// game writes them.
enum class Layout { Indented, Compact };

// The file text of a record, ending with a line break.
template <Record T>
std::string recordText(const T& record, Layout layout) {
    const Json j = record_json::write(record);
    return (layout == Layout::Compact ? toJson(record) : j.dump(1, '\t')) + "\n";
}

// Writes `text` to root / relative (creating folders); false with a message on stderr.
bool writeText(const std::filesystem::path& root, const std::string& relative, const std::string& text);

}  // namespace fb::contentgen
