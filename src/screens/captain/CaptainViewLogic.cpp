/*
 * Runs the commander screen, with four main tabs that share two views: list_ serves the list and
 * retire tabs, compose_ the compose and fire tabs. Switching tabs clears the selection kept in
 * CaptainData, loads the matching view, and lets refreshBottom() decide which panels show. Server
 * replies and events redraw the views, totals and red dots, whatever tab is open. Firing and
 * composing send requests built from the model's selection and candidate lists.
 */
#include "screens/captain/CaptainViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CaptainEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainRules.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/CatalogueRoutes.h"
#include "routes/CommonRoutes.h"
#include "screens/captain/CaptainConfirm.h"

namespace zorvy {
namespace {

// The check boxes are numbered in one run: 1 to 4 are main tabs and 5 to 7 are sub tabs, so subBox
// with tab 2 returns CheckBox_6. Changing this count shifts the sub tab names.
constexpr int kMainTabs = 4;
constexpr int kSubTabs = 3;
constexpr int kTopRank = CaptainData::CAPTAIN_MILITARY_MAX;
// Added for each fired commander at the top rank, on top of the usual return. Two of them add 160
// advanced souls and 240 medals.
constexpr int kFiredRedSouls = 80;
constexpr int kFiredRedMedals = 120;
// The share of the gold spent that firing returns. The result is cut to a whole number, so 999
// spent gives 799.
constexpr double kFireShare = 0.8;

// The values double as check box numbers and as the tab a route may ask for. Onclose resets the
// index to 0, which stands for no tab.
enum Tab { kList = 1, kCompose = 2, kRetire = 3, kFire = 4 };

CheckBox& mainBox(ViewBaseLogic& screen, int tab) {
    return screen.node<CheckBox>(fmt::format("CheckBox_{}", tab));
}

CheckBox& subBox(ViewBaseLogic& screen, int tab) {
    return screen.node<CheckBox>(fmt::format("CheckBox_{}", tab + kMainTabs));
}

/// The selected commanders at the top rank, who give back part of their advance.
int redSelected() {
    const CaptainData& model = CaptainData::get();
    int count = 0;
    for (const std::string& sid : model.getCheckedList()) {
        const pb::CaptainData* captain = model.getCaptainByCaptainSID(sid);
        // A selected id that the model no longer knows yields null and is skipped, so the count
        // covers only commanders still owned.
        if (captain && captain->militaryrank() >= kTopRank) ++count;
    }
    return count;
}

}  // namespace

CaptainViewLogic::CaptainViewLogic() : ViewBaseLogic("shipmaster/shipmaster", BASE_II_LYAER) {
    fullScene = true;
}

// The wanted tab is stored unchecked; onOpen() tests its range before using it.
CaptainViewLogic::CaptainViewLogic(const route::Captain& wanted) : CaptainViewLogic() {
    wantedTab_ = wanted.tab;
}

void CaptainViewLogic::initNetListener() {
    // The count, the empty notices and the list of commanders that can be fired all depend on this
    // data, so the bottom and the fire list are both redrawn.
    registerNetListener<pb::DseCaptainList>([this](const pb::DseCaptainList&) {
        refreshBottom();
        reloadFireList();
    });
    registerNetListener<pb::DseCaptainChargeCount>([this](const pb::DseCaptainChargeCount&) {
        refreshBottom();
        reloadFireList();
    });
    registerNetListener<pb::DseCaptainPieceList>([this](const pb::DseCaptainPieceList&) { reloadFireList(); });
    // Only success touches the dots here; a failed result changes nothing on this screen.
    registerNetListener<pb::DseRetireCaptain>([this](const pb::DseRetireCaptain& reply) {
        if (reply.res() == 0) refreshRedPoints();
    });
    registerNetListener<pb::DseChargeCaptain>([this](const pb::DseChargeCaptain& reply) {
        if (reply.res() == 0) refreshRedPoints();
    });
}

void CaptainViewLogic::initEventListener() {
    registerEventListener<event::fireCaptain>([this] { refreshFireTotals(); });
    registerEventListener<event::CaptainRedPoint>([this] { refreshRedPoints(); });
    registerEventListener<event::CaptainListReload>([this](const event::CaptainListReload& news) {
        // A reset to the first tab concerns only the two tabs that list_ serves. In the other
        // cases its contents are refreshed without changing its menu type.
        if (news.showFirstTab && (_mainMenuIndex == kList || _mainMenuIndex == kRetire)) {
            list_.updateMenuType(_mainMenuIndex);
        } else {
            list_.updateInfo();
        }
    });
    registerEventListener<event::CaptainComposeReload>([this] { compose_.updateInfo(); });
    // CaptainUpgrade posts this after a level or rank gain. Both views are updated, including the
    // hidden one, so neither holds old figures when it is shown next.
    registerEventListener<event::refreshCaptainInfo>([this] {
        list_.updateInfo();
        compose_.updateInfo();
    });
}

void CaptainViewLogic::onOpen() {
    text("txt_tuiyihuobi").setString(formatNum(PlayerData::get().cash, ",", 6));
    for (const char* dot : {"img_red2", "img_red5", "img_red6", "img_red7"}) node(dot).setVisible(false);
    for (const char* empty : {"txt_zhuanshuhecheng", "txt_tuiyi", "txt_jiegu"}) node(empty).setVisible(false);
    text("txt_sell3").setString("0");
    text("txt_sell2").setString("0");
    BaseInfoHelper::showTopBar(*this, "on_open_captain", std::nullopt);

    // Both views must be initialised before the first switchMainTab() call below, which loads data
    // into one of them.
    list_.init(*this);
    compose_.init(*this);
    for (int tab = 1; tab <= kMainTabs; ++tab) {
        onClick(mainBox(*this, tab), [this, tab] { switchMainTab(tab); });
    }
    for (int tab = 1; tab <= kSubTabs; ++tab) {
        onClick(subBox(*this, tab), [this, tab] { switchSubTab(tab); });
    }
    onClick("btn_baike", [] { open(route::Catalogue{.fromCaptains = true}); });
    onClick("btn_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CAPTAIN}); });
    onClick("Button_21", [this] { oneKeyCompose(); });
    onClick("btn_jiegu", [this] { batchFire(); });
    // The filter replaces the selection and does not add to it: earlier ticks are cleared before
    // the chosen qualities are ticked. Only the second list from the dialog is used.
    onClick("btn_shaixuan", [this] {
        open(route::ChooseByQuality{guard([this](const std::vector<int>&, const std::vector<int>& ticked) {
            CaptainData::get().clearCheckedList();
            compose_.updateFireChecked(ticked);
        })});
    });

    refreshBottom();
    refreshRedPoints();
    // A valid wanted tab wins, so 3 opens the retire tab. Otherwise, for instance with 0 or 5, a
    // normal compose dot leads to the compose tab, and without one the list opens.
    const int first = wantedTab_ >= kList && wantedTab_ <= kFire    ? wantedTab_
                      : CaptainData::get().getRedPointFlag().normal ? kCompose
                                                                    : kList;
    switchMainTab(first);
    mainBox(*this, first).setSelected(true);
}

void CaptainViewLogic::onClose() {
    list_.close();
    compose_.close();
    // With both indexes at 0, the next switch counts as a change and loads its view, where an old
    // index could be taken for a repeated press.
    _mainMenuIndex = 0;
    _subMenuIndex = 0;
}

// Clears every box first and sets the chosen one at the end, so the boxes act as a radio group.
// The selection is dropped on each press, even on the tab already open, so ticks do not carry over
// from one tab to another.
void CaptainViewLogic::switchMainTab(int tab) {
    for (int other = 1; other <= kMainTabs; ++other) mainBox(*this, other).setSelected(false);
    CaptainData::get().clearCheckedList();
    if (tab == _mainMenuIndex) {
        // The selection went, so the ticks and totals go too.
        mainBox(*this, tab).setSelected(true);
        reloadFireList();
        return;
    }
    _mainMenuIndex = tab;
    refreshBottom();
    if (tab == kList || tab == kRetire) list_.updateMenuType(tab);
    // After a fresh start the sub index is 0, and std::max turns it into the first sub tab. This
    // call is needed even though switchSubTab(1) follows, because that one returns early when sub
    // tab 1 is already current.
    if (tab == kCompose || tab == kFire) compose_.updateMenuType(tab, std::max(_subMenuIndex, 1));
    if (tab == kCompose) {
        switchSubTab(1);
        subBox(*this, 1).setSelected(true);
    }
    mainBox(*this, tab).setSelected(true);
    // Runs a second time because loading the view and resetting the sub tab can change which
    // panels and soul count belong on screen.
    refreshBottom();
}

void CaptainViewLogic::switchSubTab(int tab) {
    for (int other = 1; other <= kSubTabs; ++other) subBox(*this, other).setSelected(false);
    subBox(*this, tab).setSelected(true);
    // The boxes are set before this return, so pressing the current sub tab leaves it ticked
    // without reloading.
    if (tab == _subMenuIndex) return;
    _subMenuIndex = tab;
    if (_mainMenuIndex == kCompose) compose_.updateMenuType(kCompose, tab);
    refreshBottom();
}

void CaptainViewLogic::reloadFireList() {
    // Other tabs ignore the reload, so callers need not check which tab is open.
    if (_mainMenuIndex != kFire) return;
    compose_.updateInfo();
}

// Derives all visibility from the two indexes and the model, so it can be called after any change.
// Sub tab 3 of compose uses Panel_4 in place of Panel_2.
void CaptainViewLogic::refreshBottom() {
    const int tab = _mainMenuIndex;
    const CaptainData& model = CaptainData::get();
    node("Panel_top2").setVisible(tab == kCompose);
    list_.setVisible(tab == kList || tab == kRetire);
    compose_.setVisible(tab == kCompose || tab == kFire);
    node("Panel_1").setVisible(tab == kList);
    node("Panel_2").setVisible(tab == kCompose && _subMenuIndex != 3);
    node("Panel_4").setVisible(tab == kCompose && _subMenuIndex == 3);
    node("Panel_tuiyi").setVisible(tab == kRetire);
    node("Panel_3").setVisible(tab == kFire);
    node("btn_explain").setVisible(tab == kList);

    // Retire and fire draw on the same list of candidates, so one test serves both empty notices.
    const bool noneToFire = model.getCanFireList().empty();
    node("txt_zhuanshuhecheng").setVisible(tab == kCompose && _subMenuIndex == 3 && model.getExComposeList().empty());
    node("txt_tuiyi").setVisible(tab == kRetire && noneToFire);
    node("txt_jiegu").setVisible(tab == kFire && noneToFire);

    text("txt_captainnumber2").setString(std::to_string(model.getCaptainList().size()));
    text("txt_tuiyihuobi").setString(formatNum(PlayerData::get().cash, ",", 6));
    // Sub tab 2 deals in advanced souls, so the icon and the number switch together; the others
    // show normal souls.
    const bool advanced = _subMenuIndex == 2;
    node("img_jianghun").setVisible(!advanced);
    node("img_gaojijianghun").setVisible(advanced);
    const pb::DseCaptainChargeCount& souls = model.getSoulList();
    text("txt_jianghun2").setString(std::to_string(advanced ? souls.advspirit() : souls.spirit()));
    if (tab == kFire) refreshFireTotals();
}

void CaptainViewLogic::refreshFireTotals() {
    const CaptainSouls souls = CaptainRules::getSoulNumberCanGet(true);
    text("txt_sell3").setString(std::to_string(static_cast<std::int64_t>(souls.normal)));
    // The fraction is cut before the bonus is added: 12.7 advanced souls and two top-rank
    // commanders show 12 + 160 = 172. batchFire() uses the same sum, so the dialog agrees with
    // this total.
    text("txt_sell2")
        .setString(std::to_string(static_cast<std::int64_t>(souls.advanced) + kFiredRedSouls * redSelected()));
}

void CaptainViewLogic::refreshRedPoints() {
    const CaptainRedPoints dots = CaptainData::get().getRedPointFlag();
    node("img_red5").setVisible(dots.normal);
    node("img_red6").setVisible(dots.advanced);
    node("img_red7").setVisible(dots.exclusive);
    node("img_red2").setVisible(dots.normal || dots.advanced || dots.exclusive);
    // From this level on, the normal and advanced dots still show on the tabs but no longer light
    // the main menu. Exclusive composes light it at any level.
    const bool soulsCount = PlayerData::get().level < TankInfo::_nLimitCompound;
    postEvent(event::Notice_MainUI_Update{MenuNotice::captain,
                                          dots.exclusive || (soulsCount && (dots.normal || dots.advanced))});
}

void CaptainViewLogic::oneKeyCompose() {
    CaptainData& model = CaptainData::get();
    const std::vector<CaptainCompose> candidates = model.getExComposeList();
    if (candidates.empty()) return showTips(getLang("当前没有可以合成的将领"), kTipsRed);
    // The tips list is rebuilt from nothing, so it names only commanders from this request.
    // Holding exactly the required number of pieces is enough to be added.
    model.clearTipsList();
    for (const CaptainCompose& candidate : candidates) {
        if (model.getPieceCountByCaptainID(candidate.captainid) >=
            CaptainDataTemplate::findOrBlank(candidate.captainid).pieceNum) {
            model.setTipsList(candidate.captainid);
        }
    }
    // 0 asks for every compose that the pieces allow.
    pb::DceChargeCaptain request;
    request.set_id(0);
    request.set_spirit(false);
    sendRequest(request);
}

// Works out the returns for the current selection and asks for confirmation. Firing starts only
// from the callback.
void CaptainViewLogic::batchFire() {
    CaptainData& model = CaptainData::get();
    if (model.getCheckedList().empty()) return showTips(getLang("当前没有可以解雇的将领"), kTipsRed);
    const CaptainSouls souls = CaptainRules::getSoulNumberCanGet(true);
    // Counted once, so the extra souls and the medals in the dialog rest on the same number.
    const int red = redSelected();
    const ConfirmFigures figures{
        .mode = ConfirmMode::Fire,
        .gold = static_cast<std::int64_t>(kFireShare * static_cast<double>(CaptainRules::getAllGoldUsed())),
        .normalSoul = static_cast<std::int64_t>(souls.normal),
        .specialSoul = static_cast<std::int64_t>(souls.advanced) + kFiredRedSouls * red,
        .res = kFiredRedMedals * red};
    confirmCaptainAction(figures, [] {
        pb::DceRetireCaptain request;
        // The selection is read again on confirmation, so the request carries the ids ticked at
        // that moment.
        for (const std::string& sid : CaptainData::get().getCheckedList()) request.add_id(sid);
        request.set_type(1);
        sendRequest(request);
    });
}

}  // namespace zorvy
