/*
 * Reads the ads and consent settings from a resource store, checks them, and falls back to the
 * defaults built into AdsSettings when any step fails. loadAdsSettings asks readAdsSettings, which
 * loads the text, parses it and hands the result to adsSettingsProblems; the first failure ends
 * the chain with one message. A file is taken whole or not at all, so one bad field discards its
 * good ones too.
 */
#include "services/ads/AdsSettings.h"

#include <cmath>
#include <set>

#include "platform/base/Log.h"
#include "platform/store/RecordJson.h"

namespace fb {

std::vector<std::string> adsSettingsProblems(const AdsSettings& s) {
    std::vector<std::string> out;
    // The finite test is needed beside the sign test: NaN < 0 and infinity < 0 are both false.
    auto seconds = [&](const char* field, double v) {
        if (!std::isfinite(v) || v < 0) out.push_back(std::string(field) + ": must be a number of seconds >= 0");
    };
    auto unit = [&](const char* field, const std::string& id) {
        if (id.empty()) out.push_back(std::string(field) + ": must name an ad unit");
    };
    unit("bannerUnitId", s.bannerUnitId);
    unit("interstitialUnitId", s.interstitialUnitId);
    unit("rewardedUnitId", s.rewardedUnitId);
    seconds("interstitialMinGapSeconds", s.interstitialMinGapSeconds);
    const AdNetworkSettings& n = s.network;
    seconds("network.loadSeconds", n.loadSeconds);
    seconds("network.interstitialSeconds", n.interstitialSeconds);
    seconds("network.interstitialSkipAfter", n.interstitialSkipAfter);
    seconds("network.rewardedSeconds", n.rewardedSeconds);
    seconds("network.viewerSkipSeconds", n.viewerSkipSeconds);
    if (!std::isfinite(n.rewardAmount) || n.rewardAmount < 0) out.push_back("network.rewardAmount: must be a number >= 0");
    if (n.paidValueMicros < 0) out.push_back("network.paidValueMicros: must be >= 0");
    const ConsentSettings& c = s.consent;
    // The match is exact, so "Required" with a capital is reported as a problem.
    static const std::set<std::string> statuses = {"unknown", "required", "notRequired", "obtained"};
    if (!statuses.count(c.status)) out.push_back("consent.status: must be unknown, required, notRequired or obtained");
    seconds("consent.answerSeconds", c.answerSeconds);
    return out;
}

std::optional<AdsSettings> readAdsSettings(const Resources& resources, std::string* error) {
    const std::string file = std::string(kAdsSettingsResource) + ".json";
    auto fail = [&](const std::string& why) -> std::optional<AdsSettings> {
        if (error) *error = file + ": " + why;
        return std::nullopt;
    };
    std::string why;
    auto text = resources.loadText(kAdsSettingsResource, &why);
    if (!text) return fail(why);
    AdsSettings settings;
    if (!fromJson(*text, settings, &why)) return fail(why);
    const std::vector<std::string> problems = adsSettingsProblems(settings);
    // Only the first problem is passed on, in the order of the checks: an empty bannerUnitId hides
    // a negative loadSeconds until the id is filled in.
    if (!problems.empty()) return fail(problems.front());
    return settings;
}

AdsSettings loadAdsSettings() {
    std::string error;
    if (auto settings = readAdsSettings(Resources::global(), &error)) return *settings;
    // Every ads component reads the settings: say it once.
    static std::set<std::string> said;
    // The set is keyed by the message, so a repeated failure is logged once and a different one is
    // still logged.
    if (said.insert(error).second) logLine("ads settings: " + error + "; using the shipped defaults");
    return AdsSettings{};
}

}  // namespace fb
