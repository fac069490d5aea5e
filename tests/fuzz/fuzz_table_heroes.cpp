// The hero roster table ("tables/HeroesData").
#include "FuzzLoaders.h"
#include "data/hero/HeroInfo.h"

// A roster that loads is searched for two heroes and for None; results are dropped, as only
// surviving matters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    if (auto roster = fuzz::fuzzTable<HeroesData>(data, size, "tables/HeroesData"))
        for (HeroType t : {HeroType::Player1, HeroType::Player5, HeroType::None}) roster->FindHero(t);
    return 0;
}
