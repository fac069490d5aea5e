// The optional cipher of save and level files: AES-128 in CBC mode with a key
// derived by PBKDF2-HMAC-SHA1 (1000 iterations) from a password, a fixed salt and
// a fixed initialisation vector, zero padding, and standard base64 text without
// line breaks.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class AES {
public:
    static constexpr int KeyLength = 128;  // bits
    static constexpr const char* kSalt = "Tq4Wn8Rc2Vx!Hd7K";
    static constexpr const char* kIV = "Jm3#Pw9Ez5Ub2Nq&";

    using Key = std::array<uint8_t, KeyLength / 8>;

    // The key for `password` (its UTF-8 bytes), by PBKDF2-HMAC-SHA1 (all zero
    // only if the crypto library fails, which Encrypt and Decrypt report).
    static Key DeriveKey(std::string_view password);

    // The base64 text of the encrypted bytes of `value`, zero-padded to a multiple
    // of 16 (no padding when it already is one). Nothing only if the crypto
    // library fails.
    static std::optional<std::string> Encrypt(std::string_view value, std::string_view password);
    static std::optional<std::string> Encrypt(const std::vector<uint8_t>& value, std::string_view password);

    // The plain text of base64 `value`, with trailing NUL characters trimmed; no
    // padding is removed otherwise. Nothing (with `error`) when `value` is not
    // base64 or its bytes are not a whole number of 16-byte blocks.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view password,
                                              std::string* error = nullptr);
};

}  // namespace fb
