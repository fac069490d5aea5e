// A record with every field kind the JSON reader knows, shared by the fuzz targets.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/store/Record.h"

namespace fb::fuzz {

enum class FuzzKind { a = 0, b = 1, c = 2 };

struct FuzzInner {
    int n = 0;
    std::vector<std::string> names;
    bool operator==(const FuzzInner&) const = default;
};
FB_RECORD(FuzzInner, n, names)

struct FuzzRecord {
    int i = 0;
    int64_t big = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    std::string text;
    FuzzKind kind = FuzzKind::a;
    FuzzInner inner;
    std::vector<int> ints;
    std::array<float, 4> quad{};
    std::vector<FuzzInner> inners;
    std::map<std::string, double> table;
    bool operator==(const FuzzRecord&) const = default;
};
FB_RECORD(FuzzRecord, i, big, f, d, flag, text, kind, inner, ints, quad, inners, table)

}  // namespace fb::fuzz
