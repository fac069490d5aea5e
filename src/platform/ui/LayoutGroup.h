// Lays out the active children of its object in a column, a row or a grid (pooled rows
// under a layout parent), from the top-left corner, and can size its own rect to hold them.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

enum class LayoutAxis { Vertical, Horizontal, Grid };

class LayoutGroup : public Component {
public:
    LayoutAxis axis = LayoutAxis::Vertical;
    Vec2 padding = {};             // around the children (left and right, top and bottom)
    float spacing = 0.0f;          // between children (both ways in a grid)
    Vec2 cellSize = {100, 100};    // grid cells
    int columns = 3;               // grid columns
    // Columns and rows keep each child's size; a grid gives every child `cellSize`.
    bool fitContent = false;       // grow or shrink this rect along the layout axis

    void onLateUpdate() override { layout(); }
    void layout();
};

}  // namespace fb
