// The save file of a hero's progress ("DataPlayer1.json") through the real store.
#include "FuzzLoaders.h"
#include "data/hero/HeroSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fb::fuzz::fuzzSaveFile<fb::HeroInfo2>(data, size, "DataPlayer1.json");
}
