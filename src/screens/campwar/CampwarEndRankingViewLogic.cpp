// A clash's result and the war's end ranking.

#include "screens/campwar/CampwarEndRankingViewLogic.h"

#include "core/Camp.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "engine/render/Blend.h"
#include "model/campwar/CampWarRules.h"
#include "model/campwar/CampwarManager.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/CampWarTables.h"
#include "tables/VipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Fills two screens from data handed to their constructors. The first copies one battle message,
// gives a computer opponent the camp, head and name of its table row, draws both sides and closes
// itself on a timer; its closing posts the event that ends the clash. The second joins the counts
// of its event with the war state that the manager holds. It leaves in two steps: the button plays
// the hiding frames, and a frame event then closes the view and posts the exit. Many labels hold
// their own format, which is filled in place.
constexpr double kResultTime = 3;
constexpr int kDimmedBackground = 100;
constexpr float kGlobalNameShift = 48;
constexpr FrameRange kKill{0, 118};
constexpr FrameRange kShow{0, 14};
constexpr FrameRange kHide{20, 25};

// The label's present text is the format and is overwritten by the result, so a label can be
// filled only once. The callers are the onOpen methods, which fill each label a single time.
void fill(Label& label, const auto& value) {
    label.setString(formatLang(label.getString(), value));
}

// A camp without a colour of its own keeps the colour that the label already has.
void showCampName(Label& label, int camp) {
    label.setString(getCampNameById(camp));
    if (const std::optional<Color> colour = getCampColorById(camp)) label.setColor(*colour);
}

}  // namespace

CampwarResultLogic::CampwarResultLogic(const pb::DseBattleStart& battle)
    : ViewBaseLogic("campWar/MalaccaWar_result", SECOND_LYAER), battle_(battle) {
    backGrayOpacity = kDimmedBackground;
    // A computer opponent is drawn as its table says.
    pb::BattlePlayer& defender = *battle_.mutable_defplayer();
    // The change is made in battle_, this screen's own copy, before onOpen reads it, so the
    // drawing code needs no case for the computer. Without a table row the message's own values
    // stay.
    if (isNPC(defender.uid())) {
        if (const CampBattleNPCDataTemplate* npc = CampBattleNPCDataTemplate::find(checkint(battle_.targetid()))) {
            defender.set_camp(npc->camp);
            defender.set_head(npc->icon);
            defender.set_name(npc->name);
        }
    }
}

void CampwarResultLogic::onOpen() {
    const bool global = CampwarManager::get().isGlobal();
    const pb::CampBattleInfo& info = battle_.campbattle();
    // One star is enough for a win. The opponent's two pictures further down use the same flag the
    // other way round.
    won_ = battle_.star() > 0;
    const pb::BattlePlayer& own = battle_.atkplayer();
    node("img_shengli_new").setVisible(won_);
    node("img_lose_new").setVisible(!won_);
    image("img_camp_self").setPicture(IconInfo::getCampSmallIcon(own.camp()));
    image("img_head_self").setPicture(IconInfo::getHeadImage(own.head()));
    Label& ownName = text("txt_name_self");
    ownName.setString(global ? getLang("[%s区]", own.region()) + own.name() : own.name());
    // The region in front makes the name longer, so the player's label moves 48 units to the left.
    // The opponent's label stays where the layout has it.
    if (global) ownName.setPosition(ownName.getPosition() - Vec2{kGlobalNameShift, 0});
    fill(text("txt_morale_self"), info.morale());
    fill(text("zhangong_self_number"), info.campbattlescore());

    // Without an extra score the three hints are hidden and the score counts as 0, which hides its
    // caption and number below as well.
    const std::optional<CampWarRules::ExtraScore> extra = CampWarRules::extraScore(global, info.attacknum());
    for (const char* hint : {"text_des1", "text_des2", "img_tishidiban_new"}) node(hint).setVisible(extra.has_value());
    if (extra) fill(text("text_des2"), extra->attacksLeft);
    const int extraScore = extra ? extra->score : 0;
    node("zhangong2_self_number").setVisible(extraScore > 0);
    node("zhangong2_self").setVisible(extraScore > 0);
    fill(text("zhangong2_self_number"), extraScore);
    node("honor_self_number").setVisible(battle_.honour() > 0);
    node("honor_self").setVisible(battle_.honour() > 0);
    fill(text("honor_self_number"), battle_.honour());

    const pb::BattlePlayer& other = battle_.defplayer();
    node("img_shibai_new").setVisible(won_);
    node("img_win_new").setVisible(!won_);
    image("img_camp_other").setPicture(IconInfo::getCampSmallIcon(other.camp()));
    image("img_head_other").setPicture(IconInfo::getHeadImage(other.head()));
    text("txt_name_other").setString(global ? getLang("[%s区]", other.region()) + other.name() : other.name());
    fill(text("txt_morale_other"), info.targetmorale());

    const int streak = info.winningsteak();
    // Each tenth win in a row uses the other label: a streak of 20 shows "20+" in fnt_win_steak_1,
    // and one of 7 shows "7+" in fnt_win_steak_0. At 0 or 1 both stay hidden, though a text is
    // still set.
    node("fnt_win_steak_1").setVisible(streak > 1 && streak % 10 == 0);
    node("fnt_win_steak_0").setVisible(streak > 1 && streak % 10 != 0);
    const std::string streakText = std::to_string(streak) + "+";
    text(streak % 10 == 0 ? "fnt_win_steak_1" : "fnt_win_steak_0").setString(streakText);
    // These start hidden, and only openActionListener shows them again, for a battle that ended in
    // a kill.
    for (int i = 1; i <= 3; ++i) {
        node(fmt::format("kill_hole_big_{}", i)).setVisible(false);
        node(fmt::format("kill_hole_small_{}", i)).setVisible(false);
    }
    node("kill_0").setVisible(false);
    after(kResultTime, [this] { closeView(); });
}

void CampwarResultLogic::openActionListener() {
    if (!battle_.campbattle().kill()) return;
    for (int i = 1; i <= 3; ++i) {
        for (const char* kind : {"kill_hole_big_{}", "kill_hole_small_{}"}) {
            // The format comes from a loop variable, which fmt cannot check while compiling, so it
            // has to be marked as a runtime format.
            Sprite& hole = image(fmt::format(fmt::runtime(kind), i));
            hole.setBlend(kBlendAdditive);
            hole.setVisible(true);
        }
    }
    image("kill_0").setBlend(kBlendAdditive);
    node("kill_0").setVisible(true);
    playByName(kKill);
}

void CampwarResultLogic::onClose() {
    postEvent(event::Camp_War_Battle_End{});
}

CampwarEndRankingViewLogic::CampwarEndRankingViewLogic(const event::CampWar_EndRanking& result)
    : ViewBaseLogic("campWar/MalaccaWar_endrankingView", SECOND_LYAER), result_(result) {
    ignoreBgTouch = true;
}

void CampwarEndRankingViewLogic::onOpen() {
    const CampwarManager& manager = CampwarManager::get();
    const bool global = manager.isGlobal();
    // The layout holds the captions of both kinds of war, so one set is shown and the other is
    // hidden on each opening.
    for (const char* local : {"text_title", "Text_res_01", "text_camp1_golddes", "text_camp2_golddes"}) {
        node(local).setVisible(!global);
    }
    for (const char* cross :
         {"text_title_kuafu", "Text_res_05_kuafu", "text_camp1_golddes_kuafu", "text_camp2_golddes_kuafu"}) {
        node(cross).setVisible(global);
    }
    Vec2 slots[3];
    for (int camp = 1; camp <= 3; ++camp) {
        // The places are read before any camp moves, because the loop below overwrites them.
        // slots[0] is where img_camp_1 stands in the layout, and later takes whichever camp comes
        // first.
        slots[camp - 1] = node(fmt::format("img_camp_{}", camp)).getPosition();
        node(fmt::format("img_camp_line_{}", camp)).setVisible(camp == manager.getCamp());
    }
    const PlayerData& player = PlayerData::get();
    text("txt_junxian_new").setString("VIP等级：");
    text("txt_fanhuijidi_new").setString("返回基地");
    image("img_portrait").setPicture(IconInfo::getRolePortrait());
    // Camps 1 and 3 have their own cards; any other value takes the second one.
    const char* card = player.camp == 1   ? "new_person_info_bg1.png"
                       : player.camp == 3 ? "new_person_info_bg3.png"
                                          : "new_person_info_bg2.png";
    image("img_card").setPicture(card);
    text("txt_name").setString(player.name);
    // A level that the VIP table does not know has no badge to show.
    const bool knownVip = player.viplevel >= 0 && player.viplevel <= VipTemplate::all().back().level;
    image("img_vip").setVisible(knownVip);
    if (knownVip) image("img_vip").setPicture(fmt::format("vip_{}.png", player.viplevel));
    playByName(kShow);
    onClick("btn_back", [this] { playByName(kHide); });
    // The press only starts the hiding frames. The view closes at their close_end event, so that
    // they are seen, and other frame events are ignored.
    setFrameEventCallFunc([this](const std::string& event) {
        if (event != "close_end") return;
        closeView([] { postEvent(event::Camp_War_Exit_War_To_InterFace{}); });
    });

    if (const CampWarState* data = manager.getCampBattleData()) {
        for (std::size_t place = 0; place < data->camplist.size() && place < 3; ++place) {
            // The index is the final place and campid names the node to move. With camps 3, 1, 2
            // in the list, img_camp_3 goes to slots[0], img_camp_1 to slots[1] and img_camp_2 to
            // slots[2]. An id outside 1 to 3 has no node and is passed over.
            const int camp = data->camplist[place].campid();
            if (camp >= 1 && camp <= 3) node(fmt::format("img_camp_{}", camp)).setPosition(slots[place]);
        }
        fill(text("txt_score"), data->score);
        // A place or group that the tables lack earns a blank.
        const std::optional<int> reputation =
            CampWarRules::reputationOf(global, result_.rank, data->globalid, data->score);
        if (reputation) {
            fill(text("txt_reputation"), *reputation);
        } else {
            text("txt_reputation").setString("");
        }
        // No camp, or the computer's, holds the holy port: the line stays empty.
        const int holy = manager.getHolyCamp();
        Label& holder = text("Text_res_02");
        if (isCamp(holy)) {
            showCampName(holder, holy);
        } else {
            holder.setString("");
        }
        // The list is in final order, so its first camp is the winner; an empty list has no front
        // to read.
        if (!data->camplist.empty()) showCampName(text("Text_res_03"), data->camplist.front().campid());
    }
    fill(text("txt_attack"), result_.attacknum);
    fill(text("txt_defend"), result_.defendnum);
    fill(text("txt_kill"), result_.killnum);
    fill(text("txt_occupy"), result_.occupynum);
    Label& rank = text("txt_rank");
    // Rank 0 means no place in the ranking and is shown as a word. The number is turned into text
    // because both branches must have one type.
    rank.setString(formatLang(rank.getString(), result_.rank == 0 ? getLang("未上榜") : std::to_string(result_.rank)));
}

}  // namespace zorvy
