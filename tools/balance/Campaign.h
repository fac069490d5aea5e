// Plays map 0's levels in order as a player would, with the game's own executable and its
// autopilot: one data folder per seed carries the progress, the hero's experience, the pay
// and the bag from each level to the next; a lost level is tried again a few times, and
// when every try is lost the player is stuck and that seed's campaign ends there. The hero
// starts as a new player's (level 1). Equipment is not put on: the bag only fills.
#pragma once
#include <string>
#include <vector>

namespace fb::balance {

struct CampaignOptions {
    std::string game;   // the game's executable
    int levels = 10;    // map 0's first levels to play
    int seeds = 5;      // campaigns, each with its own seed
    int tries = 3;      // tries of a level before the player gives up
    bool novice = false;  // the novice profile instead of the expert
};

// What one level did over every campaign that reached it.
struct LevelFigures {
    int reached = 0;          // campaigns that got to it
    int attempts = 0, wins = 0;
    double winSeconds = 0;    // summed over the wins
    double heroLevel = 0;     // summed over the campaigns reaching it, as they came in
    double winRate() const { return attempts ? double(wins) / attempts : 0; }
    double meanSeconds() const { return wins ? winSeconds / wins : 0; }
    double meanHeroLevel() const { return reached ? heroLevel / reached : 0; }
};

// Plays the campaigns; progress lines go to stderr. Empty when the game cannot be run.
std::vector<LevelFigures> playCampaigns(const CampaignOptions& options, std::string& error);

}  // namespace fb::balance
