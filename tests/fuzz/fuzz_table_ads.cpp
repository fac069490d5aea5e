// The ads settings file ("AdsSettings").
#include "FuzzLoaders.h"
#include "services/ads/AdsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fb::fuzz::fuzzTable<fb::AdsSettings>(data, size, "AdsSettings");
    return 0;
}
