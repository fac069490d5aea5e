// The shop's item tabs: a paged list of the items for sale (three per row), the first
// selected after each rebuild, the detail panel of the selection, and the purchase:
// gems or coins, after a confirmation, only while the item's bag tab has room.
#pragma once
#include <array>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/wallet/Wallet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

// A cell of the list, or the detail panel.
struct ShopItemInfo {
    Ref<Button> btn;
    Ref<Text> txtName, txtDamage, txtHp, txtHit, txtRate, txtGrade;
    Ref<UiImage> imgIcon, imgBorder;
    std::array<Ref<Button>, 2> btnGem;  // [0] gems, [1] coins
    std::array<Ref<Text>, 2> txtCost;
    Ref<Object> select;                 // the selection glow (cells only)
    int index = -1;                     // into the list shown; -1 when empty
};

class ShopItemUI : public Component {
public:
    static constexpr int kItemCountPerRow = 3;
    static constexpr int kRowsPerPage = 2;

    std::vector<ItemInfo> listItem;     // the items shown
    std::vector<ShopItemInfo> cells;    // one page of cells
    ShopItemInfo detail;
    Ref<Button> btnPre, btnNext;
    Ref<Text> txtPage;
    int listId = 0;
    int page = 0;
    int selected = -1;

    // Rebuilds the list for tab id `id` (0 weapons of the current hero, 1 armour, 2 crystals).
    void UpdateData(int id);
    void Refesh();
    void ShowPage(int p);
    void OnClickCell(int cell, bool isSound);
    // Buys item `index` of the list after a confirmation.
    void OnClickBuy(int index, Currency currency);
    int rows() const;
    int pages() const;
};

}  // namespace fb
