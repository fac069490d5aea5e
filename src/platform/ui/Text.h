// A text widget: a (rich) string laid out in its rect with a font size, alignment,
// colour and optional outline and shadow. It can shrink its font to fit the rect (best
// fit) or size its rect to the text (size to fit).
#pragma once
#include <string>

#include "platform/draw/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace fb {

class TextCache;

enum class TextFit {
    None,       // the font size as set; text may overflow
    BestFit,    // the largest size in [minSize, fontSize] whose text fits the rect
    SizeToFit,  // the rect takes the text's preferred size
};

class Text : public Graphic {
public:
    std::string text;           // may hold <color=#RRGGBBAA> runs
    float fontSize = 28.0f;     // canvas units
    bool bold = false;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;          // break lines at the rect's width
    TextFit fit = TextFit::None;
    float minSize = 10.0f;      // smallest best-fit size
    float outline = 0.0f;       // outline thickness (0: none)
    Color outlineColor = {0, 0, 0, 1};
    Vec2 shadowOffset = {};     // drop shadow (zero: none)
    Color shadowColor = {0, 0, 0, 0.55f};
    float lineSpacing = 1.0f;
    bool rich = true;           // false: tags are shown as typed (text fields)

    Text() { raycastTarget = false; }

    // The size the text needs at `fontSize` (wrapped at the rect's width when wrapping).
    Vec2 preferredSize() const;
    // The font size drawn with (after best fit).
    float resolvedFontSize() const;
    TextStyle style(float size) const;

    void onLateUpdate() override;
    void draw(Painter& painter) override;

private:
    Vec2 measure(float size, float maxWidth) const;
};

// The text measurer the widgets share: the one the app's renderer uses once set,
// otherwise a cache of their own.
TextCache& uiTextCache();
void setUiTextCache(TextCache* cache);

}  // namespace fb
