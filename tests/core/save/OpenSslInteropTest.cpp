// The cipher must match the standard tools: what the game encrypts, the openssl
// command decrypts, and the other way round.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/save/AES.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Standard output of a shell command, and whether it exited with 0.
bool run(const std::string& command, std::string& out) {
    // Emptied before popen, so a command that cannot be started leaves no text from an earlier
    // call.
    out.clear();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    // The loop above reads to end of file first, so the command cannot stall on a full pipe.
    // pclose gives the wait status, which is 0 only for a normal exit with code 0.
    return pclose(pipe) == 0;
}

// Two lowercase digits a byte, high half first and leading zeros kept (0x0f gives "0f"), so 16
// bytes always make the 32 digits that openssl takes for -K and -iv.
std::string hex(const uint8_t* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

class OpenSslInterop : public ::testing::Test {
protected:
    void SetUp() override {
        std::string ignored;
        // A skip in SetUp also keeps the test body from running, so keyHex and ivHex are filled
        // whenever a test uses them.
        if (!run("command -v openssl", ignored)) GTEST_SKIP() << "the openssl command is missing (scripts/setup installs it)";
        AES::Key key = AES::DeriveKey(kPassword);
        keyHex = hex(key.data(), key.size());
        ivHex = hex(reinterpret_cast<const uint8_t*>(AES::kIV), 16);
    }

    // With -nopad openssl neither adds nor strips padding: input must fill whole 16-byte blocks,
    // and padding bytes stay visible after decryption. -A keeps the base64 on one line.
    std::string enc(const std::string& direction, const std::string& inFile) const {
        std::string out;
        EXPECT_TRUE(run("openssl enc " + direction + " -aes-128-cbc -K " + keyHex + " -iv " + ivHex +
                            " -nopad -base64 -A -in " + inFile,
                        out))
            << out;
        return out;
    }

    static constexpr const char* kPassword = "Five Blades password";
    TempDir dir;
    std::string keyHex, ivHex;
};

TEST_F(OpenSslInterop, KeyDerivationMatchesOpensslKdf) {
    std::string out;
    if (!run(std::string("openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt 'pass:") + kPassword +
                 "' -kdfopt 'salt:" + AES::kSalt + "' -kdfopt iter:1000 PBKDF2 2>/dev/null",
             out)) {
        GTEST_SKIP() << "this openssl has no kdf command";
    }
    std::string digits;
    // openssl prints uppercase pairs split by colons; "0A:1B" becomes "0a1b" here, the form of
    // keyHex.
    for (char c : out) {
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += static_cast<char>(std::tolower(c));
    }
    EXPECT_EQ(digits, keyHex);
}

TEST_F(OpenSslInterop, GameCipherTextDecryptsWithOpenssl) {
    const std::string plain = R"({"coin":1234,"gem":56,"name":"caf)" "\xc3\xa9" R"("})";  // 37 bytes
    auto cipher = AES::Encrypt(plain, kPassword);
    ASSERT_TRUE(cipher);
    writeFile(dir.path() / "cipher.txt", *cipher);
    std::string padded = plain;
    // 37 bytes need three 16-byte blocks, so 11 zero bytes follow the text.
    padded.resize(48, '\0');
    EXPECT_EQ(enc("-d", (dir.path() / "cipher.txt").string()), padded);
}

TEST_F(OpenSslInterop, OpensslCipherTextDecryptsInTheGame) {
    const std::string plain = R"({"levels":[1,2,3],"open":true})";
    std::string padded = plain;
    // 30 bytes of text and two zeros fill two blocks; Decrypt has to drop those zeros to equal
    // plain.
    padded.resize(32, '\0');
    writeFile(dir.path() / "plain.bin", padded);
    const std::string cipher = enc("-e", (dir.path() / "plain.bin").string());
    std::string error;
    EXPECT_EQ(AES::Decrypt(cipher, kPassword, &error), plain) << error;
}

}  // namespace
}  // namespace fb
