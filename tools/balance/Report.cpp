/*
 * Presents the same per-level figures twice, as Markdown text and as a picture with three stacked
 * bar charts. Both share the title and take their averages from LevelFigures, so table and plot
 * agree. The plot first finds the scale of each axis, then draws every panel with one loop, and
 * saves the image once the frame has ended.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>

#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb::balance {

namespace {

std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string title(const CampaignOptions& o) {
    return std::string("Map 1, ") + (o.novice ? "novice" : "expert") + " autopilot, " + std::to_string(o.seeds) + " seeds, " +
           std::to_string(o.tries) + " tries a level";
}

}  // namespace

std::string markdownTable(const std::vector<LevelFigures>& figures, const CampaignOptions& o) {
    std::string t = "### " + title(o) + "\n\n| Level | Reached | Wins / tries | Win rate | Time to win (s) | Hero level |\n"
                    "|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < figures.size(); ++i) {
        const LevelFigures& f = figures[i];
        // A dash marks a figure with nothing to average, so a level nobody reached is not mistaken
        // for one with a 0% win rate. Three wins in four tries show as 75%.
        t += "| " + std::to_string(i + 1) + " | " + std::to_string(f.reached) + " | " + std::to_string(f.wins) + " / " +
             std::to_string(f.attempts) + " | " + (f.attempts ? fixed(100 * f.winRate(), 0) + "%" : "-") + " | " +
             (f.wins ? fixed(f.meanSeconds(), 1) : "-") + " | " + (f.reached ? fixed(f.meanHeroLevel(), 1) : "-") + " |\n";
    }
    return t;
}

bool writePlot(const std::vector<LevelFigures>& figures, const CampaignOptions& o, const std::string& path) {
    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    Painter& p = renderer.beginFrame({}, {0.08f, 0.09f, 0.13f, 1});
    const Color ink{0.9f, 0.92f, 0.96f, 1}, grid{1, 1, 1, 0.12f};
    const Color winColor{0.35f, 0.75f, 0.45f, 1}, timeColor{1.0f, 0.7f, 0.3f, 1}, levelColor{0.45f, 0.7f, 1.0f, 1};
    p.text(title(o), {640, 24}, [&] {
        TextStyle s = TextStyle::label(28, ink);
        s.align = Align::Center;
        return s;
    }());

    // Starting values are the smallest axis tops: they keep the division by top away from zero and
    // stop tiny values from filling a panel.
    double maxTime = 10, maxLevel = 2;
    for (const LevelFigures& f : figures) maxTime = std::max(maxTime, f.meanSeconds()), maxLevel = std::max(maxLevel, f.meanHeroLevel());
    // What sets one chart apart from the next. The value functions capture nothing, which lets
    // them convert to plain function pointers.
    struct Panel {
        const char* name;
        Color color;
        double top;  // the axis' top value
        double (*value)(const LevelFigures&);
        std::string topLabel;
    };
    // The win rate has a fixed top so plots of different runs compare directly; the other two grow
    // with their largest mean.
    const Panel panels[] = {
        {"Win rate", winColor, 1.0, [](const LevelFigures& f) { return f.winRate(); }, "100%"},
        {"Time to win (s)", timeColor, maxTime, [](const LevelFigures& f) { return f.meanSeconds(); }, fixed(maxTime, 0)},
        {"Hero level", levelColor, maxLevel, [](const LevelFigures& f) { return f.meanHeroLevel(); }, fixed(maxLevel, 1)},
    };
    const float left = 200, right = 1240, panelHeight = 170, gap = 46;
    // At least one slot, so an empty list does not divide by zero.
    const size_t n = std::max<size_t>(figures.size(), 1);
    const float slot = (right - left) / static_cast<float>(n);
    for (int k = 0; k < 3; ++k) {
        const Panel& pn = panels[k];
        // Panels start at y = 80, 296 and 512; the last ends at 682, leaving room for the level
        // numbers within the 720 pixels.
        const float top = 80 + k * (panelHeight + gap), bottom = top + panelHeight;
        TextStyle label = TextStyle::label(20, pn.color);
        label.align = Align::Right;
        p.text(pn.name, {left - 12, top + 4}, label);
        TextStyle small = TextStyle::label(16, ink);
        small.align = Align::Right;
        p.text(pn.topLabel, {left - 12, top + 34}, small);
        p.text("0", {left - 12, bottom - 18}, small);
        p.line({left, bottom}, {right, bottom}, 2, Paint::solid(grid));
        p.line({left, top}, {right, top}, 1, Paint::solid(grid));
        for (size_t i = 0; i < figures.size(); ++i) {
            const LevelFigures& f = figures[i];
            const float x = left + slot * static_cast<float>(i);
            if (f.attempts > 0) {
                // y grows downwards, so a bar starts h above the baseline: a 75% win rate is 127.5
                // tall and starts at 122.5 in the first panel.
                const float h = static_cast<float>(std::clamp(pn.value(f) / pn.top, 0.0, 1.0)) * panelHeight;
                // The bar takes the middle 60% of its slot, which leaves gaps between levels.
                p.fillRect({x + slot * 0.2f, bottom - h, slot * 0.6f, h}, Paint::solid(pn.color));
            }
            // The panels share their columns, so only the lowest one carries level numbers.
            if (k == 2) {
                TextStyle tick = TextStyle::label(18, ink);
                tick.align = Align::Center;
                p.text(std::to_string(i + 1), {x + slot * 0.5f, bottom + 8}, tick);
            }
        }
    }
    TextStyle axis = TextStyle::label(18, ink);
    axis.align = Align::Right;
    // The same height as the numbers under the last panel, so the word reads as their heading.
    p.text("Level", {left - 12, 80 + 2 * (panelHeight + gap) + panelHeight + 8}, axis);
    renderer.endFrame(false);
    return window->savePng(path);
}

}  // namespace fb::balance
