// The two lists of the commander hub: the owned commanders and those that can be retired, and the compose and fire
// grids. The hub owns them; they follow the commander model's news while it is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/gear/CaptainData.h"
#include "protocol/captain.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A row of the commander list (type 1) or of the retire list (type 3); none is the row that leads to the shop.
struct CaptainRow {
    std::optional<pb::CaptainData> data{};
    int menuType = 1;
};

class CaptainViewItem : public ViewBaseLogic {
public:
    CaptainViewItem();

    void UpdateInfo(const CaptainRow& row, int index);

private:
    void retire(const pb::CaptainData& captain);
    void specialFire(const pb::CaptainData& captain);

    std::optional<pb::CaptainData> data_;
    int menuType_ = 1;
};

class CaptainListHelper {
public:
    void init(ViewBaseLogic& viewLogic);
    void setVisible(bool visible);
    void updateMenuType(int mainType);
    void updateInfo();
    void close();

private:
    void show(const std::vector<const pb::CaptainData*>& records, bool holdPos);

    ViewBaseLogic* screen_ = nullptr;
    Ref<TableViewLogic<CaptainRow, CaptainViewItem>> table_;
    int type_ = 1;
    /// The order of the last sort, by unique id, or of the server's last whole list if one came since; commanders
    /// who came later follow it.
    std::vector<std::string> order_;
    int wholeLists_ = 0;  ///< the model's count of whole lists when the order was taken
};

/// An entry of the compose grid or of the fire grid.
struct ComposeCell {
    int captainid = 0;  ///< the current row for one to fire, else the first row
    int quality = 1;
    int count = 0;      ///< souls, for a compose from souls
    std::string sid{};  ///< for one to fire
    int menu = 2;       ///< 2 compose, 4 fire
    int subMenu = 1;    ///< 1 normal souls, 2 advanced souls, 3 pieces
};

class CaptainComposeItem : public ViewBaseLogic {
public:
    CaptainComposeItem();

    void UpdateInfo(const ComposeCell& entry, int index);

private:
    void initEventListener() override;
    void show();
    void compose();

    std::optional<ComposeCell> entry_;
};

class CaptainComposeHelper {
public:
    void init(ViewBaseLogic& viewLogic);
    void setVisible(bool visible);
    void updateInfo();
    void updateMenuType(int menuIdx, int subIdx);
    void updateFireChecked(const std::vector<int>& qualities);
    void close();
    bool isEmpty() const { return list_.empty(); }

private:
    void reload(bool holdPos);
    std::vector<ComposeCell> listFor(bool sorted);

    ViewBaseLogic* screen_ = nullptr;
    Ref<TableViewLogic<ComposeCell, CaptainComposeItem>> table_;
    std::vector<ComposeCell> list_;
    int menu_ = 1;
    int subMenu_ = 1;
    /// The order of the last sort of the soul lists, by commander.
    std::vector<int> order_;
};

}  // namespace zorvy
