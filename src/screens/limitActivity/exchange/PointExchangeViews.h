// The three exchanges of an activity's points for the goods of a table: the super, box and commander exchanges.
#pragma once

#include "model/activity/ExchangeActivities.h"
#include "model/player/Shop.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What tells one exchange from the others.
struct PointExchangeKind {
    int activity;
    SelectType pickerType;
    ExchangeActivities::Exchange ExchangeActivities::*state;
    /// The toast of a row whose times are used up.
    const char* timesUp;
    bool glowsByRow;  ///< the row's own flag, or else only goods 1005
};

/// One row of an exchange's table.
struct PointExchangeRow {
    const PointExchangeKind* kind = nullptr;
    PointsOffer offer;
    bool glows = false;
};

/// A row of the super and commander exchanges.
class LA_PointExchangeNode : public ViewBaseLogic {
public:
    LA_PointExchangeNode();

    void UpdateInfo(const PointExchangeRow& row, int index);
};

/// A row of the commander exchange: the same, on the commanders' own plate.
class LA_CaptainExchangeNodeViewLogic : public LA_PointExchangeNode {
public:
    void UpdateInfo(const PointExchangeRow& row, int index);
};

/// A row of the box exchange, whose times follow each change of the points.
class LA_BoxExchangeNodeViewLogic : public ViewBaseLogic {
public:
    LA_BoxExchangeNodeViewLogic();

    void UpdateInfo(const PointExchangeRow& row, int index);
    void updateTimes();

private:
    void initEventListener() override;

    PointExchangeRow row_;
};

/// The screen of one exchange: its time, its points and its rows.
template <class Cell>
class PointExchangeViewLogic : public ViewBaseLogic {
public:
    /// Reloads the list where it stands, and writes the points.
    void Update();

protected:
    struct Nodes {
        const char* time;
        const char* score;
        const char* list;
        const char* getPoints;
        const char* close;
    };

    PointExchangeViewLogic(std::string layout, const PointExchangeKind& kind, Nodes nodes, route::Shop::Page shop);

    void onOpen() override;
    void updateTime();
    void updateList();
    const PointExchangeKind& kind() const { return kind_; }

private:
    const PointExchangeKind& kind_;
    Nodes nodes_;
    route::Shop::Page shop_;
    Ref<TableViewLogic<PointExchangeRow, Cell>> list_;
};

class LA_PointExchangeViewLogic : public PointExchangeViewLogic<LA_PointExchangeNode> {
public:
    LA_PointExchangeViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
};

class LA_CaptainExchangeViewLogic : public PointExchangeViewLogic<LA_CaptainExchangeNodeViewLogic> {
public:
    LA_CaptainExchangeViewLogic();

    void update() { Update(); }

private:
    void initEventListener() override;
    void onOpen() override;
};

/// Its list waits for the first data, and it closes itself once the activity is over.
class LA_BoxExchangeViewLogic : public PointExchangeViewLogic<LA_BoxExchangeNodeViewLogic> {
public:
    LA_BoxExchangeViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void watchTheEnd();
};

/// The rows of each table, in the order of its sort column.
std::vector<PointExchangeRow> superExchangeRows();
std::vector<PointExchangeRow> boxExchangeRows();
std::vector<PointExchangeRow> captainExchangeRows();

}  // namespace zorvy
