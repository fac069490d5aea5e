/*
 * Builds store page addresses by plain string work from the host and a configured id or full
 * address. For the maker's page, makerStoreId strips the numeric prefix and makerPageAddress then
 * puts one back, chosen from the characters of the id.
 */
#include "services/ads/StoreLinks.h"

#include <algorithm>
#include <cctype>

namespace fb {

namespace {
std::string withoutCarriageReturns(std::string s) {
    std::erase(s, '\r');
    return s;
}

std::string removeAll(std::string s, const std::string& part) {
    // An empty part is found at every position and erases nothing, so the loop below would never
    // end.
    if (part.empty()) return s;
    // The search goes on from the erased spot, so a match formed across it is left: removing "ab"
    // from "aabb" gives "ab".
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
    return s;
}
}  // namespace

std::string storeAppPagePrefix(const std::string& host) { return host + "/store/apps/details?id="; }
std::string storeNumericDeveloperPrefix(const std::string& host) { return host + "/store/apps/dev?id="; }
std::string storeNamedDeveloperPrefix(const std::string& host) { return host + "/store/apps/developer?id="; }

std::string gamePageAddress(const std::string& host, const std::string& bundleId) {
    const std::string prefix = storeAppPagePrefix(host);
    std::string address = bundleId.find(prefix) != std::string::npos ? bundleId : prefix + bundleId;
    return withoutCarriageReturns(address);
}

std::string makerStoreId(const std::string& host, const std::string& storeLink) {
    return removeAll(storeLink, storeNumericDeveloperPrefix(host));
}

std::string makerPageAddress(const std::string& host, const std::string& storeId) {
    std::string address;
    // One digit anywhere decides: "Studio 7" gets the dev?id= prefix, "Five Blades Studio" the
    // developer?id= one. The unsigned char parameter matters because isdigit is undefined for
    // negative values.
    if (std::any_of(storeId.begin(), storeId.end(), [](unsigned char c) { return std::isdigit(c); }))
        address = storeNumericDeveloperPrefix(host) + storeId;
    else if (storeId.find(storeNamedDeveloperPrefix(host)) != std::string::npos)
        address = storeId;
    else
        address = storeNamedDeveloperPrefix(host) + storeId;
    return withoutCarriageReturns(address);
}

}  // namespace fb
