#include "platform/store/RecordJson.h"

#include <charconv>
#include <cstdlib>

namespace fb::record_json {

std::string ReadError::describe() const {
    std::string where;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!where.empty() && (*it)[0] != '[') where += '.';
        where += *it;
    }
    return where.empty() ? what : where + ": " + what;
}

Json floatToJson(float v) {
    // The shortest text that reads back as `v`, held as the double it spells, so
    // that the writer prints that same short text.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    return Json(std::strtod(buf, nullptr));
}

bool integerInRange(const Json& j, int64_t lo, uint64_t hi) {
    if (j.is_number_unsigned()) return j.get<uint64_t>() <= hi;
    int64_t v = j.get<int64_t>();
    return v >= lo && (v < 0 || static_cast<uint64_t>(v) <= hi);
}

bool parse(std::string_view text, Json& out, std::string* error) {
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (out.is_discarded()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    return true;
}

std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace fb::record_json
