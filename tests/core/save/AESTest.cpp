/*
 * Checks the text encryption used for saves and the Base64 form that carries it. Encrypt pads the
 * text, encrypts it and returns Base64; Decrypt undoes these steps and reports through an error
 * text which one failed.
 */
#include <gtest/gtest.h>

#include "core/save/AES.h"
#include "core/save/Base64.h"

namespace fb {
namespace {

// Dereferences the decoded result unchecked, so pass valid Base64 only.
size_t cipherBytes(const std::string& base64) { return decodeBase64(base64)->size(); }

TEST(AES, PadsWithZerosOnlyUpToTheNextBlock) {
    struct Case {
        size_t plain;
        size_t cipher;
    };
    // A full block gets no extra padding: 16 bytes stay 16, 17 grow to 32, and empty text stays
    // empty.
    const Case cases[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}};
    for (const Case& c : cases) {
        auto text = AES::Encrypt(std::string(c.plain, 'a'), "pw");
        ASSERT_TRUE(text) << c.plain;
        EXPECT_EQ(cipherBytes(*text), c.cipher) << c.plain;
        EXPECT_EQ(text->find('\n'), std::string::npos);
    }
}

TEST(AES, DecryptGivesBackTheTextWithoutPaddingZeros) {
    const std::string texts[] = {"", "x", "exactly16bytes!!", "seventeen bytes!!", R"({"coin":1,"gem":2})",
                                 "caf\xc3\xa9 \xe2\x9c\x93"};
    for (const std::string& t : texts) {
        auto cipher = AES::Encrypt(t, "secret");
        ASSERT_TRUE(cipher);
        EXPECT_EQ(AES::Decrypt(*cipher, "secret"), t);
    }
    // Byte and text forms agree.
    std::vector<uint8_t> bytes{'h', 'i'};
    EXPECT_EQ(AES::Encrypt(bytes, "secret"), AES::Encrypt("hi", "secret"));
}

TEST(AES, TrailingNulsOfThePlainTextAreTrimmed) {
    // Padding zeros look the same as NULs that end the text, so both are cut. The explicit length
    // is needed because a plain literal would stop at its first NUL.
    auto cipher = AES::Encrypt(std::string("ab\0\0", 4), "pw");
    EXPECT_EQ(AES::Decrypt(*cipher, "pw"), "ab");
    // Inner NULs stay.
    cipher = AES::Encrypt(std::string("a\0b", 3), "pw");
    EXPECT_EQ(AES::Decrypt(*cipher, "pw"), std::string("a\0b", 3));
}

TEST(AES, PasswordChangesTheCipherText) {
    EXPECT_NE(AES::Encrypt("same text", "one"), AES::Encrypt("same text", "two"));
    EXPECT_NE(AES::DeriveKey("one"), AES::DeriveKey("two"));
    EXPECT_NE(AES::Decrypt(*AES::Encrypt("same text", "one"), "two"), "same text");
}

TEST(AES, BadCipherTextIsReported) {
    struct Case {
        const char* text;
        const char* why;  // part of the expected error
    };
    // The first, fourth and fifth rows fail as Base64. The two "blocks" rows decode properly but
    // are not a multiple of 16 bytes.
    const Case cases[] = {
        {"@@@@", "not a base64 character"},
        {"QUJD", "blocks"},      // 3 bytes
        {"QUJDRA==", "blocks"},  // 4 bytes
        {"QUJ", "multiple of 4"},
        {"QQ=A", "padding"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AES::Decrypt(c.text, "pw", &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
    // One whole block decrypts (to junk) without error.
    EXPECT_TRUE(AES::Decrypt(encodeBase64(std::string(16, 'z')), "pw").has_value());
}

TEST(Base64, StandardAlphabetAndPadding) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // The lengths cover both padding forms and none; the last row produces "+" and "/", the two
    // characters that are neither letters nor digits.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(encodeBase64(c.plain), c.encoded);
        EXPECT_EQ(decodeBase64(c.encoded), c.plain);
    }
    // Line breaks inside or after the text are skipped.
    EXPECT_EQ(decodeBase64("Zm9v\r\nYg==\n"), "foob");
}

}  // namespace
}  // namespace fb
