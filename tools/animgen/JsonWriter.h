// Writes JSON for people and diffs: containers that fit a line stay on one line.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace fb::animgen {

std::string writeJson(const nlohmann::json& value, int lineWidth = 100);

}  // namespace fb::animgen
