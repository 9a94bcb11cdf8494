// The war map, its ports and the boss fleets.

#include "screens/campwar/CampwarMapViewLogic.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/events/CampWarEvents.h"
#include "engine/action/Actions.h"
#include "engine/render/Blend.h"
#include "engine/scene/Director.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/ScrollView.h"
#include "model/campwar/CampwarManager.h"
#include "model/player/IconInfo.h"
#include "net/HeartBeatManager.h"
#include "protocol/camp_war.pb.h"
#include "tables/CampWarTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

using CampWarRules::PortLevel;

// Builds the war map as one view with a logic for each port, and in local wars a boss logic inside
// each port. All of them listen for the war data themselves, read the manager's state and redraw
// their own nodes. They remember what they last drew, such as the owner, the player's port or the
// fire's camp, and compare it, so that effects start on a change and not on each message. A tap
// passes the port's own checks and sends a move; the flags and the head follow only when new data
// arrives.
constexpr FrameRange kLocation{1, 120};
constexpr FrameRange kMove{125, 180};
constexpr float kHomeFlagScale = .4f;
constexpr float kHomeNameSize = 20;
constexpr double kTapRest = .5;
constexpr float kCentreTime = .1f;

const PictureRun kBlood{"zyz_effect_blood_", 0, 12, 2};
const PictureRun kBreak{"zyz_effect_break_", 0, 14, 2};

// The word is part of a picture's file name. Camp 3 and any unknown value give red, so a name
// always results.
const char* campWord(int camp) {
    switch (camp) {
        case 1: return "blue";
        case 2: return "green";
        default: return "red";
    }
}

const char* radarLetter(int camp) {
    switch (camp) {
        case 1: return "b";
        case 2: return "g";
        default: return "r";
    }
}

CampwarManager& manager() {
    return CampwarManager::get();
}

}  // namespace

// Until data arrives the owner is taken from the id: a port below kNpcCamp starts with the camp of
// the same number, any other with kNpcCamp.
CampwarMapNodeLogic::CampwarMapNodeLogic(int portId, std::string name)
    : ViewBaseLogic("campWar/MalaccaWar_map_dd"),
      portId_(portId),
      name_(std::move(name)),
      level_(CampWarRules::portLevel(portId)),
      owner_(portId < CampWarRules::kNpcCamp ? portId : CampWarRules::kNpcCamp) {}

void CampwarMapNodeLogic::initEventListener() {
    registerEventListener<event::CampWar_Data>([this] { onData(); });
    // The cooldown is only stored here; tap reads it to turn moves down.
    registerEventListener<event::Camp_War_CD>([this](const event::Camp_War_CD& cd) { cooldown_ = cd.seconds; });
    registerEventListener<event::Camp_War_Detect_End>([this] {
        // When detection ends, the counts of ports held by others disappear, while those of the
        // player's own camp stay.
        if (owner_ != manager().getCamp()) node("txt_num").setVisible(false);
    });
}

void CampwarMapNodeLogic::onOpen() {
    Label& name = text("txt_name");
    name.setString(name_);
    name.setColor(CampWarRules::mapCampColour(owner_));
    name.setOutline({0, 0, 0});
    text("txt_num").setOutline({0, 0, 0});
    node("txt_num").setVisible(false);
    if (level_ == PortLevel::Home) {
        node("img_flag").setScale(kHomeFlagScale);
        name.setFontSize(kHomeNameSize);
    }
    showFlag();
    for (const char* hidden : {"node_location", "node_active", "node_camp_change"}) node(hidden).setVisible(false);
    for (const char* light : {"img_radar", "img_radar_bg", "img_arrow"}) image(light).setBlend(kBlendAdditive);
    onClick("img_flag", [this] { tap(); });
    // Only local wars have boss fleets. Each port gets its boss view at once, and it stays hidden
    // until the boss list names the port.
    if (!manager().isGlobal()) {
        Ref<CampwarMapNodeBossLogic> boss = make<CampwarMapNodeBossLogic>(portId_);
        boss->openView(&node("node_boss"), this);
    }
}

void CampwarMapNodeLogic::showFlag() {
    // The picture depends on owner, level and activity together, so the members must hold their
    // new values before this is called.
    image("img_flag").setPicture(CampWarRules::portFlag(owner_, level_, active_));
}

void CampwarMapNodeLogic::onData() {
    const CampWarState* data = manager().getCampBattleData();
    if (!data) return;
    const int camp = manager().getCamp();
    // The location mark is touched only when the player has moved, so its loop does not start over
    // with each message. The port that the player left takes the same path and hides its mark.
    if (data->portid != playerPort_) {
        playerPort_ = data->portid;
        const bool here = data->portid == portId_;
        node("node_location").setVisible(here);
        if (here) {
            const char* letter = radarLetter(camp);
            image("img_radar").setPicture(fmt::format("zyz_location_radar_{}.png", letter));
            image("img_radar_bg").setPicture(fmt::format("zyz_location_radar_bg_{}.png", letter));
            playByName(kLocation, true);
        }
    }
    const std::vector<int> near = CampWarRules::neighbours(manager().isGlobal(), data->portid);
    // Active means that the port is a neighbour of the one where the player stands.
    const bool active = std::ranges::find(near, portId_) != near.end();
    const std::int64_t detectLeft = data->detecttime - HeartBeatManager::get().getTime();

    // A port that no camp's list names keeps its owner and its count as they were.
    int newOwner = owner_;
    for (const pb::CampData& holder : data->camplist) {
        for (const pb::PortData& port : holder.portlist()) {
            if (port.portid() != portId_) continue;
            newOwner = holder.campid();
            // The end ranking asks the manager for the holy port's camp, so this port reports it
            // whenever data names it.
            if (level_ == PortLevel::Holy) manager().setHolyCamp(holder.campid());
            // The number of players is shown for ports of the player's camp, and for the others
            // only while detection lasts. A negative number is shown as 0.
            const bool shown = newOwner == camp || detectLeft > 0;
            node("txt_num").setVisible(shown);
            if (shown) text("txt_num").setString(std::to_string(std::max(port.playernum(), 0)));
        }
    }

    const bool ownerChanged = newOwner != owner_;
    const bool stateChanged = active != active_;
    if (ownerChanged) {
        text("txt_name").setColor(CampWarRules::mapCampColour(newOwner));
        // exchange returns the old flag, so the first change seen sets it without an animation:
        // that change may only replace the constructor's starting owner. Later changes play,
        // unless a capture is still running.
        if (std::exchange(seenChange_, true) && !capturing_) playCapture();
    }
    // The old values were needed for the comparisons above, and showFlag below reads the new ones,
    // so they are stored exactly here.
    owner_ = newOwner;
    active_ = active;
    if (ownerChanged || stateChanged) showFlag();
    if (stateChanged) {
        acceptsMoves_ = active;
        // A home port next to the player gets no arrows, since tap refuses it anyway.
        const bool arrows = active && level_ != PortLevel::Home;
        node("node_active").setVisible(arrows);
        // The player's own port already loops the location frames on this view, so the arrows'
        // frames are not started there.
        if (arrows && data->portid != portId_) playByName(kMove, true);
    }
}

void CampwarMapNodeLogic::playCapture() {
    capturing_ = true;
    Node& place = node("node_camp_change");
    place.setVisible(true);
    // The burst plays once. Its end clears capturing_, which until then keeps a second burst from
    // starting over it.
    Ref<Sprite> burst = addAnimationByPlist(kBreak, .6f, false, guard([this] {
                                                capturing_ = false;
                                                node("node_camp_change").setVisible(false);
                                            }));
    place.addChild(burst);
}

void CampwarMapNodeLogic::tap() {
    // Under auto-play or during the rest after a move, a tap is dropped without a word. The checks
    // that follow each give their reason, and the first that fails decides: a distant home port is
    // reported as not adjacent.
    if (manager().isAutoPlay() || !takesTaps_) return;
    if (cooldown_ != 0) return showTips(getLang("行动冷却中..."));
    if (!acceptsMoves_) return showTips(getLang("只能移动至相邻城市"));
    if (level_ == PortLevel::Home) {
        return showTips(getLang(owner_ == manager().getCamp() ? "无法返回己方大本营" : "无法攻击敌方大本营"));
    }
    // Taps rest for half a second from the sending, whatever the reply, so a quick double tap
    // sends one move.
    takesTaps_ = false;
    if (manager().isGlobal()) {
        pb::DceGlobalCampBattleMove move;
        move.set_target(portId_);
        sendRequest(move);
    } else {
        pb::DceCampBattleMove move;
        move.set_target(portId_);
        sendRequest(move);
    }
    after(kTapRest, [this] { takesTaps_ = true; });
}

CampwarMapNodeBossLogic::CampwarMapNodeBossLogic(int portId)
    : ViewBaseLogic("campWar/MalaccaWar_map_dd_boss"), portId_(portId) {}

void CampwarMapNodeBossLogic::initEventListener() {
    registerEventListener<event::CampWar_Data>([this] { onData(); });
}

void CampwarMapNodeBossLogic::onOpen() {
    // The view is hidden first because onData returns early without data, and a port without a
    // boss must show nothing.
    getView().setVisible(false);
    onData();
}

void CampwarMapNodeBossLogic::onData() {
    const CampWarState* data = manager().getCampBattleData();
    if (!data || data->global) return;
    const auto boss = std::ranges::find(data->bosslist, portId_, &pb::CampBossData::port);
    if (boss == data->bosslist.end()) {
        if (fire_) fire_->removeFromParent();
        // With the camp set back to 0, a boss that returns here for the same camp is drawn anew.
        fireCamp_ = 0;
        getView().setVisible(false);
        return;
    }
    // A fire that already burns for this camp is left alone; otherwise each data message would
    // start it from its first picture.
    if (fire_ && fireCamp_ == boss->camp()) return;
    fireCamp_ = boss->camp();
    const char* word = campWord(fireCamp_);
    image("img_boss_bg").setPicture(fmt::format("zyz_boss_effect_{}_bg.png", word));
    // The old camp's fire goes before the new one is added, so that two never burn in one port.
    if (fire_) fire_->removeFromParent();
    Ref<Sprite> fire = addAnimationByPlist({fmt::format("zyz_boss_effect_fire_{}_", word), 0, 10, 2}, 1.2f, true);
    node("node_fire").addChild(fire);
    fire_ = fire.get();
    getView().setVisible(true);
}

CampwarMapViewLogic::CampwarMapViewLogic()
    : ViewBaseLogic(
          CampwarManager::get().isGlobal() ? "campWar/MalaccaWarallservermapView" : "campWar/MalaccaWar_mapView",
          BATTLE_LYAER) {
    fullScene = true;
}

/// The middle of a port's node, in the map's space.
Vec2 middleOf(CampwarMapNodeLogic& port) {
    const Size size = port.getContentSize();
    // Half the size is added to the position: a port at (100, 200) that measures 80 by 60 has its
    // middle at (140, 230).
    return port.getPosition() + Vec2{size.width / 2, size.height / 2};
}

// An id without a node on the map gives null, which both callers test.
CampwarMapNodeLogic* CampwarMapViewLogic::port(int id) const {
    const auto found = ports_.find(id);
    return found != ports_.end() ? found->second.get() : nullptr;
}

void CampwarMapViewLogic::initNetListener() {
    registerNetListener<pb::DseCampBattleBuy>(
        [this](const pb::DseCampBattleBuy& reply) { onBuy(reply.type(), reply.res()); });
    registerNetListener<pb::DseGlobalCampBattleBuy>(
        [this](const pb::DseGlobalCampBattleBuy& reply) { onBuy(reply.type(), reply.res()); });
}

void CampwarMapViewLogic::initEventListener() {
    registerEventListener<event::CampWar_Data>([this] { onData(); });
    registerEventListener<event::Camp_War_Location>([this] { centre(); });
    registerEventListener<event::CampWar_CloseWar>([this] { closeAtOnce(); });
}

void CampwarMapViewLogic::onOpen() {
    // The holy port's holder is that of this war only.
    manager().setHolyCamp(0);
    scroll_ = &node<ScrollView>("map_scroll");
    scroll_->setBounce(false);
    Node& sea = scroll_->getContainer();
    const auto placePorts = [&](const auto& rows) {
        for (const auto& row : rows) {
            // The layout marks each port with a node named by its id. A table row without such a
            // node is skipped, and port() then finds nothing for it.
            Node* place = sea.findChild(std::to_string(row.id));
            if (!place) continue;
            Ref<CampwarMapNodeLogic> logic = make<CampwarMapNodeLogic>(row.id, row.name);
            replaceWithLogicByNode(*place, *logic);
            ports_[row.id] = logic.get();
        }
    };
    if (manager().isGlobal()) {
        placePorts(GlobalCampBattleMapDataTemplate::all());
    } else {
        placePorts(CampBattleMapDataTemplate::all());
    }
    Node& head = node("node_head_icon");
    // The head has to stand above the ports, which are placed on the same map.
    head.setZOrder(9999);
    image("img_head").setPicture(IconInfo::getHeadImage());
    head.setVisible(false);
    Sprite& blood = image("img_efffect_blood");
    blood.setBlend(kBlendAdditive);
    // The blood effect loops from the start, and only its visibility is switched later.
    blood.runAction(getAnimationAction(kBlood, 1, true));
    blood.setVisible(false);
    // This has to come after the ports are placed, because the head is put on one of them.
    if (manager().getCampBattleData()) onData();
}

void CampwarMapViewLogic::centre() {
    const CampWarState* data = manager().getCampBattleData();
    CampwarMapNodeLogic* place = data ? port(data->portid) : nullptr;
    if (!place || !scroll_) return;
    const Size view = scroll_->getContentSize();
    const Vec2 at = middleOf(*place);
    const Vec2 offset = scroll_->getContentOffset();
    // The sea moves against the port: in a view 1000 wide, a port at x 1500 needs 500 - 1500 =
    // -1000. If the lowest offset is -900, the clamp gives -900, so the map does not scroll past
    // its edge and the port stands a little off the middle.
    Vec2 target{view.width / 2 - at.x, view.height / 2 - at.y};
    const Vec2 lowest = scroll_->getMinOffset();
    const Vec2 highest = scroll_->getMaxOffset();
    target.x = std::clamp(target.x, lowest.x, highest.x);
    target.y = std::clamp(target.y, lowest.y, highest.y);
    if (target == offset) return;
    scroll_->scrollTo(target, kCentreTime);
}

void CampwarMapViewLogic::onData() {
    const CampWarState* data = manager().getCampBattleData();
    if (!data) return;
    // This comes before the test of the port, because the effect can change while the player stays
    // in place.
    node("img_efffect_blood").setVisible(data->bloodtimes > 0);
    if (data->portid == headPort_) return;
    CampwarMapNodeLogic* place = port(data->portid);
    if (!place) return;
    // The port is noted only once its node is found, so a port that is not on the map is tried
    // again with the next data.
    headPort_ = data->portid;
    Node& head = node("node_head_icon");
    head.setVisible(true);
    head.setPosition(middleOf(*place) + Vec2{0, manager().isGlobal() ? 100.f : 60.f});
}

void CampwarMapViewLogic::onBuy(int type, int res) {
    AudioManager& audio = AudioManager::get();
    if (type < 1 || type > 3) return showTips(getLang("未知类型") + ":" + std::to_string(type));
    // A successful purchase answers at once: type 1 with a sound, type 2 with the blood effect and
    // a sound, without waiting for war data, and type 3 with a tip.
    if (res == 0) {
        if (type == 1) audio.play(ResConfig::AUDIO_CAMP_WAR_DETECT);
        if (type == 2) {
            node("img_efffect_blood").setVisible(true);
            audio.play(ResConfig::AUDIO_CAMP_WAR_BLOOD);
        }
        if (type == 3) showTips(getLang("清除复活CD成功"));
        return;
    }
    // A result has its meaning only together with the type: 3 is a lack of diamonds for types 1
    // and 3 but a lack of morale for type 2, where 4 stands for diamonds. A pair not listed keeps
    // the null, so type 1 with result 4 is shown as an unknown error with the number 4.
    const char* known = nullptr;
    if (type == 1 && res == 1) known = "当前已开启侦查";
    if (type == 1 && res == 3) known = "钻石不足";
    if (type == 2 && res == 1) known = "当前已开启破釜沉舟";
    if (type == 2 && res == 3) known = "士气不足";
    if (type == 2 && res == 4) known = "钻石不足";
    if (type == 3 && res == 3) known = "钻石不足";
    if (type == 3 && res == 4) known = "未处于复活CD";
    showTips(known ? getLang(known) : getLang("未知错误") + ": " + std::to_string(res));
}

}  // namespace zorvy
