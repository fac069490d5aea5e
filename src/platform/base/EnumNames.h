// One table per enumeration of its values and their names, written once from a list
// macro, so the enum, its value list and its names can never drift apart:
//
//   #define FB_FRUITS(X) X(apple, 1) X(pear, 2)
//   enum class Fruit : int32_t { FB_FRUITS(FB_ENUM_MEMBER) };
//   inline constexpr auto kFruitNames = FB_ENUM_TABLE(Fruit, FB_FRUITS);
//   enumName(kFruitNames, Fruit::pear) == "pear"; enumFromName(kFruitNames, "apple") == Fruit::apple
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fb {

template <typename E>
struct EnumEntry {
    E value;
    const char* name;
};

// The name of `value` in `table`, or "" when it has none.
template <typename E, size_t N>
constexpr const char* enumName(const std::array<EnumEntry<E>, N>& table, E value) {
    for (const EnumEntry<E>& e : table)
        if (e.value == value) return e.name;
    return "";
}

// The value named exactly `name`, or none.
template <typename E, size_t N>
constexpr std::optional<E> enumFromName(const std::array<EnumEntry<E>, N>& table, std::string_view name) {
    for (const EnumEntry<E>& e : table)
        if (std::string_view(e.name) == name) return e.value;
    return std::nullopt;
}

// Whether `value` is one of the table's.
template <typename E, size_t N>
constexpr bool enumHas(const std::array<EnumEntry<E>, N>& table, E value) {
    for (const EnumEntry<E>& e : table)
        if (e.value == value) return true;
    return false;
}

// The values of the table, in its order.
template <typename E, size_t N>
constexpr std::array<E, N> enumValues(const std::array<EnumEntry<E>, N>& table) {
    std::array<E, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = table[i].value;
    return out;
}

}  // namespace fb

// X(name, value) of a list macro: the enumerator.
#define FB_ENUM_MEMBER(name, value) name = value,
// The entry table of `Enum` from its list macro `LIST`.
#define FB_ENUM_TABLE(Enum, LIST) \
    [] {                          \
        using E_ = Enum;          \
        return std::array{LIST(FB_ENUM_ENTRY_)}; \
    }()
#define FB_ENUM_ENTRY_(name, value) ::fb::EnumEntry<E_>{E_::name, #name},
