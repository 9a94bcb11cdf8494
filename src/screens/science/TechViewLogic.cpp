/*
 * Runs the tech centre as one list beside a panel for the chosen row, with a table of departments
 * that supplies each tab's subjects and button names. The state is small: the tab, the index of
 * the chosen row, and the selected workshop, which `WorkShopData` keeps. Subjects are rebuilt on
 * every refresh. A press on a button goes through `improve` to the subject's callback or to the
 * workshop model; replies bring a toast or a flash, while messages and events about changed data
 * bring the refresh. The list must exist before a tab is shown, because showing a tab fills it.
 */
#include "screens/science/TechViewLogic.h"

#include "core/AudioManager.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Utils.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ResearchEvents.h"
#include "core/events/ShopEvents.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/TalentData.h"
#include "model/gear/WorkShopData.h"
#include "model/gear/WorkShopManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideFunManager.h"
#include "protocol/exploits.pb.h"
#include "protocol/science.pb.h"
#include "protocol/talent.pb.h"
#include "protocol/workshop.pb.h"
#include "screens/science/WorkShopAchievements.h"
#include "tables/WorkshopTables.h"

namespace zorvy {
namespace {

constexpr FrameRange kFlash{1, 30};
// The builders give a subject at most two costs. A third would not be drawn here, though
// `shortCost` would still count it.
constexpr int kCostPlaces = 2;

struct Department {
    const char* name;
    int openLevel;
    std::vector<Subject> (*subjects)();
    const char* action;
    /// Null where each step is asked for by itself.
    const char* automaticAction;
};

/// In the order of `route::Tech::Tab`.
constexpr Department kDepartments[] = {
    {"舰队科技", 1, sciences, "升级", "一键升级"},
    {"军功勋饰", TalentData::getArmyCreditOpenLv(), decorations, "授勋", "一键授勋"},
    {"科研天赋", TalentData::getTalentOpenLv(), talents, "提升", nullptr},
    {"船坞", WorkShopManager::OPEN_LIMIT_LEVEL, workshops, "升级", "一键升级"},
};

// This tab is handled apart in several places: it has its own panels, and its automatic upgrade
// does not depend on the chosen row.
constexpr int kWorkshopTab = static_cast<int>(route::Tech::Tab::Workshop);

template <class Request>
void sendForWorkshop(int workshopId) {
    Request request;
    request.set_workshopid(workshopId);
    sendRequest(request);
}

bool isUnlocked(const Department& department) {
    return PlayerData::get().level >= department.openLevel;
}

}  // namespace

// The tab becomes an index into `kDepartments`. Whether the player has unlocked it is settled in
// `onOpen`.
TechViewLogic::TechViewLogic(const route::Tech& wanted)
    : GuidedViewLogic("science/TechView"), tab_(static_cast<int>(wanted.tab)) {}

// Pairs the message that brings a department's state with the reply to its request. The reply is
// only reported: the rows change when the state arrives, not when the request succeeds.
template <class List, class Reply>
void TechViewLogic::follow() {
    registerNetListener<List>([this](const List&) { refreshView(); });
    registerNetListener<Reply>([this](const Reply& reply) { report(reply.res()); });
}

void TechViewLogic::initNetListener() {
    follow<pb::DseScienceList, pb::DseUpgradeScience>();
    follow<pb::DseExploitsData, pb::DseGetExploitsMedal>();
    follow<pb::DseTalentData, pb::DseGetTalent>();
}

void TechViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::BagListRefresh>([this] { refreshView(); });
    registerEventListener<event::WorkShop_UpdateMainView>([this] { refreshView(); });
    registerEventListener<event::WorkShop_Update_TankList>([this] { refreshView(); });
    registerEventListener<event::WorkShop_AchievementUpdate>([] {
        const WorkShopData& data = WorkShopData::get();
        // The first list after login tells of nothing new.
        if (!data.getCacheAchievementData() || !data.getAchievementData()) return;
        for (const int id : *data.getAchievementData()) {
            // What the cache already holds was known before. With 1 and 2 in the cache and 1, 2
            // and 5 in the new list, a toast appears for 5 alone.
            if (data.getCacheAchievementData()->contains(id)) continue;
            showTips(getLang("达成船坞成就：%s", WorkshopAchievementTemplate::findOrBlank(id).name));
        }
    });
    // The workshop model words its own replies, and takes those not above 0 as done; the new levels come with the
    // state that follows.
    const auto flash = [this](int result) {
        if (result <= 0) playByName(kFlash);
    };
    registerNetListener<pb::DseUpgradeSubWorkShop>([flash](const auto& reply) { flash(reply.res()); });
    registerNetListener<pb::DseUpgradeWorkShopCenter>([flash](const auto& reply) { flash(reply.res()); });
}

void TechViewLogic::onOpen() {
    showTopBar("科技中心");
    subjects_ = make<TableViewLogic<Subject>>(
        *this, "list", std::string("science/SubjectCell"),
        [this](ViewBaseLogic& cell, const Subject& subject, int index) { showCell(cell, subject, index); },
        ListSettings{.emptyNote = "txt_empty"});
    // An empty node that stands in for the first row as a target of the tutorial, because the list
    // may have no cell for that row at a given moment. The repeated call keeps it on the row as
    // the list scrolls.
    firstRowSpot_ = &getView().add<Node>();
    every(0, [this] { followFirstRow(); });
    onGuidedClick(node("btn_upgrade"), [this] { improve(false); });
    onClick("btn_auto", [this] { improve(true); });
    onClick("btn_place", [this] {
        // The subject is looked up at the press, not when the button is wired, since each refresh
        // replaces the list's items.
        if (const Subject* subject = chosen(); subject && subject->place) subject->place();
    });

    std::vector<BaseInfoHelper::Tab> tabs;
    for (int tab = 0; tab < std::ssize(kDepartments); ++tab) {
        tabs.push_back({kDepartments[tab].name, [this, tab] { return showTab(tab); }});
    }
    // A route may ask for a tab that is still locked. The first one opens instead, which needs no
    // more than level 1.
    BaseInfoHelper::showTabs(*this, std::move(tabs), isUnlocked(kDepartments[tab_]) ? tab_ : 0);
    ScienceData::get().reqScienceList();
    bindWorkshops();
}

void TechViewLogic::bindWorkshops() {
    const auto rows = WorkshopTemplate::all();
    for (int index = 0; index < 4; ++index) {
        // The layout has four of these buttons. Those without a row in the table are hidden, and
        // the loop moves on before it would read past the rows.
        Button& choice = button(fmt::format("btn_workshop_{}", index + 1));
        choice.setVisible(index < std::ssize(rows));
        if (index >= std::ssize(rows)) continue;
        setButtonName(fmt::format("btn_workshop_{}", index + 1), rows[index].center_name);
        onClick(choice, [this, id = rows[index].id] {
            WorkShopData::get()._curSelectWorkShopID = id;
            // An index chosen in one workshop means nothing in another, so the choice returns to
            // the headquarters at the top.
            chosen_ = 0;
            subjects_->reloadData(workshops());
            refreshView();
        });
    }
    onClick("btn_open", [] { sendForWorkshop<pb::DceOpenWorkShop>(shownWorkshop()); });
    onClick("btn_use", [] { sendForWorkshop<pb::DceSetWorkShop>(shownWorkshop()); });
    onClick("btn_achieve", [] { openScreen<WorkShopAchievements>(); });
    onClick("btn_reset", [] {
        // Fixed before the question is asked, so that the workshop being reset is the one that the
        // dialog names, whatever is selected by the time of the answer.
        const int id = shownWorkshop();
        askToConfirm(getLang("花费%d钻石重置%s，返还升级所耗的资源？", WorkshopTemplate::findOrBlank(id).reset_cost,
                             WorkshopTemplate::findOrBlank(id).name),
                     [id] { sendForWorkshop<pb::DceResetWorkShop>(id); });
    });
}

void TechViewLogic::showWorkshop() {
    const bool shown = tab_ == kWorkshopTab;
    node("panel_workshop").setVisible(shown);
    node("txt_workshop_state").setVisible(shown);
    node("panel_workshop_actions").setVisible(shown);
    if (!shown) return;
    const WorkShopData& data = WorkShopData::get();
    const int id = shownWorkshop();
    const auto rows = WorkshopTemplate::all();
    for (int index = 0; index < std::ssize(rows) && index < 4; ++index) {
        button(fmt::format("btn_workshop_{}", index + 1)).setSelected(rows[index].id == id);
    }
    const WorkshopTemplate& row = WorkshopTemplate::findOrBlank(id);
    const bool open = data.getIsOpen(id);
    std::string state;
    if (!open) {
        const DropInfo item = BagData::getDropInfo(row.openCost());
        state = getLang("%s未开启：%s金币、%s×%d", row.name, formatNum(row.open_cost1), item.name, row.open_costnum);
    } else {
        // The pattern is chosen first and translated with the name filled in, so both patterns
        // must take exactly one text.
        state = getLang(data.getIsWork(id) ? "%s：启用中" : "%s：已开启", row.name);
    }
    text("txt_workshop_state").setString(state);
    node("btn_open").setVisible(!open);
    // An open workshop that is already in use has nothing to switch to, so the button is left out.
    node("btn_use").setVisible(open && !data.getIsWork(id));
    node("btn_reset").setVisible(open);
}

bool TechViewLogic::showTab(int tab) {
    const Department& department = kDepartments[tab];
    // A refusal comes before any state changes, so the present tab, its choice and its list stay
    // as they were.
    if (!isUnlocked(department)) {
        showTips(getLang("该功能%d级开启", department.openLevel));
        return false;
    }
    // Set before the list is filled and refreshed, because `showCell` and `onRefresh` read both
    // members.
    tab_ = tab;
    chosen_ = 0;
    if (tab == kWorkshopTab) sendRequest(pb::DceWorkShopData{});
    setButtonName("btn_upgrade", department.action);
    node("btn_auto").setVisible(department.automaticAction != nullptr);
    if (department.automaticAction) setButtonName("btn_auto", department.automaticAction);
    subjects_->reloadData(department.subjects());
    refreshView();
    if (route::Tech::Tab{tab} == route::Tech::Tab::Talent) {
        followFirstRow();
        GuideFunManager::get().JudgeShowGuide(GuideFunManager::GuideType::GuideEngineer,
                                              {&node("img_subject"), firstRowSpot_});
    }
    return true;
}

void TechViewLogic::onRefresh() {
    // The list comes first, since `chosen` reads from its items and everything below would
    // otherwise show the old data.
    subjects_->reloadData(kDepartments[tab_].subjects(), true);
    showWorkshop();
    node("panel_subject").setVisible(chosen() != nullptr);
    if (chosen()) showSubject(*chosen());
    for (int tab = 0; tab < std::ssize(kDepartments); ++tab) {
        const Department& department = kDepartments[tab];
        // Every tab gets its mark, not just the open one, so the subjects of all unlocked
        // departments are built here. The level is tested first, which spares a locked department
        // the work.
        BaseInfoHelper::showTabTip(
            *this, tab, isUnlocked(department) && std::ranges::any_of(department.subjects(), &Subject::isReady));
    }
}

void TechViewLogic::showCell(ViewBaseLogic& cell, const Subject& subject, int index) {
    cell.image("img_icon").setPicture(subject.icon);
    cell.text("txt_name").setString(subject.name);
    cell.text("txt_level").setString(subject.level);
    cell.node("red_dot").setVisible(subject.isReady());
    cell.button("btn_subject").setSelected(index == chosen_);
    // Keeps the index and not the subject, which the next refresh replaces. The event lets a
    // running tutorial talk move on when the player picks a row.
    cell.onClick("btn_subject", [this, index] {
        postEvent(event::Guide_Talk_OnNext{});
        chosen_ = index;
        refreshView();
    });
}

void TechViewLogic::followFirstRow() {
    const Node* cell = subjects_->cellShowing(0);
    firstRowSpot_->setVisible(cell != nullptr);
    if (!cell) return;
    const Rect box = cell->getWorldBox();
    const Node& parent = *firstRowSpot_->getParent();
    // Both corners are converted, not just the origin, so that the size is in the parent's units
    // too. Under a parent scaled by 2, a row 300 wide on screen gives a width of 150.
    const Vec2 start = parent.convertToNodeSpace(box.origin());
    firstRowSpot_->setPosition(start);
    const Vec2 end = parent.convertToNodeSpace({box.right(), box.top()});
    firstRowSpot_->setContentSize({end.x - start.x, end.y - start.y});
}

void TechViewLogic::showSubject(const Subject& subject) {
    image("img_subject").setPicture(subject.icon);
    text("txt_subject").setString(fmt::format("{}  {}", subject.name, subject.level));
    text("txt_description").setString(subject.description);
    text("txt_effect").setString(subject.effect);
    text("txt_next").setString(subject.nextEffect.empty() ? "-" : subject.nextEffect);
    text("txt_obstacle").setString(subject.obstacle);
    for (int index = 0; index < kCostPlaces; ++index) {
        Node& place = node(fmt::format("cost_{}", index + 1));
        place.setVisible(index < std::ssize(subject.costs));
        if (!place.isVisible()) continue;
        const SubjectCost& cost = subject.costs[index];
        place.child<Sprite>("img_cost").setPicture(cost.icon);
        place.child<Label>("txt_cost").setString(fmt::format("{} {}", cost.name, formatNum(cost.needed)));
        place.child<Label>("txt_cost").setColor(cost.isCovered() ? palette::text : palette::bad);
        place.child<Label>("txt_held").setString(getLang("拥有 %s", formatNum(cost.held)));
    }
    node("btn_place").setVisible(subject.place != nullptr);
    // A shortage does not dim the button, because pressing it then leads to more of what is
    // lacking. An obstacle does.
    button("btn_upgrade").setBright(subject.obstacle.empty());
    // For a workshop this follows the same test as `improve`: it must be open, and the chosen
    // row's obstacle plays no part.
    button("btn_auto")
        .setBright(tab_ == kWorkshopTab ? WorkShopData::get().getIsOpen(shownWorkshop()) : subject.obstacle.empty());
}

// The choice is a position, not an identity. When a decoration is earned the list moves up, and
// index 0 shows the step after it. If the list has become shorter than the index, the result is
// null and the panel is hidden.
const Subject* TechViewLogic::chosen() const {
    return chosen_ < std::ssize(subjects_->getItems()) ? &subjects_->getItems()[chosen_] : nullptr;
}

void TechViewLogic::improve(bool automatic) {
    // The server picks what the automatic upgrade of a workshop raises, whichever row is chosen.
    if (automatic && tab_ == kWorkshopTab) {
        if (!WorkShopData::get().getIsOpen(shownWorkshop())) return showTips(getLang("船坞未开启"), kTipsRed);
        return WorkShopManager::get().reqAutoUpgrade(shownWorkshop());
    }
    const Subject* subject = chosen();
    if (!subject) return;
    // The obstacle is checked before the costs: sending the player to buy gold would be pointless
    // while no payment can help.
    if (!subject->obstacle.empty()) return showTips(subject->obstacle, kTipsRed);
    const SubjectCost* lacking = subject->shortCost();
    if (!lacking) return subject->improve(automatic);
    lacking->offerMore ? lacking->offerMore() : showTips(getLang("%s不足", lacking->name), kTipsRed);
}

void TechViewLogic::report(int result) {
    const std::string action = getLang(kDepartments[tab_].action);
    // Here any result but 0 is a failure, unlike the workshop replies above, where negative values
    // count as done as well.
    if (result != 0) return showTips(getLang("%s失败", action), kTipsRed);
    showTips(getLang("%s成功", action));
    AudioManager::get().play(ResConfig::AUDIO_PARTS_UPGRADE);
    playByName(kFlash);
}

std::vector<GuidedViewLogic::Target> TechViewLogic::guideTargets() {
    return {{{GuideType::TechView_Upgrade}, &node("btn_upgrade")}};
}

}  // namespace zorvy
