// The app store's web addresses for this game's page and the maker's page.
#pragma once
#include <string>

namespace fb {

// `host` + "/store/apps/details?id=" (the page of one app).
std::string storeAppPagePrefix(const std::string& host);
// `host` + "/store/apps/dev?id=" (a maker's page by numeric id).
std::string storeNumericDeveloperPrefix(const std::string& host);
// `host` + "/store/apps/developer?id=" (a maker's page by name).
std::string storeNamedDeveloperPrefix(const std::string& host);

// This game's page: `bundleId` prefixed with the app-page address unless it already holds
// it, without carriage returns.
std::string gamePageAddress(const std::string& host, const std::string& bundleId);

// The maker's page from `storeLink`, in two steps: the id is the link with every numeric
// developer-page prefix removed; an id holding a digit is a numeric developer page,
// anything else a named one (kept as it is when it holds the named prefix already).
// Carriage returns are removed.
std::string makerStoreId(const std::string& host, const std::string& storeLink);
std::string makerPageAddress(const std::string& host, const std::string& storeId);

}  // namespace fb
