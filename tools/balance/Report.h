// The balance run's table (Markdown) and plot (PNG, drawn with the game's own renderer):
// win rate, time to win and the hero's level, level by level.
#pragma once
#include <string>
#include <vector>

#include "Campaign.h"

namespace fb::balance {

std::string markdownTable(const std::vector<LevelFigures>& figures, const CampaignOptions& options);
bool writePlot(const std::vector<LevelFigures>& figures, const CampaignOptions& options, const std::string& path);

}  // namespace fb::balance
