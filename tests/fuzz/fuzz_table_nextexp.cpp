// The experience curve ("tables/NextExp").
#include "FuzzLoaders.h"
#include "data/hero/Progression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    auto curve = fuzz::fuzzTable<NextExpTable>(data, size, "tables/NextExp");
    if (!curve) return 0;
    // The levels ignore the length of the loaded curve: negative, around 40, and 1 << 30
    // (1073741824), so GetNextExp must cope outside it.
    for (int level : {-5, 0, 1, 2, 39, 40, 41, 100, 1 << 30}) GetNextExp(curve->listNextExp, level);
    UpdateDataExp(curve->listNextExp);
    return 0;
}
