// The save file of the campaign progress ("DataMap.json") through the real store.
#include "FuzzLoaders.h"
#include "data/map/DataListMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fb::fuzz::fuzzSaveFile<fb::DataListMap>(data, size, "DataMap.json");
}
