/*
 * Checks a scrolling list that shows many items through a few cell objects, which it places and
 * binds again as the view moves. The fixture builds a 960 by 500 view over a three-column grid;
 * its bind callback writes the item's index into the cell and counts the calls. The tests set the
 * data count, scroll, step a frame where needed, and compare what the cells say with where they
 * stand.
 */
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace fb::test {

class ListViewTest : public UiFixture {
protected:
    ListViewTest() {
        Object& view = panel("shop", {100, 100, 960, 500});
        view.addComponent<RectMask>();
        // The content starts with no height: the scroll range checked in the tests has to come
        // from the data count given to the list.
        Object& content = panel("content", {0, 0, 960, 0}, &view);
        scroll = &view.addComponent<ScrollView>();
        scroll->viewport = view.getComponent<RectTransform>();
        scroll->content = content.getComponent<RectTransform>();
        list = &view.addComponent<ListView>();
        list->cell = &cellTemplate;
        list->cellSize = {300, 180};
        list->spacing = {20, 20};
        list->columns = 3;
        // The index written here is what `expectCellsMatchPositions` reads back, so a cell that
        // moved without a new bind shows up as a wrong label.
        list->bind = [this](Object& cell, int index) {
            cell.getComponent<Text>()->text = "item " + std::to_string(index);
            ++binds;
        };
    }

    // Every live cell shows the item its position says.
    void expectCellsMatchPositions() {
        std::vector<Object*> cells;
        for (size_t i = 0; i < scroll->content->object().childCount(); ++i) {
            Object* c = scroll->content->object().child(i);
            // Inactive children are spare cells waiting for reuse; their text and place mean
            // nothing.
            if (!c->activeSelf()) continue;
            Rect r = c->getComponent<RectTransform>()->rect();
            Rect content = scroll->content->rect();
            r.x -= content.x;  // from the content's top-left
            r.y -= content.y;
            // A row step is 180 + 20 = 200 units and a column step 300 + 20 = 320. A cell at (640,
            // 400) is thus column 2 of row 2 and must read "item 8". Rounding absorbs small float
            // errors.
            int row = int(std::lround(r.y / 200.0f)), col = int(std::lround(r.x / 320.0f));
            EXPECT_EQ(c->getComponent<Text>()->text, "item " + std::to_string(row * 3 + col));
            // and its row (with the spacing under it) overlaps the view
            float top = scroll->offset().y;
            EXPECT_GT(r.y + r.h + 20.0f, top);
            EXPECT_LT(r.y, top + 500.0f);
        }
    }

    Template cellTemplate{"cell", [](Object& o) {
                              o.addComponent<RectTransform>();
                              o.addComponent<UiImage>();
                              o.addComponent<Text>();
                          }};
    ScrollView* scroll = nullptr;
    ListView* list = nullptr;
    int binds = 0;
};

TEST_F(ListViewTest, ThousandRowsKeepOnlyTheVisibleCells) {
    list->setDataCount(3000);  // 1,000 rows of 3
    // The last row has no spacing under it, so the content is 199,980 high; less the 500 of the
    // view, 199,480 are left to scroll.
    EXPECT_NEAR(scroll->maxOffset().y, 1000 * 200.0f - 20.0f - 500.0f, 1e-2f);
    // 500 units of view show three rows at the top, and never more than four.
    EXPECT_EQ(list->liveCellCount(), 9u);
    expectCellsMatchPositions();

    size_t most = 0;
    // 420 steps of 497 units make 208,740, more than the range, so the walk reaches the end and
    // also tries to pass it. As 497 is no multiple of the row step, the view's edges cut the rows
    // at changing places.
    for (int step = 0; step < 420; ++step) {
        scroll->setOffset({0, scroll->offset().y + 497.0f});
        frame();
        most = std::max(most, list->liveCellCount());
        EXPECT_LE(scroll->content->object().childCount(), 4u * 3u);  // spares are reused, not added
        if (step % 50 == 0) expectCellsMatchPositions();
    }
    EXPECT_LE(most, 4u * 3u);
    expectCellsMatchPositions();
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);
    ASSERT_NE(list->cellAt(2999), nullptr);
    EXPECT_EQ(list->cellAt(0), nullptr);

    // Standing still binds nothing; a small scroll binds only the row coming into view.
    int before = binds;
    frame();
    EXPECT_EQ(binds, before);
    scroll->setNormalizedPosition({0, 0.5f});
    frame();
    before = binds;
    // 100 units are half a row step, so at most one row of three cells can come into view.
    scroll->setOffset({0, scroll->offset().y + 100.0f});
    frame();
    EXPECT_LE(binds - before, 3);
}

TEST_F(ListViewTest, ScrollToAndShrinkingTheDataClampTheView) {
    list->setDataCount(300);
    list->scrollTo(150);  // row 50
    EXPECT_NEAR(scroll->offset().y, 50 * 200.0f, 1e-2f);
    ASSERT_NE(list->cellAt(150), nullptr);
    list->setDataCount(7);  // three rows, 580 units: only 80 left to scroll
    // The old offset of 10,000 is pulled back with no frame in between. At 80 the first row, which
    // ends at 180, still shows, so all seven cells are live.
    EXPECT_NEAR(scroll->offset().y, 80.0f, 1e-3f);
    EXPECT_EQ(list->liveCellCount(), 7u);
    EXPECT_NE(list->cellAt(6), nullptr);
}

}  // namespace fb::test
