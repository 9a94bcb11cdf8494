/*
 * Shows one commander in full and steps through a list of them. Two numbers from the route,
 * _openType and _showBottomType, decide which panels, arrows and actions appear. onOpen settles
 * what depends on them alone and binds the clicks; refreshInfo then brings _id up to date and
 * redraws the rest, and it runs again after each browse step and on refreshCaptainInfo. The
 * commander's id and ship come from CaptainData for the player himself and from ScoutPlayerData
 * while scouting. Lock and unequip go out as requests, and the screen reacts only to a reply whose
 * res is 0.
 */
#include "screens/captain/CaptainDetail.h"

#include <algorithm>
#include <cmath>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CaptainEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/ship.pb.h"
#include "routes/FleetRoutes.h"
#include "screens/captain/CaptainChange.h"
#include "screens/captain/CaptainLook.h"
#include "screens/captain/CaptainPieceSellViewLogic.h"
#include "screens/captain/CaptainSeekViewLogic.h"
#include "screens/captain/CaptainUpgrade.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The number of txt_promote_ lines that showPromotions fills; the sixth is hidden for commanders
// below Orange.
constexpr int kPromotions = 6;
constexpr int kTopRank = CaptainData::CAPTAIN_MILITARY_MAX;
constexpr int kJapan = 7;
constexpr float kLockSide = 40;
constexpr float kMatchedFontSize = 18;

// Each rank of a commander has its own template row, and this gives the id of the first.
// refreshInfo treats a result of 0 as no first row known.
int firstRowOf(int captainid) {
    return CaptainData::getInitIdByCaptainId(captainid);
}

}  // namespace

// _openType 1 browses the player's commander list, 3 the catalogue, and 4 previews a commander at
// top rank and red quality. Type 2 takes its variant from _showBottomType, where 4 browses the
// line-up. Type 3 or bottom type 3 makes a template view, which shows table data and not the state
// of an owned commander.
CaptainDetail::CaptainDetail(const route::CaptainDetail& wanted)
    : ViewBaseLogic("shipmaster/shipmasterdetail"),
      _id(wanted.captainId),
      _openType(wanted.openType),
      _showBottomType(wanted.showBottomType),
      _bQuick(wanted.quick) {
    fullScene = true;
    // The model keeps this mark beyond the screen's own fields, so onClose has to put the default
    // back.
    if (isTemplateView()) CaptainData::get().setOpenDetailType(CaptainData::DetailType::Template);
}

bool CaptainDetail::isScout() const {
    return TeamViewManager::get().isScouting();
}

void CaptainDetail::initNetListener() {
    // The new state is not read from the reply: success flips the local flag, and the next
    // refreshInfo reads it again from the model. The flag has to flip before the icon and the tip
    // are chosen, as both show the new state.
    registerNetListener<pb::DseCaptainLock>([this](const pb::DseCaptainLock& reply) {
        if (reply.res() != 0) return;
        _isLock = !_isLock;
        button("btn_clock").setIcon(_isLock ? "ship_clock03.png" : "ship_clock04.png", kLockSide);
        showTips(getLang(_isLock ? "锁定成功" : "解锁成功"));
        // The list screens show the lock or filter by it on their own, so they are told to reload.
        postEvent(event::CaptainListReload{});
        postEvent(event::CaptainComposeReload{});
    });
    registerNetListener<pb::DseUnEquipCaptain>([this](const pb::DseUnEquipCaptain& reply) {
        if (reply.res() == 0) closeView();
    });
}

void CaptainDetail::initEventListener() {
    registerEventListener<event::refreshCaptainInfo>([this] { refreshInfo(); });
}

void CaptainDetail::onOpen() {
    CaptainData& model = CaptainData::get();
    BaseInfoHelper::showTopMiddle(*this);
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] {
                                            // Both ways out, home and back, switch the piece
                                            // button on again in the model, because opening the
                                            // screen while scouting switches it off there.
                                            CaptainData::get().setShowGetPiece(true);
                                            postEvent(event::MenuOpt_ClearVO{});
                                        }});
    BaseInfoHelper::showTopRight(*this, [this] {
        CaptainData::get().setShowGetPiece(true);
        closeView();
    });

    // True for type 1 and for type 2 unless the bottom type is 3, the template variant. This is
    // only the first setting for the lock and the piece bar: refreshInfo narrows it further, by
    // ship, template view and scouting.
    const bool own = _openType == 1 || (_openType == 2 && _showBottomType != 3);
    node("Panel_bottom")
        .setVisible(_openType == 1 || (_openType == 2 && (_showBottomType == 2 || _showBottomType == 4)));
    // Panel_1 and Panel_2 exclude each other, since one needs type 2 and the other type 1.
    // Panel_bottom is visible exactly when one of them is.
    node("Panel_1").setVisible(_openType == 2 && (_showBottomType == 2 || _showBottomType == 4));
    node("Panel_2").setVisible(_openType == 1);
    node("btn_clock").setVisible(own);
    const bool piecesShown = own;
    for (const char* name : {"LoadingBar_1", "btn_shuoming"}) node(name).setVisible(piecesShown);

    if (isScout()) model.setShowGetPiece(false);
    // Read after the scouting line above, which may have just cleared the model's flag. The quick
    // variant hides the button for this screen alone and leaves the model as it is.
    showGetPiece_ = model.getShowGetPiece() && !_bQuick;
    node("btn_captainpiece").setVisible(showGetPiece_);

    onClick("btn_left", [this] { browse(-1); });
    onClick("btn_right", [this] { browse(1); });
    onClick("btn_clock", [this] { lock(); });
    onClick("btn_sellpiece", [this] { openScreen<CaptainPieceSellViewLogic>(_id); });
    onClick("btn_captainpiece", [this] { openScreen<CaptainSeekViewLogic>(firstRowOf(_id)); });
    onClick("btn_shuoming", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CAPTAIN_PIECE}); });
    // The view stays open until the DseUnEquipCaptain reply confirms the removal; the listener
    // closes it then.
    onClick("btn_bottom1", [this] {
        pb::DceUnEquipCaptain request;
        request.set_id(ownSid());
        sendRequest(request);
    });
    onClick("btn_bottom2", [this] {
        // The ship's id is copied out before closeView, and a commander without a ship leaves the
        // click without effect.
        const std::optional<std::string> ship = CaptainData::get().getTankSidByCaptainID(_id);
        if (!ship) return;
        closeView();
        openScreen<CaptainChange>(*ship);
    });
    // Both promote buttons open the upgrade screen with mode 1, both level-up buttons below with
    // mode 2; the bottom type goes along.
    for (const char* promote : {"btn_bottom3", "btn_bottom5"}) {
        onClick(promote, [this] { openScreen<CaptainUpgrade>(_id, 1, _showBottomType); });
    }
    for (const char* levelUp : {"btn_bottom4", "btn_bottom7"}) {
        onClick(levelUp, [this] { openScreen<CaptainUpgrade>(_id, 2, _showBottomType); });
    }
    refreshInfo();
}

// Undoes what the screen left in the model: the template mark from the constructor and the jump
// lock that a click on a matched ship sets.
void CaptainDetail::onClose() {
    CaptainData::get().setOpenDetailType();
    CaptainData::get().setCanJumpTo(true);
}

// The order of this list is the order of the arrows. A combination of types without a branch here
// gives an empty list, and refreshInfo then hides the arrows.
std::vector<int> CaptainDetail::browseList() const {
    std::vector<int> list;
    const CaptainData& model = CaptainData::get();
    if (_openType == 1) {
        for (const pb::CaptainData& captain : model.getCaptainList()) list.push_back(captain.captainid());
    } else if (_openType == 2 && _showBottomType == 4) {
        // A scouted line-up steps through its own commanders, in the order of its ships.
        if (isScout()) {
            for (const pb::CaptainData* captain : ScoutPlayerData::get().getAllCaptainData()) {
                list.push_back(captain->captainid());
            }
        } else {
            for (const AppointedCaptain& appointed : model.getEquipedCaptainList()) {
                list.push_back(appointed.captain->captainid());
            }
        }
    } else if (_openType == 3 && _showBottomType == 1) {
        for (const CatalogueEntry& entry : IllustratedData::get()._captainDetailData) list.push_back(entry.id);
    }
    return list;
}

void CaptainDetail::refreshInfo() {
    CaptainData& model = CaptainData::get();
    // 1. Any row of an owned commander shows him at his current rank; a template view shows the first row.
    if (isTemplateView()) {
        for (const char* name : {"LoadingBar_1", "btn_shuoming"}) node(name).setVisible(false);
        // A template view goes back to the first row of the commander, but keeps the given id
        // where no first row is known, so that the lookup below still has something to find.
        _id = firstRowOf(_id) != 0 ? firstRowOf(_id) : _id;
    } else {
        // The rows of one commander share the id without its last two digits. With a first row
        // 12301, the family is 123, and an owned 12304 becomes the shown id. Where no owned or
        // scouted commander matches, _id stays as it came.
        const int family = firstRowOf(_id) / 100;
        if (isScout()) {
            for (const pb::CaptainData* captain : ScoutPlayerData::get().getAllCaptainData()) {
                if (captain->captainid() / 100 == family) {
                    _id = captain->captainid();
                    break;
                }
            }
        } else {
            for (const pb::CaptainData& captain : model.getCaptainList()) {
                if (captain.captainid() / 100 == family) {
                    _id = captain.captainid();
                    break;
                }
            }
        }
    }
    const std::vector<int> list = browseList();
    // A line-up shows arrows only from two commanders on, the other two lists as soon as they are
    // not empty. With one entry, browse wraps round to the same commander.
    const bool arrows = (_openType == 1 && !list.empty()) ||
                        (_openType == 2 && _showBottomType == 4 && list.size() > 1) ||
                        (_openType == 3 && _showBottomType == 1 && !list.empty());
    node("btn_left").setVisible(arrows);
    node("btn_right").setVisible(arrows);

    const CaptainDataTemplate* row = CaptainDataTemplate::find(_id);
    if (row) {
        // Piece selling is offered for red commanders, and below Orange at rank 5, which is the
        // last of the five promotions showPromotions counts for them. Orange itself is left out,
        // as are scouting, template views and previews.
        const bool sale =
            !isScout() && !isTemplateView() && !isPreview() &&
            (row->quality == Quality::Red || (row->quality < Quality::Orange && model.getMilitaryByID(_id) == 5));
        node("btn_sellpiece").setVisible(sale);
        showFigures(*row);
        showRank(*row);
        // Read from the model on each refresh, since browsing may have moved to another commander;
        // lock() sends this flag.
        _isLock = model.getIsLockByCaptainID(_id);
        button("btn_clock").setIcon(_isLock ? "ship_clock03.png" : "ship_clock04.png", kLockSide);
        // A preview counts as fully promoted, so all promotion lines light up whatever the model
        // holds for this id.
        const int rank = isPreview() ? kTopRank : model.getMilitaryByID(_id);
        showPromotions(*row, rank);
        showShip();
        showMatchedShips();
        showPieces(*row, rank);
    }
    // The caption follows the bar, which is hidden in template views, so this has to come after
    // the bar's visibility is settled.
    node("txt_piece_caption").setVisible(node("LoadingBar_1").isVisible());
    if (isScout()) {
        node("txt_piece_caption").setVisible(false);
        // These must be hidden last: showShip has just switched on the appointed or reserve badge
        // for a scouted commander with a ship, and would undo an earlier hiding.
        for (const char* name : {"btn_clock", "Panel_bottom", "img_yirenming", "txt_yirenming", "img_reserve",
                                 "txt_reserve", "LoadingBar_1", "btn_shuoming", "btn_sellpiece"}) {
            node(name).setVisible(false);
        }
    }
}

void CaptainDetail::showFigures(const CaptainDataTemplate& row) {
    const CaptainData& model = CaptainData::get();
    image("img_captain").setPicture(IconInfo::getCaptainImage(_id));
    image("img_nation").setPicture(IconInfo::getCaptainFlagImage(row.country));
    text("txt_nation")
        .setString(static_cast<int>(row.country) == kJapan ? getLang("联合(日本)")
                                                           : CaptainRules::getNationByID(row.country));
    text("txt_goodat").setString(CaptainRules::getTankTypeByID(row.goodat));
    // The second number is a player's level, beside which the commander's is shown, as in 35/60.
    // While scouting it has to be the other player's.
    const int playerLevel = isScout() ? model.getOtherPlayerLv() : PlayerData::get().level;
    text("txt_level").setString(fmt::format("{}/{}", model.getLevelByCaptainID(_id), playerLevel));

    // If the rules know no figures for this id, a default set is used, so the texts are still
    // overwritten and do not keep the previous commander's numbers.
    const auto figures = CaptainRules::getInfoByCaptainIDAndLv(_id, isPreview()).value_or(CaptainFigures{});
    // The order is bound to the labels: txt_attr_1 takes the first value, txt_attr_5 the last.
    const int values[] = {figures.hp, figures.fireAttack, figures.fireDefence, figures.explosionAttack,
                          figures.explosionDefence};
    for (int index = 1; index <= 5; ++index)
        text(fmt::format("txt_attr_{}", index)).setString(std::to_string(values[index - 1]));
    text("txt_desc").setString(figures.introduction);

    const int levels[] = {figures.activeLvLimit1, figures.activeLvLimit2};
    for (int index = 1; index <= 2; ++index) {
        text(fmt::format("txt_active_lv{}", index)).setString(getLang("%d级激活", levels[index - 1]));
    }
    const CaptainConditions conditions = CaptainRules::getConditionByCaptainID(_id);
    // The states are worked out once and used twice, for the two bonus lines and for the count of
    // active ones below them.
    const CaptainLook::BonusStates states = CaptainLook::bonusStates(conditions);
    CaptainLook::showBonuses(getView(), _id, states);
    text("txt_active_count").setString(getLang("（%d/2）", states.activeCount()));
}

void CaptainDetail::showRank(const CaptainDataTemplate& row) {
    const CaptainData& model = CaptainData::get();
    // In a preview, rank, quality and both names are replaced together, so that frame, colours and
    // texts agree on a red commander of top rank.
    const int rank = isPreview() ? kTopRank : model.getMilitaryByID(_id);
    const int quality = isPreview() ? Quality::Red : row.quality;
    const std::string rankName = isPreview() ? getLang("元帅") : model.getMilitaryByCaptainID(_id);
    const std::string qualityName = isPreview() ? getLang("红色") : CaptainRules::getQualityByCaptainID(_id);

    image("img_bigframe").setPicture(CaptainRules::getHeadImgByQuality(quality).big);
    image("img_namebg").setPicture(IconInfo::getQualityTitleBgImage(quality));
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(row.name, quality, rank, rankName));
    text("txt_rank").setString(rankName);
    text("txt_rank").setColor(CaptainLook::colorOf(CaptainRules::getQualityColor(rank)));
    text("txt_quality").setString(qualityName);
    text("txt_quality").setColor(PropertyKey::getColor(quality));
}

// Writes the count and the total into two labels that read as one, as in "（3" followed by "/  6）".
// The bracket opened in the first is closed in the second.
void CaptainDetail::showPromotions(const CaptainDataTemplate& row, int rank) {
    text("txt_promote_count").setString(getLang("（%d", rank));
    const int first = row.defaultcaptainid > 0 ? row.defaultcaptainid : firstRowOf(_id);
    for (int line = 1; line <= kPromotions; ++line) {
        const Color color = rank >= line ? CaptainLook::kActive : CaptainLook::kInactive;
        text(fmt::format("txt_promote_{}", line)).setString(CaptainRules::getPromote(first + line - 1));
        text(fmt::format("txt_promote_{}", line)).setColor(color);
        text(fmt::format("txt_promote_title_{}", line)).setColor(color);
    }
    // Below Orange there are five promotions. The sixth line has been filled by the loop all the
    // same and is only hidden here.
    const bool six = row.quality >= Quality::Orange;
    node("promote_6").setVisible(six);
    text("txt_promote_total").setString(six ? "/  6）" : "/  5）");
}

// Finds the ship of the commander, then sets badges, lock and ship panel from it. In a template
// view neither source is asked, so sid stays empty and tankid 0, and the table lookup decides
// whether there is a ship to show.
void CaptainDetail::showShip() {
    const CaptainData& model = CaptainData::get();
    const bool own = !isScout();
    std::string sid;
    int tankid = 0;
    if (isTemplateView()) {
    } else if (own) {
        if (const pb::TankData* ship = model.getTankByCaptainID(_id)) {
            sid = ship->id();
            tankid = ship->tankid();
        }
    } else if (const pb::ScoutTank* ship = ScoutPlayerData::get().getTankDataByCaptain(_id)) {
        sid = ship->id();
        tankid = ship->tankid();
    }
    const TankDataTemplate* row = TankDataTemplate::find(tankid);
    const bool hasShip = row != nullptr;
    for (const char* name : {"Panel_tank", "txt_equiptank", "txt_tank_name"}) node(name).setVisible(hasShip);
    node("txt_notank").setVisible(!hasShip);
    // Only the player's own fleet is asked about reserves, so a scouted commander with a ship
    // counts as appointed here. The two badges exclude each other.
    const bool reserve = hasShip && own && BattleTankListData::get().isReserveByTankSID(sid);
    node("img_yirenming").setVisible(hasShip && !reserve);
    node("txt_yirenming").setVisible(hasShip && !reserve);
    node("img_reserve").setVisible(reserve);
    node("txt_reserve").setVisible(reserve);
    // The lock is offered only for a commander without a ship. This overrides what onOpen set for
    // the button.
    const bool lockShown =
        !hasShip && !isTemplateView() && !isPreview() && !isScout() && (_openType == 1 || _openType == 2);
    node("btn_clock").setVisible(lockShown);
    // The click handler holds the id of the ship it was bound for. Without this removal, browsing
    // to a commander without a ship, or to a scouted one, would leave the panel opening the
    // earlier ship.
    removeClickEventListener(node("Panel_tank"));
    if (!hasShip) return;
    image("img_tank").setPicture(IconInfo::getTankIcon(tankid));
    image("img_tank_type").setPicture(IconInfo::getTankTypeImage(row->tankType));
    image("img_tank_flag").setPicture(IconInfo::getTankFlagSmall(row->country));
    image("img_tank_frame").setPicture(IconInfo::getTankQualityBgImage(row->quality, IconInfo::QualityBg::Detail));
    CaptainLook::showShipName(text("txt_tank_name"), tankid);
    if (own) onClick(node("Panel_tank"), [sid] { open(route::TankDetail{.sid = sid}); });
}

void CaptainDetail::showMatchedShips() {
    Node& line = node("Panel_46");
    // Labels are created anew on each refresh, so those of the previous commander have to go
    // first.
    line.removeAllChildren();
    const std::vector<const TankDataTemplate*> ships = CaptainRules::getMatchTankByCaptainID(_id);
    float x = 0;
    // Sets labels side by side from the left edge: x is the running width. It reads the label's
    // size at once, so bold and underline are applied before the call.
    const auto place = [&line, &x](Label& label) {
        label.setAnchorPoint({0, 0.5F});
        label.setPosition({x, line.getContentSize().height / 2});
        x += label.getContentSize().width;
    };
    if (ships.empty()) {
        Label& none = line.add<Label>(getLang("无"), kMatchedFontSize, palette::white);
        place(none);
        return;
    }
    for (std::size_t index = 0; index < ships.size(); ++index) {
        if (index > 0) {
            Label& comma = line.add<Label>("、", kMatchedFontSize);
            comma.setBold(true);
            place(comma);
        }
        const TankDataTemplate& ship = *ships[index];
        Label& name = line.add<Label>(ship.name, kMatchedFontSize, PropertyKey::getColor(ship.quality));
        name.setUnderline(true);
        place(name);
        // The id is copied, as the loop's reference ends with the loop. Clearing the jump flag
        // makes further clicks do nothing until it is set again, which onClose does; while
        // scouting no jump happens at all.
        onClick(name, [this, id = ship.id] {
            CaptainData& model = CaptainData::get();
            if (!model.getCanJumpTo() || isScout()) return;
            model.setCanJumpTo(false);
            open(route::TankShowOne{.id = id, .isBook = true});
        });
    }
}

void CaptainDetail::showPieces(const CaptainDataTemplate& row, int rank) {
    const CaptainData& model = CaptainData::get();
    const int held = model.getPieceCountByCaptainID(_id);
    const int needed = CaptainRules::getNeedPieceCount(_id);
    // Promotion needs both a following row in the table and a rank that exists above the present
    // one. Otherwise the buttons are disabled and the bar shows MAX.
    const bool promotable = row.transformId > 0 && CaptainRules::getMilitaryByMilitaryID(rank + 1).has_value();
    auto& bar = node<ProgressBar>("LoadingBar_1");
    for (const char* name : {"btn_bottom3", "btn_bottom5"}) {
        Button& promote = button(name);
        promote.setEnabled(promotable);
        promote.setBright(promotable);
        // The last step to the top rank carries its own word on the button.
        setButtonName(name, promotable && rank + 1 == kTopRank ? "晋   阶" : "晋   升");
    }
    if (promotable) {
        text("txt_loadingbar_number").setString(fmt::format("{}/{}", held, needed));
        // Rounded down, so the bar does not read full before the pieces suffice: 10 of 30 gives
        // 33. A need of 0 counts as full and avoids the division.
        bar.setPercent(needed > 0 ? std::floor(static_cast<double>(held) / needed * 100) : 100);
    } else {
        text("txt_loadingbar_number").setString(fmt::format("{}/MAX", held));
        bar.setPercent(100);
    }
}

void CaptainDetail::browse(int step) {
    const std::vector<int> list = browseList();
    const bool catalogue = _openType == 3;
    // The catalogue is searched by the first row's id, the other lists by the id of the current
    // rank.
    const int shown = catalogue ? firstRowOf(_id) : _id;
    const auto found = std::ranges::find(list, shown);
    if (found != list.end() && !list.empty()) {
        const auto at = static_cast<int>(found - list.begin());
        const int size = static_cast<int>(list.size());
        // Adding size keeps the sum from going negative, so the ends join: with 5 entries, a step
        // of -1 from 0 gives 4, and a step of 1 from 4 gives 0. An id that is not in the list
        // stays where it is.
        _id = list[static_cast<std::size_t>((at + step + size) % size)];
    }
    refreshInfo();
    // In the line-up, the ship selection follows the commander. The ship is looked up after
    // refreshInfo, which may have changed _id to the row of his current rank.
    if (_openType == 2 && _showBottomType == 4) {
        std::optional<std::string> ship;
        if (!isScout()) {
            ship = CaptainData::get().getTankSidByCaptainID(_id);
        } else if (const pb::ScoutTank* scouted = ScoutPlayerData::get().getTankDataByCaptain(_id)) {
            ship = scouted->id();
        }
        if (ship) postEvent(event::TeamTankSelect{*ship});
    }
}

// Requests name a commander by this string id, while the screen itself tracks him by template id.
std::string CaptainDetail::ownSid() const {
    return CaptainData::get().getCaptainSIDByID(_id);
}

void CaptainDetail::lock() {
    pb::DceCaptainLock request;
    request.set_id(ownSid());
    // Sends the state as it is before the change, 1 for locked; _isLock itself turns only when the
    // reply arrives.
    request.set_type(_isLock ? 1 : 0);
    sendRequest(request);
}

}  // namespace zorvy
