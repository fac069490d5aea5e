// The loading overlays and their tips. Each time an overlay becomes visible it picks
// a tip line, remembers its index under "indexTextTip" and shows "TIP: " + that line.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"

namespace fb {

class LoadingUI : public Drawable {
public:
    // Set to show the tip the previous overlay chose, once (it is cleared by Read).
    bool isLoading2 = false;

    // Picks and shows a tip; runs every time the overlay becomes visible.
    void Read();
    const std::string& tip() const { return tip_; }

    void onActivated() override { Read(); }
    void draw(Painter& painter) override;

protected:
    // The tip lines; LoadingUI reads "TextLoading" once per language and keeps it.
    virtual std::vector<std::string> lines();

private:
    std::optional<std::vector<std::string>> cached_;
    int cachedLanguage_ = 0;  // the language the cached tips are in
    std::string tip_;
};

// The same, reading its file again every time.
class LoadingUI1 : public LoadingUI {
public:
    std::string filename = "TextTip.txt";

protected:
    std::vector<std::string> lines() override;
};

// Splits at "\n", keeping empty lines (a trailing "\r" of each line is dropped).
std::vector<std::string> splitTipLines(const std::string& text);

}  // namespace fb
