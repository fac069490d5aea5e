// Names of the save files in the data folder. Each hero's file is named by its
// hero record.
#pragma once

namespace fb::SaveFiles {

inline constexpr const char* DataMap = "DataMap.json";    // campaign progress
inline constexpr const char* DataCoin = "DataCoin.json";  // coins and gems
inline constexpr const char* DataItem = "DataItem.json";  // the bag

}  // namespace fb::SaveFiles
