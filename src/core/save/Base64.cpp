/*
 * Converts bytes to base64 text and back, three bytes to four characters at a time, by collecting
 * the bits in one integer. Encoding can wrap its lines and decoding skips white space, so wrapped
 * text reads back the same.
 */
#include "core/save/Base64.h"

#include <cstdint>

namespace fb {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string encodeBase64(std::string_view bytes, int lineLength) {
    std::string plain;
    plain.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits, cut into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22,
        // 5, 46 and so "TWFu". Missing bytes count as zero bits and their characters become '=',
        // so "M" gives "TQ==".
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        plain += kAlphabet[(n >> 18) & 63];
        plain += kAlphabet[(n >> 12) & 63];
        plain += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        plain += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    if (lineLength <= 0) return plain;
    std::string lines;
    lines.reserve(plain.size() + plain.size() / static_cast<size_t>(lineLength) + 1);
    for (size_t i = 0; i < plain.size(); i += static_cast<size_t>(lineLength)) {
        if (i > 0) lines += '\n';
        lines.append(plain, i, static_cast<size_t>(lineLength));
    }
    return lines;
}

std::optional<std::string> decodeBase64(std::string_view text, std::string* error) {
    auto bad = [error](const char* what) -> std::optional<std::string> {
        if (error) *error = what;
        return std::nullopt;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;  // up to four 6-bit values
    int count = 0;       // values in `group`
    int padding = 0;     // '=' seen so far
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            // Padding may only stand in the third and fourth place of a group, since a single
            // 6-bit value cannot hold a byte.
            if (count < 2 || ++padding > 2) return bad("misplaced base64 padding");
            group <<= 6;
            if (++count == 4) {
                // One '=' leaves two bytes and two leave one: "TQ==" gives 19 and 16, shifted up
                // to 0x4D0000, so only 'M' comes out.
                out += static_cast<char>(group >> 16);
                if (padding == 1) out += static_cast<char>(group >> 8);
                count = 0;
            }
            continue;
        }
        int v = valueOf(c);
        if (v < 0) return bad("not a base64 character");
        // Padding ends the data, which is also why group needs no reset after a padded group.
        if (padding > 0) return bad("base64 text after padding");
        group = (group << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out += static_cast<char>(group >> 16);
            out += static_cast<char>(group >> 8);
            out += static_cast<char>(group);
            count = 0;
            group = 0;
        }
    }
    if (count != 0) return bad("base64 length is not a multiple of 4");
    return out;
}

}  // namespace fb
