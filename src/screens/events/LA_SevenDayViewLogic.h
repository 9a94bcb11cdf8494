#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/activity_challenge.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One task of a day: its text, its progress, up to four rewards and a go or claim button.
class LA_SevenDayTableViewNode : public ViewBaseLogic {
public:
    LA_SevenDayTableViewNode();

    /// The index counts from 0 in the server's order; its position, from 1, goes with the claim.
    void UpdateInfo(const pb::NewUserSevenDetail& task, int index);

private:
    void onOpen() override;
    void sendDceNewUserSpecialAward(int eventId, int position) const;

    pb::NewUserSevenDetail task_;
    int position_ = 0;
};

/// The two task lists of the seven-day page, one for each task tab.
class LA_SevenDayTableViewHelper {
public:
    using List = TableViewLogic<pb::NewUserSevenDetail, LA_SevenDayTableViewNode>;

    void init(ViewBaseLogic& screen, std::string_view panel);
    /// Shows a new list in the tab's view, scrolled that many rows from its end.
    void update(std::vector<pb::NewUserSevenDetail> tasks, int tab, int scrollRow);
    /// Shows a changed list where the player left it.
    void updateTableView(std::vector<pb::NewUserSevenDetail> tasks, int tab);
    void uninit();

private:
    std::vector<Ref<List>> views_;
};

/// The server-open seven days: a page of tasks for each day of the account's first week, and the day's offer.
class LA_SevenDayViewLogic : public ViewBaseLogic {
public:
    LA_SevenDayViewLogic();

    void setSelectedDayBtn(int day);
    void setSelectedType(int tab);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void tick();
    std::vector<pb::NewUserSevenDetail> tasksOf(int day, int tab) const;
    void updateLeftRedPrompt();
    void updateTypeRedPrompt(int day);
    void shopPanelInit();
    void setShopPanelBuyState();
    void sendDceBuySpecial(int day) const;
    void updateViewByData();
    void sevenDayGetRewardCallBack(int day, int group, int giftId);
    void sevenDayBuyCallBack(int day);

    int selectedDay_ = 0;
    int selectedTab_ = 0;
    bool dayChanged_ = false;
    std::int64_t shownDays_ = -1;
    LA_SevenDayTableViewHelper lists_;
};

}  // namespace zorvy
