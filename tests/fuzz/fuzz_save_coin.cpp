// The save file of the wallet ("DataCoin.json") through the real store.
#include "FuzzLoaders.h"
#include "data/wallet/DataCoin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fb::fuzz::fuzzSaveFile<fb::DataCoin>(data, size, "DataCoin.json");
}
