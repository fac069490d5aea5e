/*
 * Turns text into base64 of AES-128-CBC output and back. Both directions go through runCipher,
 * which derives the key from the password on each call, so nothing is kept between calls.
 * Encryption pads with zeros first and encodes last; decryption decodes first and trims zeros
 * last. Changing the salt, the iteration count or the initialisation vector stops text encrypted
 * earlier from decrypting to its original.
 */
#include "core/save/AES.h"

#include <memory>

#include <openssl/evp.h>

#include "core/save/Base64.h"

namespace fb {

namespace {

constexpr int kBlock = 16;
constexpr int kIterations = 1000;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool deriveKey(std::string_view password, AES::Key& key) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(AES::kSalt), 16, kIterations, EVP_sha1(),
                             static_cast<int>(key.size()), key.data()) == 1;
}

// Runs AES-128-CBC over whole blocks without any padding of its own.
bool runCipher(bool encrypt, const std::string& in, std::string_view password, std::string& out) {
    AES::Key key{};
    if (!deriveKey(password, key)) return false;
    const auto* iv = reinterpret_cast<const unsigned char*>(AES::kIV);
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return false;
    }
    // Leaves one spare block, the room EVP_CipherUpdate may ask for beyond its input; the true
    // length is set once both calls have reported what they wrote.
    out.resize(in.size() + kBlock);
    int written = 0;
    int last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1) {
        return false;
    }
    out.resize(static_cast<size_t>(written + last));
    return true;
}

std::optional<std::string> encryptBytes(std::string plain, std::string_view password) {
    // Rounds up to whole blocks: 20 bytes give 35 / 16 * 16 = 32, while 16 stay 16 and 0 stay 0.
    // runCipher needs this, as the library's own padding is off.
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, '\0');
    std::string cipher;
    if (!runCipher(true, plain, password, cipher)) return std::nullopt;
    return encodeBase64(cipher);
}

}  // namespace

AES::Key AES::DeriveKey(std::string_view password) {
    Key key{};
    deriveKey(password, key);
    return key;
}

std::optional<std::string> AES::Encrypt(std::string_view value, std::string_view password) {
    return encryptBytes(std::string(value), password);
}

std::optional<std::string> AES::Encrypt(const std::vector<uint8_t>& value, std::string_view password) {
    return encryptBytes(std::string(value.begin(), value.end()), password);
}

std::optional<std::string> AES::Decrypt(std::string_view value, std::string_view password, std::string* error) {
    auto cipher = decodeBase64(value, error);
    if (!cipher) return std::nullopt;
    // With padding off, EVP_CipherFinal_ex fails on a partial block; checking here gives the
    // caller the precise reason instead.
    if (cipher->size() % kBlock != 0) {
        if (error) *error = "cipher text is not a whole number of 16-byte blocks";
        return std::nullopt;
    }
    std::string plain;
    if (!runCipher(false, *cipher, password, plain)) {
        if (error) *error = "the crypto library failed";
        return std::nullopt;
    }
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    return plain;
}

}  // namespace fb
