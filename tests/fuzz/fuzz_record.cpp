// The generic JSON record reader: any text either fails cleanly or gives a record
// that writes and reads back to itself.
#include <cstdlib>
#include <string_view>

#include "FuzzRecord.h"
#include "platform/store/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::FuzzRecord record;
    std::string error;
    if (!fromJson(text, record, &error)) {
        if (!(record == fuzz::FuzzRecord{})) std::abort();  // a failed read must not touch the record
        return 0;
    }
    const std::string written = toJson(record);
    fuzz::FuzzRecord again;
    if (!fromJson(written, again, &error)) std::abort();
    // NaN has no JSON form, so only compare when the text is stable.
    if (toJson(again) != written) std::abort();
    return 0;
}
