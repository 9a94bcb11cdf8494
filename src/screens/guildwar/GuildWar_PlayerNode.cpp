/*
 * Draws one place of the guild war map, with its stars, attack marks and burning wreck, and the
 * popup that opens on a tap. Node and popup each hold their own copy of a GuildWarNode, so a
 * change in GuildWarData shows only after they read the model again. A tap opens the popup and
 * posts PlayerNode_Selected, by which the nodes switch their highlight; the popup posts it again
 * when it pages to a neighbour and when it closes. After War_attack_update_delay both wait before
 * they read the new record. Either onOpen must run before the first drawing, since it keeps label
 * texts as formats.
 */
#include "screens/guildwar/GuildWar_PlayerNode.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/guild/GuildWarData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "screens/guildwar/GuildWar_PlayerBattle.h"
#include "ui/screen/SceneHelper.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

using Option = event::GuildWarOpt::Type;
using News = event::GuildWarView::Kind;

// Shared by the node and its popup, so that after an attack both read the model again at about the
// same moment.
constexpr double kRedrawDelay = 2;
// The longest that one tap keeps the attack button deaf when no event releases it sooner.
constexpr double kAttackGuard = .5;
/// A guard's id is short; a player's uid is longer than this.
constexpr std::size_t kLongestGuardId = 5;
// From this total on, a player's third attack mark is shown; with a total of 2 it stays hidden.
constexpr int kBoughtAttackTotal = 3;
constexpr int kDefaultHead = 41;
// Rows 1 to 3 are the player's own attacks, and the last row is the best attack made on his place.
constexpr int kRecordRows = 4;
constexpr float kPopupMargin = 8;
/// A sunk node burns through these frames once in this many seconds, for as long as it shows.
constexpr int kBurnFrames = 20;
constexpr float kBurnCycle = .9f;

GuildWarData& war() {
    return GuildWarData::get();
}

// An empty uid has length 0 and so counts as a guard too, which hides the attack marks and
// disables the team button.
bool isGuard(const GuildWarNode& node) {
    return node.record.uid().size() <= kLongestGuardId;
}

/// The name in a log entry; a guard has none.
std::string logName(const pb::GuildBattleLog& entry) {
    return entry.name().empty() ? getLang("军团守卫军") : entry.name();
}

}  // namespace

const std::string& targetIdOf(const GuildWarNode& node) {
    return node.record.uid();
}

GuildWar_PlayerNode::GuildWar_PlayerNode(GuildWar_PlayerBattle& map)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_playerNode"), map_(&map) {}

void GuildWar_PlayerNode::initEventListener() {
    registerEventListener<event::GuildWarOpt>([this](const event::GuildWarOpt& option) {
        // Every node compares itself with the chosen place, so one event both lights the new node
        // and clears the old one. Places start at 1, so idx 0 clears them all.
        if (option.type == Option::PlayerNode_Selected) return setFxSelected(option.idx == _idx);
        if (option.type != Option::War_attack_update_delay || option.targetUid.empty()) return;
        unschedule(redraw_);
        // A new notice restarts the wait. The uid is captured by value because the event is gone
        // when the timer fires; UpdateSelf then compares it with the id at this node's place.
        redraw_ = after(kRedrawDelay, [this, uid = option.targetUid] { UpdateSelf(uid); });
    });
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind != News::War_buyCnt) return;
        // A purchase changes the player's record in the model, not the copy that the node drew.
        takeRecord();
        updateAtkCnt(data_);
    });
}

void GuildWar_PlayerNode::onOpen() {
    // The label's initial text is the format for name and level. It has to be kept here, before
    // UpdateInfo overwrites the label with a finished name.
    levelFormat_ = text("Text_player_name").getString();
    setFxSelected(false);
    onClick("Panel_1", [this] {
        openScreen<GuildWar_PlayerNodeInfo>(data_, side_);
        if (map_) map_->setFlightOrigin(this);
        postEvent(event::GuildWarOpt{.type = Option::PlayerNode_Selected, .idx = _idx});
    });
}

Node& GuildWar_PlayerNode::star(int k) {
    return node(fmt::format("icon_player_star_1_{}", k));
}

void GuildWar_PlayerNode::UpdateInfo(const GuildWarNode& data, int idx, GuildWarNodeSide side) {
    data_ = data;
    _idx = idx;
    side_ = side;
    const pb::GuildBattleMemberData& record = data.record;

    Label& place = text("txt");
    place.setString(std::to_string(idx));
    Node& tapArea = node("Panel_1");
    const float width = tapArea.getContentSize().width;
    // The number sits near the right edge on the left side and at 45 on the other. The offsets are
    // in the panel's unscaled units, hence the factor: a width of 100 at scale 0.8 gives 76 or 36.
    place.setPosition({(side.isLeft ? width - 5 : 45) * tapArea.getScaleX(), place.getPosition().y});

    Label& name = text("Text_player_name");
    name.setString(formatLang(levelFormat_, record.name(), record.level()));
    Color colour = side.isMyGuild ? PropertyKey::getColor(1) : GuildWarData::_clrRED;
    // The player's own place turns golden whatever its side's colour. The test for an empty uid
    // keeps a nameless record from matching a userid that is not filled in yet.
    if (!record.uid().empty() && record.uid() == PlayerData::get().userid) colour = PropertyKey::DEF_COLOR::golden;
    name.setColor(colour);

    const bool destroyed = record.star() >= GuildWarMap::kMostStars;
    // destroyed_ has no value before the first call, so that call always sets both pictures; later
    // ones touch them only on a change. The fire is built at the first sinking and afterwards
    // merely hidden or shown, so it is never added twice.
    if (destroyed_ != destroyed) {
        destroyed_ = destroyed;
        node("pic_tank").setVisible(!destroyed);
        node("Sprite_destroy").setVisible(destroyed);
        if (destroyed && !burning_) {
            Node& holder = node("Node_1");
            Ref<Sprite> fire = addAnimationByPlist({"battle_burn1_", 1, kBurnFrames, 3}, kBurnCycle, true);
            fire->setPosition(holder.getContentSize().center() - Vec2{0, 25});
            holder.addChild(*fire);
            burning_ = fire;
        }
        if (burning_) burning_->setVisible(destroyed);
    }
    // The fire is a child of Node_1 and is mirrored along with it.
    node("Node_1").setScaleX(side.isLeft ? -1.f : 1.f);
    for (int k = 1; k <= GuildWarMap::kMostStars; ++k) star(k).setVisible(k <= record.star());
    updateAtkCnt(data);
    node("Text_suggestion").setVisible(data.recommendedTag);
}

// Marks atk_2 show how many attacks a player has in all, and marks atk_1 light up as far as
// attacktimes. With allattacktimes 3 and attacktimes 1, three atk_2 marks and one atk_1 mark are
// visible. A guard shows none of either kind.
void GuildWar_PlayerNode::updateAtkCnt(const GuildWarNode& data) {
    const pb::GuildBattleMemberData& record = data.record;
    const bool guard = isGuard(data);
    for (int k = 1; k <= 3; ++k) {
        node(fmt::format("icon_player_atk_2_{}", k))
            .setVisible(!guard && (k < 3 || record.allattacktimes() >= kBoughtAttackTotal));
        node(fmt::format("icon_player_atk_1_{}", k)).setVisible(!guard && k <= record.attacktimes());
    }
}

void GuildWar_PlayerNode::UpdateSelf(const std::string& uid) {
    const std::vector<GuildWarNode>& nodes = war().enemyMap.nodes;
    // _idx counts from 1 and the list from 0. The list may be empty or shorter than the place by
    // the time the delayed call comes, and then the old drawing stays.
    if (_idx < 1 || _idx > static_cast<int>(nodes.size())) return;
    const GuildWarNode& fresh = nodes[_idx - 1];
    if (targetIdOf(fresh) == uid) UpdateInfo(fresh, _idx, side_);
}

void GuildWar_PlayerNode::takeRecord() {
    const std::vector<GuildWarNode>& nodes = (side_.isLeft ? war().ownMap : war().enemyMap).nodes;
    if (_idx < 1 || _idx > static_cast<int>(nodes.size())) return;
    const GuildWarNode& fresh = nodes[_idx - 1];
    // When somebody else holds the place by now, the drawn copy is kept, so the marks never mix
    // two players.
    if (targetIdOf(fresh) == targetIdOf(data_)) data_ = fresh;
}

void GuildWar_PlayerNode::setFxSelected(bool selected) {
    node("Sprite_selected_1").setVisible(selected);
}

GuildWar_PlayerNodeInfo::GuildWar_PlayerNodeInfo(const GuildWarNode& data, GuildWarNodeSide side)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_PlayerinfoLayer", SECOND_LYAER), data_(data), side_(side) {
    backGrayOpacity = 0;
}

void GuildWar_PlayerNodeInfo::initEventListener() {
    registerEventListener<event::GuildWarOpt>([this](const event::GuildWarOpt& option) {
        if (option.type == Option::War_attack_Confirm) _clickedAtk = false;
        if (option.type != Option::War_attack_update_delay) return;
        _clickedAtk = false;
        unschedule(refresh_);
        // data_ is a copy, so the popup has to fetch its node from the model again; direction 0
        // asks for the same id without paging.
        refresh_ = after(kRedrawDelay, [this] { updateInfoByDir(0); });
    });
}

void GuildWar_PlayerNodeInfo::onOpen() {
    levelFormat_ = text("Text_lv").getString();
    powerFormat_ = text("Text_combat").getString();
    onClick("Button_left", [this] { updateInfoByDir(-1); });
    onClick("Button_right", [this] { updateInfoByDir(1); });
    // The button reads data_ at the moment of the click, so after paging it opens the team of the
    // node then on show.
    onClick("Button_team",
            [this] { postEvent(event::TeamView_OpenView{.playerID = data_.record.uid(), .rankType = 1}); });
    onClick("Button_atk", [this] { attack(); });
    // Low on the screen, so that the map and the node stay in sight above it.
    const float drop = std::max(0.f, (winSize().height - getContentSize().height) / 2 - kPopupMargin);
    getView().setPosition(getView().getPosition() - Vec2{0, drop});
    updateInfo(data_);
}

void GuildWar_PlayerNodeInfo::onClose() {
    // Both timers call back into this popup, so neither may outlive it.
    unschedule(release_);
    unschedule(refresh_);
    postEvent(event::GuildWarOpt{.type = Option::PlayerNode_Selected, .idx = 0});
}

void GuildWar_PlayerNodeInfo::updateInfo(const GuildWarNode& data) {
    data_ = data;
    const pb::GuildBattleMemberData& record = data.record;
    image("Sprite_1").setPicture(IconInfo::getHeadImage(record.has_head() ? record.head() : kDefaultHead));
    const GuildWarMap& map = side_.isLeft ? war().ownMap : war().enemyMap;
    const std::size_t place = map.positionOf(targetIdOf(data)).value_or(0) + 1;
    text("Text_name").setString(fmt::format("{}.{}", place, record.name()));
    text("Text_lv").setString(formatLang(levelFormat_, record.level()));
    text("Text_combat").setString(formatLang(powerFormat_, record.power()));

    const bool self = record.uid() == PlayerData::get().userid;
    // Decides the wording of an unused third row: "未增加" when no extra attack was bought, "未攻击"
    // when one was bought but not fought. For the player himself the war package's purchase count,
    // if present, overrules the record.
    bool noneBought = record.allattacktimes() != 3;
    if (self) {
        const pb::DseGuildBattleData& own = war()._pkgGuildWarData;
        noneBought = own.has_attackbuytimes() ? own.attackbuytimes() == 0 : noneBought;
    }
    for (int row = 1; row <= kRecordRows; ++row) {
        std::string line;
        int stars = 0;
        if (row < kRecordRows) {
            if (row <= record.loglist_size()) {
                line = logName(record.loglist(row - 1));
                stars = record.loglist(row - 1).star();
            } else {
                line = getLang(row == 3 && noneBought ? "未增加" : "未攻击");
            }
        } else {
            stars = record.star();
            line = stars == 0 ? getLang("未被攻击") : record.bestlog().name();
        }
        text(fmt::format("Text_damage_{}", row)).setString(line);
        for (int j = 1; j <= GuildWarMap::kMostStars; ++j)
            node(fmt::format("alert_star_{}_{}", row, j)).setVisible(j <= stars);
    }
    // The side is fixed for the popup's life, so paging never has to put the first caption back.
    if (!side_.isLeft) text("Text_atk_4").setString(getLang("我方最佳攻击"));

    Button& attackButton = button("Button_atk");
    attackButton.setVisible(!side_.isLeft);
    // Attacking takes both the player's own battle data and a war that is in its battle step.
    attackButton.setEnabled(war()._tmpMyBatData.has_uid() && war()._curStep == WARSTEP::BATTLE);
    button("Button_team").setEnabled(!isGuard(data) && !self);
}

void GuildWar_PlayerNodeInfo::updateInfoByDir(int dir) {
    const GuildWarNode* next = war().getMemberDataByUid(side_.isLeft, targetIdOf(data_), dir);
    if (!next) return;
    updateInfo(*next);
    const std::vector<GuildWarNode>& nodes = side_.isLeft ? war().ownMap.nodes : war().enemyMap.nodes;
    // The subtraction holds only while next points into this very list, so the side must be the
    // one passed to getMemberDataByUid. The fifth element gives 4 + 1, place 5.
    const int place = static_cast<int>(next - nodes.data()) + 1;
    postEvent(event::GuildWarOpt{.type = Option::BattlePos_update, .targetUid = targetIdOf(*next)});
    postEvent(event::GuildWarOpt{.type = Option::PlayerNode_Selected, .idx = place});
}

void GuildWar_PlayerNodeInfo::attack() {
    // The flag is set and its old value tested in one go, so a second tap sends no second request.
    // The timer, War_attack_Confirm or War_attack_update_delay frees the button again.
    if (std::exchange(_clickedAtk, true)) return;
    unschedule(release_);
    release_ = after(kAttackGuard, [this] { _clickedAtk = false; });
    war().preAttackNode(targetIdOf(data_));
}

}  // namespace zorvy
