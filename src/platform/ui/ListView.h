// A recycling list: `dataCount` items shown as rows of `columns` cells in a vertical
// ScrollView, where only the cells in view exist. Cells are
// built from a template under the content, reused as they scroll out, and given their
// item through `bind`.
//
//   list.cell = &shopCellTemplate;
//   list.cellSize = {300, 180};
//   list.columns = 3;
//   list.bind = [](Object& cell, int index) { ... };
//   list.setDataCount(items.size());
#pragma once
#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class RectTransform;
class ScrollView;
struct Template;

class ListView : public Component {
public:
    const Template* cell = nullptr;  // built for each live cell
    Vec2 cellSize = {100, 100};
    Vec2 spacing = {0, 0};
    int columns = 1;
    Vec2 padding = {0, 0};           // before the first row and column (and after the last row)
    std::function<void(Object& cell, int index)> bind;

    // The scroll view on this object.
    ScrollView* scroll() const;

    void setDataCount(int count);
    int dataCount() const { return count_; }
    // Binds every live cell again (the items changed).
    void refresh();
    // Scrolls so the row of `index` is at the top (as far as the list can scroll).
    void scrollTo(int index);

    size_t liveCellCount() const;
    // The live cell showing `index`, or nullptr.
    Object* cellAt(int index) const;

    void onLateUpdate() override { layout(); }
    // Sizes the content and brings the cells in view up to date.
    void layout();

private:
    struct Live {
        Ref<Object> object;
        int index = -1;  // -1: spare
    };
    int rows() const { return columns > 0 ? (count_ + columns - 1) / columns : 0; }
    void place(Object& o, int index) const;

    int count_ = 0;
    std::vector<Live> cells_;
};

}  // namespace fb
