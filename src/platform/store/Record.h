// Records: plain structs whose fields are listed once, after the struct, with
//
//     struct DataCoin { int coin = 0; int gem = 0; };
//     FB_RECORD(DataCoin, coin, gem)
//
// FB_RECORD must sit in the struct's namespace. It generates a field visitor
// `fbVisitFields(record, visit)` that calls `visit("name", record.name)` for every
// listed field in the order given; the JSON reader and writer (RecordJson.h) and
// anything else that walks records use it.
#pragma once
#include <concepts>
#include <type_traits>

// One expansion per listed field, up to 256 fields.
#define FB_RECORD_PARENS ()
#define FB_RECORD_EXPAND(...) FB_RECORD_EXPAND4(FB_RECORD_EXPAND4(FB_RECORD_EXPAND4(FB_RECORD_EXPAND4(__VA_ARGS__))))
#define FB_RECORD_EXPAND4(...) FB_RECORD_EXPAND3(FB_RECORD_EXPAND3(FB_RECORD_EXPAND3(FB_RECORD_EXPAND3(__VA_ARGS__))))
#define FB_RECORD_EXPAND3(...) FB_RECORD_EXPAND2(FB_RECORD_EXPAND2(FB_RECORD_EXPAND2(FB_RECORD_EXPAND2(__VA_ARGS__))))
#define FB_RECORD_EXPAND2(...) FB_RECORD_EXPAND1(FB_RECORD_EXPAND1(FB_RECORD_EXPAND1(FB_RECORD_EXPAND1(__VA_ARGS__))))
#define FB_RECORD_EXPAND1(...) __VA_ARGS__
#define FB_RECORD_FOR_EACH(macro, ...) __VA_OPT__(FB_RECORD_EXPAND(FB_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FB_RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(FB_RECORD_FOR_EACH_AGAIN FB_RECORD_PARENS(macro, __VA_ARGS__))
#define FB_RECORD_FOR_EACH_AGAIN() FB_RECORD_FOR_EACH_STEP

#define FB_RECORD_VISIT_FIELD(field) visit(#field, self.field);

// Self is Type or const Type, so one visitor serves reading and writing.
#define FB_RECORD(Type, ...)                                                       \
    template <class Self, class Visitor>                                           \
        requires std::same_as<std::remove_const_t<Self>, Type>                     \
    inline void fbVisitFields(Self& self, Visitor&& visit) {                       \
        FB_RECORD_FOR_EACH(FB_RECORD_VISIT_FIELD, __VA_ARGS__)                     \
    }

namespace fb {

// A visitor that accepts any field; only used to detect records.
struct AnyFieldVisitor {
    template <class Field>
    void operator()(const char*, Field&) const {}
};

// True for every type declared with FB_RECORD.
template <class T>
concept Record = std::is_class_v<T> && requires(T& t) { fbVisitFields(t, AnyFieldVisitor{}); };

}  // namespace fb
