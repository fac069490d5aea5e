// The cipher path of save and level files: any text either fails to decrypt
// cleanly or decrypts to something the record reader handles; and any bytes
// encrypt and decrypt back (less trailing NULs).
#include <cstdlib>
#include <string>

#include "FuzzRecord.h"
#include "core/save/AES.h"
#include "core/save/MyUtils.h"
#include "platform/store/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::FuzzRecord record;

    std::string error;
    if (auto plain = AES::Decrypt(input, "fuzz password", &error)) fromJson(*plain, record);

    auto cipher = AES::Encrypt(input, "fuzz password");
    if (!cipher) std::abort();
    auto back = AES::Decrypt(*cipher, "fuzz password", &error);
    std::string expected = input;
    while (!expected.empty() && expected.back() == '\0') expected.pop_back();
    if (!back || *back != expected) std::abort();
    fromJson(*back, record);

    if (MyUtils::DecodeBase64(MyUtils::EncodeBase64(input)) != input) std::abort();
    return 0;
}
