/*
 * Translates between SDL scancodes, Key values and their names. The name table and the enum expand
 * the same FB_KEYS list, so a key's number is also the index of its name, and a key added to the
 * list gets both. The scancode ranges also depend on the order of that list.
 */
#include "platform/input/Keys.h"

#include <array>
#include <cctype>

namespace fb {

namespace {
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Unknown",
#define FB_KEY_NAME(name) #name,
    FB_KEYS(FB_KEY_NAME)
#undef FB_KEY_NAME
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: passing a negative char to std::tolower is undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Valid only inside a run that is consecutive in FB_KEYS, such as A to Z or F1 to F12.
Key offset(Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); }
}  // namespace

Key keyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offset(Key::A, code - SDL_SCANCODE_A);
    // SDL places 0 after 9 while our list has Num0 before Num1, so 0 is mapped on its own below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offset(Key::Num1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return offset(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return Key::Unknown;
    }
}

std::string_view keyName(Key key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

Key keyFromName(std::string_view name) {
    if (equalsIgnoreCase(name, "Esc")) return Key::Escape;
    if (equalsIgnoreCase(name, "Return")) return Key::Enter;
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return offset(Key::Num0, name[0] - '0');
    // Starts past Unknown, which the final return covers.
    for (int i = 1; i < kKeyCount; ++i)
        if (equalsIgnoreCase(name, kNames[i])) return static_cast<Key>(i);
    return Key::Unknown;
}

}  // namespace fb
