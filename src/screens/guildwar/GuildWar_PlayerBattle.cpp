/*
 * Runs the battle map, on which one guild's members stand as ships on a scrolling sea, with a
 * title for each side above. _batTag in the war model decides whose map is drawn, and updateNode
 * reads it at each refresh. News from the model normally renews titles and ships together. After
 * an attack the two are split: the ships follow after a short delay, while the titles wait for
 * endOfAttack, which may first send stars flying from the ship in _fxOrgLogic to the title.
 */
#include "screens/guildwar/GuildWar_PlayerBattle.h"

#include <algorithm>
#include <array>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/FleetEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Blend.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "model/fleet/FormationData.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "net/HeartBeatManager.h"
#include "screens/guildwar/GuildWar_BattleLog.h"
#include "screens/guildwar/GuildWar_History.h"
#include "screens/guildwar/GuildWar_PlayerNode.h"
#include "screens/guildwar/GuildWar_Progress.h"
#include "screens/guildwar/GuildWar_Worship.h"
#include "tables/GuildWarTables.h"

namespace zorvy {
namespace {

using News = event::GuildWarView::Kind;
using Option = event::GuildWarOpt::Type;

constexpr Size kMapSize{2280, 640};
constexpr float kSecondPicture = 1898;
/// The scroll offsets of the original map were measured against this width.
constexpr float kScrollWidth = 2448;
constexpr int kMostStars = GuildWar_PlayerBattle::kPlaces * GuildWarMap::kMostStars;
constexpr int kTeamViewMode = 3;
constexpr double kNodeRefreshDelay = 2;
constexpr double kFlightDelay = .2;
constexpr int kMostFlyingStars = 3;

struct Place {
    float x;
    float y;
};
constexpr std::array<Place, GuildWar_PlayerBattle::kPlaces> kPlacePositions{{
    {192, 370},  {318, 505},  {346, 277},  {500, 373},  {657, 521},  {690, 359},  {698, 225},
    {891, 425},  {1002, 250}, {1130, 388}, {1297, 252}, {1330, 491}, {1471, 344}, {1638, 457},
    {1735, 335}, {1904, 522}, {1940, 392}, {1941, 234}, {2100, 501}, {2160, 308},
}};
constexpr float kPlacesTop = 720;
/// The heights of the places run from 199 to 495; they are fitted between the bar at the bottom and the countdown
/// under the titles, which would otherwise cover the highest ships or their stars.
constexpr float kLowestPlace = 199;
constexpr float kPlaceSpan = 296;
constexpr float kFirstRow = 72;
constexpr float kRowsRoom = 285;
/// Where a node's ship stands across it.
constexpr float kShipInNode = 75;

/// The ship of the node at that place stands above the place, at its height in the fitted band.
Vec2 positionOf(std::size_t place) {
    // The table's y runs downwards, so it is turned over at 720 and then scaled into the band. The
    // first place, {192, 370}, has height 350 and ends at about {117, 217}.
    const float height = kPlacesTop - kPlacePositions[place].y;
    return {kPlacePositions[place].x - kShipInNode, kFirstRow + (height - kLowestPlace) / kPlaceSpan * kRowsRoom};
}

GuildWarData& war() {
    return GuildWarData::get();
}

}  // namespace

GuildWar_PlayerBattle::GuildWar_PlayerBattle() : ViewBaseLogic("juntuanzhan/juntuanzhan_mainView_0") {
    fullScene = true;
}

void GuildWar_PlayerBattle::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) { hear(news.kind); });
    registerEventListener<event::GuildWarOpt>([this](const event::GuildWarOpt& option) { hearOption(option); });
}

void GuildWar_PlayerBattle::onOpen() {
    // Both formats must be read before showBuyButton below, whose updateTitle writes over these
    // labels.
    attacksFormat_ = text("Text_add_time_max").getString();
    nameFormat_ = text("Text_agname_1").getString();
    guarded("Button_switch_1", [this] { showSide(true); });
    guarded("Button_switch_2", [this] { showSide(false); });
    guarded("Button_report_2", [] { openScreen<GuildWar_BattleLog>(); });
    guarded("ag_logo_1", [] {
        if (war()._pkgGuildWarData.has_guilddata()) openScreen<GuildWar_GuildInfo>(war()._pkgGuildWarData.guilddata());
    });
    guarded("ag_logo_2", [] {
        if (GuildWarData::isValidGuild(war()._pkgGuildWarEnemyData.guilddata()))
            openScreen<GuildWar_GuildInfo>(war()._pkgGuildWarEnemyData.guilddata());
    });
    guarded("Button_deploy", [] { war().showGuildBattleNotify(); });
    guarded("Button_add", [] { war().preReqBuyCnt(); });
    onClick("Button_formation",
            [] { postEvent(event::TeamView_OpenView{.mT = kTeamViewMode, .formationID = FORMATION_ID_9}); });
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);

    for (const char* name : {"Text_agname_2", "Text_points_progress_2"}) text(name).setColor(GuildWarData::_clrRED);
    showSideMarks();
    text("Text_add_cost").setString(std::to_string(GuildWarData::settings().attackCash));
    node("notice_deploy").setVisible(war()._hasNewNotice);
    node("Button_deploy").setVisible(false);
    text("Text_finish_time").setString("");
    showBuyButton();
}

void GuildWar_PlayerBattle::onClose() {
    // The next visit starts on the opponent's map again. Both timers are cancelled because their
    // callbacks work on this screen's nodes.
    war()._batTag = false;
    unschedule(nodeRefresh_);
    unschedule(starFlight_);
    postEvent(event::GuildWarView{News::close_uiWaring});
}

void GuildWar_PlayerBattle::guarded(std::string_view name, std::function<void()> action) {
    // Membership is tested at each tap and not when the button is bound, so it holds for a player
    // who loses his guild while the screen is open.
    onClick(name, [action = std::move(action)] {
        if (!GuildInfo::get()._hasGuild) {
            showTips(getLang("没有加入军团"));
            return postEvent(event::MenuOpt_ClearVO{});
        }
        action();
    });
}

void GuildWar_PlayerBattle::hear(News kind) {
    switch (kind) {
        case News::time_update: return TickSec();
        case News::SelfData_update:
        case News::EnemyData_update:
            // Outside an attack everything is renewed at once. During one, the ships alone are
            // renewed, after two seconds; cancelling the earlier timer makes news of both sides in
            // quick succession cause one refresh.
            if (!_isWarAttackUpdate) return UpdateList();
            unschedule(nodeRefresh_);
            nodeRefresh_ = after(kNodeRefreshDelay, [this] { updateNode(); });
            return;
        case News::War_buyCnt: return showBuyButton();
        case News::War_attack_update:
            // The titles keep their stars until the flight that the result screen's end starts has landed.
            _isWarAttackUpdate = true;
            text("Text_add_time_max").setString(formatLang(attacksFormat_, war().getBattleCnt().left));
            return;
        case News::notify_md5_Update: node("notice_deploy").setVisible(war()._hasNewNotice); return;
        default: return;
    }
}

void GuildWar_PlayerBattle::hearOption(const event::GuildWarOpt& option) {
    switch (option.type) {
        case Option::BattlePos_update: return scrollToNode(option.targetUid);
        // The count of attacks left is renewed here without touching the stars in the titles.
        case Option::War_attack_update_delay:
            text("Text_add_time_max").setString(formatLang(attacksFormat_, war().getBattleCnt().left));
            return;
        case Option::War_attack_update_delayEnd: return endOfAttack(option.starTemp, option.starLast);
        default: return;
    }
}

void GuildWar_PlayerBattle::showBuyButton() {
    updateTitle();
    node("Button_add").setVisible(war()._curStep == WARSTEP::BATTLE && war()._isMyJoin);
    node("Text_add_time_max").setVisible(war()._isMyJoin);
}

void GuildWar_PlayerBattle::UpdateList(bool /*isReview*/) {
    const std::int64_t now = Time::getTime();
    const GuildWarSeason& season = war().WARTIME;
    // Deployment is offered from the start of pickup until an hour after the season's last round
    // period ends, both ends excluded.
    node("Button_deploy").setVisible(season.pickupStart < now && now < season.UpgradeEnd + kSecondsPerHour);
    updateTitle();
    updateNode();
}

void GuildWar_PlayerBattle::showTitle(int side, const pb::GuildBattleData& guild, const GuildWarMap& map,
                                      std::int64_t stars) {
    // The side, 1 or 2, completes the node names: side 2 turns Text_agname into Text_agname_2.
    const auto name = [side](std::string_view base) { return fmt::format("{}_{}", base, side); };
    // Without a region or name there is no guild to show, so texts and bar are cleared and the
    // badge is left as it is.
    if (!guild.has_region() || !guild.has_guildname()) {
        for (const char* label : {"Text_agname", "Text_points_progress", "Text_points"})
            text(name(label)).setString("");
        node<ProgressBar>(name("LoadingBar")).setPercent(0);
        return;
    }
    image(name("ag_logo")).setPicture(IconInfo::getGuildMedal(guild.has_medal() ? guild.medal() : 1));
    text(name("Text_agname")).setString(formatLang(nameFormat_, guild.region(), guild.guildname()));

    std::int64_t left = 0;
    std::int64_t free = 0;
    std::int64_t bought = 0;
    // Sums the attacks left, the free ones and those bought, leaving out guards. If
    // MaxAtkCnt_Battle were 2, two members with totals of 2 and 3 and 4 attacks left would read
    // 4/(4+1).
    for (const GuildWarNode& place : map.nodes) {
        if (place._nodeType == GuildWarNode::Type::Guard) continue;
        left += place.record.attacktimes();
        free += GuildWarData::MaxAtkCnt_Battle;
        // A member whose total is unknown has bought nothing.
        if (place.record.has_allattacktimes())
            bought += std::int64_t{place.record.allattacktimes()} - GuildWarData::MaxAtkCnt_Battle;
    }
    text(name("Text_points_progress"))
        .setString(bought <= 0 ? fmt::format("{}/{}", left, free) : fmt::format("{}/({}+{})", left, free, bought));
    text(name("Text_points")).setString(std::to_string(stars));
    // The bar is full when all places have given their most stars.
    node<ProgressBar>(name("LoadingBar")).setPercent(100.f * static_cast<float>(stars) / kMostStars);
}

void GuildWar_PlayerBattle::updateTitle() {
    const GuildWarData& model = war();
    // The stars cross over: a side's stars are those taken on the other side's map.
    showTitle(1, model._pkgGuildWarData.guilddata(), model.ownMap, model.enemyMap.stars);
    // A bye keeps the fields of the last opponent that it lacks, and names nobody.
    showTitle(2, model.enemyIsBye() ? pb::GuildBattleData::default_instance() : model._pkgGuildWarEnemyData.guilddata(),
              model.enemyMap, model.ownMap.stars);
    text("Text_add_time_max").setString(formatLang(attacksFormat_, model.getBattleCnt().left));
}

void GuildWar_PlayerBattle::buildMap() {
    Node& panel = node("Panel_2");
    map_ = &panel.add<ScrollView>(panel.getContentSize(), ScrollDirection::Horizontal);
    map_->setBounce(false);
    map_->setInnerSize(kMapSize);
    Node& sea = map_->getContainer();
    // Both pictures are anchored at their lower left corner, so kSecondPicture is the left edge of
    // the eastern one.
    Sprite& west = sea.add<Sprite>("juntuanzhan_map1.png");
    west.setAnchorPoint({0, 0});
    Sprite& east = sea.add<Sprite>("juntuanzhan_map2.png");
    east.setAnchorPoint({0, 0});
    east.setPosition({kSecondPicture, 0});
    map_->jumpToLeft();
}

void GuildWar_PlayerBattle::updateNode() {
    // The map is built on the first refresh; what follows needs its container.
    if (!map_) buildMap();
    GuildWarData& model = war();
    Node& sea = map_->getContainer();
    // Made at most once, for a player who takes part and whose opponent's map holds no nodes.
    if (!emptyEnemy_ && model._isMyJoin && model.enemyMap.nodes.empty()) {
        emptyEnemy_ = &sea.add<Label>(getLang("军团本轮未匹配到对手，直接获胜"), 28.f, PropertyKey::getBaseGrayColor());
        emptyEnemy_->setBold(true);
        emptyEnemy_->setPosition(kMapSize.center());
    }
    const bool own = model._batTag;
    const GuildWarMap& map = own ? model.ownMap : model.enemyMap;
    const GuildWarNodeSide side{
        .isLeft = own,
        .isMyGuild = own && model._pkgGuildWarData.guilddata().guildid() == GuildInfo::get().getSelfID()};
    // Ships are made as needed and then reused for both sides. Their index in _voList is their
    // index in kPlacePositions too, which scrollToNode relies on, so the order must not change.
    // More than kPlaces nodes are not drawn.
    for (std::size_t place = 0; place < map.nodes.size() && place < kPlaces; ++place) {
        if (place >= _voList.size()) {
            Ref<GuildWar_PlayerNode> fresh = make<GuildWar_PlayerNode>(*this);
            fresh->openView(&sea, this);
            fresh->getView().setPosition(positionOf(place));
            _voList.push_back(fresh);
        }
        _voList[place]->setVisible(true);
        _voList[place]->UpdateInfo(map.nodes[place], static_cast<int>(place) + 1, side);
    }
    // A shorter map hides the surplus ships but keeps them for the next longer one.
    for (std::size_t place = map.nodes.size(); place < _voList.size(); ++place) _voList[place]->setVisible(false);
    if (emptyEnemy_) emptyEnemy_->setVisible(!own);
}

void GuildWar_PlayerBattle::showSide(bool own) {
    war()._batTag = own;
    showSideMarks();
    updateNode();
    // Has to follow updateNode, which creates map_ if it is not there yet.
    map_->jumpToLeft();
    // Ships are numbered from 1, so index 0 selects none of them and a choice made on the other
    // side does not carry over.
    postEvent(event::GuildWarOpt{.type = Option::PlayerNode_Selected, .idx = 0});
}

void GuildWar_PlayerBattle::showSideMarks() {
    node("Panel_36").setVisible(!war()._batTag);
    node("Panel_37").setVisible(war()._batTag);
}

void GuildWar_PlayerBattle::setFlightOrigin(GuildWar_PlayerNode* node) {
    // Whichever comes last, this call or scrollToNode, decides where the stars start.
    _fxOrgLogic = node;
}

void GuildWar_PlayerBattle::scrollToNode(const std::string& id) {
    if (!map_) return;
    for (std::size_t index = 0; index < _voList.size(); ++index) {
        GuildWar_PlayerNode& place = *_voList[index];
        // Hidden ships are passed over, since they may still hold a record from a longer map.
        if (!place.isVisible() || targetIdOf(place.record()) != id) continue;
        _fxOrgLogic = &place;
        // The place's percentage is pushed away from 20 in the left half or 80 in the right, by .7
        // of the distance. The first place, at 7.8, would give -0.7 and is held at 0; the last, at
        // 88.2, gives 94.
        const float p = kPlacePositions[index].x / kScrollWidth * 100;
        const float s = p < 50 ? 20 - p : 80 - p;
        const float percent = std::clamp(p - .7f * s, 0.f, 100.f);
        const float room = map_->getMaxOffset().x - map_->getMinOffset().x;
        // Percent 0 is the greatest x offset and 100 the smallest, hence the subtraction.
        map_->scrollTo({map_->getMaxOffset().x - room * percent / 100, map_->getContentOffset().y}, .4f);
        return;
    }
}

void GuildWar_PlayerBattle::TickSec() {
    const GuildWarData& model = war();
    std::string line;
    // A battle counts down to the end of its step. Otherwise _cdNext is shown, worded as the next
    // round while the final is undecided and as the next registration after that.
    if (model._curStep == WARSTEP::BATTLE) {
        line = getLang("距离本轮军团战结束：%s", Time::FormatTimeAsDayMax(model._cdStep));
    } else if (model._curStage != WARSTEP::FREE &&
               !(model._upgradeDay == GuildWarClock::kFinalDay && model._curStep >= WARSTEP::AWARD)) {
        // The next registration is meant only once the final is decided, as the main screen has it.
        line = getLang("距离下轮军团战开启：%s", Time::FormatTimeAsDayMax(model._cdNext));
    } else {
        line = getLang("距离下期军团战报名：%s", Time::FormatTimeAsDayMax(model._cdNext));
    }
    text("Text_finish_time").setString(line);
}

void GuildWar_PlayerBattle::endOfAttack(int starTemp, int starLast) {
    // From here on news renews titles and ships together again.
    _isWarAttackUpdate = false;
    unschedule(starFlight_);
    // A rise from 3 stars to 5 sends two stars, a rise of four or more sends three. With no gain
    // the titles are simply renewed. The difference is taken in 64 bits, so it cannot overflow.
    starFlight_ = after(kFlightDelay, [this, gained = std::int64_t{starTemp} - starLast] {
        if (gained > 0) return flyStars(static_cast<int>(std::min<std::int64_t>(gained, kMostFlyingStars)));
        updateTitle();
    });
}

void GuildWar_PlayerBattle::flyStars(int count) {
    Node& fix = node("Panel_Fix");
    // Start and target are both converted into the space of Panel_Fix, since ship and title icon
    // hang under different parents and the sea scrolls.
    const Vec2 target = fix.convertToNodeSpace(node("icon_star_1").convertToWorldSpace({})) + Vec2{14, 14};
    for (int k = 1; k <= count; ++k) {
        Vec2 origin = target;
        // Without a known ship the star starts at the target and just flashes there.
        if (_fxOrgLogic) origin = fix.convertToNodeSpace(_fxOrgLogic->star(k).convertToWorldSpace({})) + Vec2{11, 11};
        Node& holder = fix.add();
        holder.setPosition(origin);
        ParticleSystem& trail = holder.add<ParticleSystem>("juntuanzhan/juntuanzhan4");
        trail.setBlend(kBlendAdditive);
        Sprite& star = holder.add<Sprite>("new_starn1.png");
        star.setOpacity(0);
        star.setScale(.5f);
        Sprite& shine = star.add<Sprite>("new_starn1.png");
        shine.setPosition({16, 16});
        shine.setOpacity(225);
        shine.setBlend(kBlendAdditive);
        // Stars start .2 seconds apart. Each appears and settles within .15 seconds, then its
        // holder travels for .9, arriving just as the star begins to fade. The third is gone 1.75
        // seconds after the call.
        const float delay = .2f * static_cast<float>(k);
        const bool last = k == count;
        star.runAction(act::sequence({act::delay(delay), act::fadeIn(.01f), act::scaleTo(.08f, 1.5f),
                                      act::scaleTo(.06f, 1), act::delay(.9f), act::fadeOut(.1f),
                                      act::call(guard([this, holder = Weak<Node>(&holder), last] {
                                          if (holder) holder->removeFromParent();
                                          if (last) updateTitle();
                                      }))}));
        holder.runAction(act::sequence({act::delay(delay + .15f), act::moveTo(.9f, target)}));
    }
}

}  // namespace zorvy
