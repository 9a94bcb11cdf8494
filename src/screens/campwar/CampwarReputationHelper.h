#pragma once

#include <vector>

#include "base/Signal.h"
#include "tables/ShopTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One good of the camp war's reputation exchange: its icon with the count held, its name, its limit and the button
/// that buys it with reputation.
class CampwarExchangeItemLogic : public ViewBaseLogic {
public:
    CampwarExchangeItemLogic();

    void refreshView(const ShopDataTemplate* row);
    void UpdateInfo(const ShopDataTemplate* row, int) { refreshView(row); }
    const ShopDataTemplate* row() const { return row_; }

    /// The units of the good that the player holds, as the icon counts them.
    static int heldCount(const ShopDataTemplate& row);
    /// Buys the row, or says why not: a row bought in batches opens the quantity picker.
    static void buy(const ShopDataTemplate& row);

private:
    void onOpen() override;
    void initEventListener() override;
    void fillWith(const ShopDataTemplate& row);
    void showLimit(const ShopDataTemplate& row);
    void showHeld(const ShopDataTemplate& row);

    const ShopDataTemplate* row_ = nullptr;
    float limitFontSize_ = 0;
};

/// The camp war's reputation exchange, which fills the list `ScrollView_2` and the balance `Text_prestige_num` of the
/// screen that hosts it, from `init` to `uninit`.
class CampwarReputationHelper {
public:
    static CampwarReputationHelper& get();

    void init(ViewBaseLogic& host);
    /// Safe without an `init`.
    void uninit();

    bool isShown() const { return host_ != nullptr; }
    const std::vector<const ShopDataTemplate*>& rows() const { return rows_; }

private:
    void readRows();
    void reload();
    void showReputation(int reputation);

    ViewBaseLogic* host_ = nullptr;
    Label* balance_ = nullptr;
    std::string balanceFormat_;
    std::vector<const ShopDataTemplate*> rows_;
    Ref<TableViewLogic<const ShopDataTemplate*, CampwarExchangeItemLogic>> list_;
    std::vector<Subscription> listeners_;
};

}  // namespace zorvy
