// Standard base64 (RFC 4648 alphabet, '=' padding).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fb {

// The base64 text of `bytes`; with `lineLength` > 0 a "\n" follows every
// `lineLength` characters except at the very end.
std::string encodeBase64(std::string_view bytes, int lineLength = 0);
// The bytes of `text`. Spaces and line breaks are skipped; anything else outside
// the alphabet, misplaced padding or a length that is not a multiple of 4 is an error.
std::optional<std::string> decodeBase64(std::string_view text, std::string* error = nullptr);

}  // namespace fb
