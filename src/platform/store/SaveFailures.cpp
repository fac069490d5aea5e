/*
 * Keeps a running count, a map from file name to the reason its newest save failed, and one
 * message for display. A failure writes all three, while a success removes its own entry and
 * refreshes the message but never lowers the count.
 */
#include "platform/store/SaveFailures.h"

namespace fb {

void SaveFailures::failed(std::string_view name, std::string_view reason) {
    ++count_;
    last_ = std::string(name) + ": " + std::string(reason);
    failing_[std::string(name)] = std::string(reason);
}

void SaveFailures::failed(const std::vector<std::string>& names, std::string_view reason) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    ++count_;
    last_ = all + ": " + std::string(reason);
    for (const std::string& n : names) failing_[n] = std::string(reason);
}

void SaveFailures::saved(std::string_view name) {
    auto it = failing_.find(name);
    if (it == failing_.end()) return;
    failing_.erase(it);
    // With a and b failing and b the newest, a good save of b puts a's entry in the message.
    if (failing_.empty()) last_.clear();
    else if (last_.starts_with(std::string(name) + ":")) last_ = failing_.begin()->first + ": " + failing_.begin()->second;
}

SaveFailures& SaveFailures::global() {
    static SaveFailures* failures = new SaveFailures();  // never destroyed: saves run at exit too
    return *failures;
}

}  // namespace fb
