/*
 * Turns a JSON value into text that stays compact where it fits and breaks where it does not. Each
 * value is first laid out on one line; if that passes the width, its members go on lines of their
 * own and each is tried again the same way, one level deeper.
 */
#include "JsonWriter.h"

namespace fb::animgen {

namespace {

// One line, with a space after every comma and colon.
std::string flat(const nlohmann::json& v) {
    if (!v.is_structured()) return v.dump();
    bool object = v.is_object();
    std::string out = object ? "{" : "[";
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it != v.begin()) out += ", ";
        if (object) out += nlohmann::json(it.key()).dump() + ": ";
        out += flat(*it);
    }
    return out + (object ? "}" : "]");
}

// `column` is where the value starts on its line; nested lines are indented by `indent`.
void write(const nlohmann::json& v, int indent, int column, int lineWidth, std::string& out) {
    std::string line = flat(v);
    // Scalars and empty containers cannot be broken up, so they stay whole even when too wide.
    if (!v.is_structured() || v.empty() || column + int(line.size()) <= lineWidth) {
        out += line;
        return;
    }
    std::string pad(size_t(indent + 2), ' ');
    bool object = v.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        out += pad;
        // The key uses up width too: at indent 0, a member "a" starts its value at column 2 + 5 =
        // 7.
        int at = indent + 2;
        if (object) {
            std::string key = nlohmann::json(it.key()).dump() + ": ";
            out += key;
            at += int(key.size());
        }
        write(*it, indent + 2, at, lineWidth, out);
        if (i + 1 < v.size()) out += ",";
        out += "\n";
    }
    out += std::string(size_t(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string writeJson(const nlohmann::json& value, int lineWidth) {
    std::string out;
    write(value, 0, 0, lineWidth, out);
    out += "\n";
    return out;
}

}  // namespace fb::animgen
