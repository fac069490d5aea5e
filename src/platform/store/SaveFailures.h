// The failed saves of this run, for the player and for the exit report: how many saves
// failed, and the files whose newest save failed. A later good save of a file takes it
// off the list; nothing is retried from here (the game's next save tries again).
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class SaveFailures {
public:
    // A save of `name` failed because of `reason` ("cannot create …: No space left on device").
    void failed(std::string_view name, std::string_view reason);
    // One save of several files together failed.
    void failed(const std::vector<std::string>& names, std::string_view reason);
    // A save of `name` went to disk.
    void saved(std::string_view name);

    int count() const { return count_; }                      // failed saves so far
    bool failing() const { return !failing_.empty(); }        // some file's newest save failed
    // "<name>: <reason>" of the newest failure still standing (empty when none).
    const std::string& lastReason() const { return last_; }

    // The process-wide tally every save reports into.
    static SaveFailures& global();

private:
    int count_ = 0;
    std::string last_;
    std::map<std::string, std::string, std::less<>> failing_;  // file → why its newest save failed
};

}  // namespace fb
