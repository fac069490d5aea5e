// The keys the game knows, independent of SDL. Names are used by input scripts and docs.
#pragma once
#include <SDL2/SDL_scancode.h>

#include <cstdint>
#include <string_view>

namespace fb {

#define FB_KEYS(X)                                                                                  \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S)  \
    X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                              \
    X(Num0) X(Num1) X(Num2) X(Num3) X(Num4) X(Num5) X(Num6) X(Num7) X(Num8) X(Num9)                 \
    X(Left) X(Right) X(Up) X(Down) X(Space) X(Enter) X(Escape) X(Backspace) X(Delete) X(Tab)        \
    X(Home) X(End) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)

enum class Key : uint8_t {
    Unknown,
#define FB_KEY_ENUM(name) name,
    FB_KEYS(FB_KEY_ENUM)
#undef FB_KEY_ENUM
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// Our key for an SDL scancode (Unknown for keys the game ignores). The keypad Enter is Enter.
Key keyFromScancode(SDL_Scancode code);
// "A", "Escape", "Num1"...; "Unknown" for Unknown.
std::string_view keyName(Key key);
// Case-insensitive; also accepts "Esc", "Return" and "0".."9". Unknown when not a key.
Key keyFromName(std::string_view name);

}  // namespace fb
