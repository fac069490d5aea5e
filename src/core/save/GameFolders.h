// The game's own folder names, handed to the store at start-up: the data folder's name
// (see defaultDataDir) and the file that marks the shipped content folder (see
// Resources::findContentRoot).
#pragma once

namespace fb {

inline constexpr const char* kGameDataFolder = "fiveblades";
inline constexpr const char* kGameContentMarker = "fiveblades-content.txt";

}  // namespace fb
