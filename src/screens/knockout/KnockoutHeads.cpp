/*
 * Draws a contest participant either as a small seat or bracket head or as a large portrait, and
 * opens the menu of the one clicked. Both head classes keep a copy of the last record they were
 * given in `_data`. The click handlers read that copy at the moment of the click, so binding them
 * once in onOpen is enough. A grid seat is filled through UpdateInfo, which goes on to setPlayer
 * for the player's own seat alone. onOpen also builds the support format, so setSupportedNum
 * belongs after the opening.
 */
#include "screens/knockout/KnockoutHeads.h"

#include "core/Lang.h"
#include "model/modes/TournamentData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"

namespace zorvy {
namespace {

constexpr int kJustice = 1;
constexpr int kBlood = 3;
/// The pick-up grid takes a seat as held only from a uid this long.
constexpr std::size_t kSeatUidLength = 3;

bool isPlayer(const pb::ContestPlayerInfo& data) {
    return TournamentData::isValidUser(data);
}

bool isSelf(const pb::ContestPlayerInfo& data) {
    return data.uid() == PlayerData::get().userid;
}

// A camp other than 1 and 3, including the 0 of an unset field, gets the picture numbered 2.
std::string portraitBackground(int camp) {
    if (camp == kJustice) return "new_person_info_bg1.png";
    if (camp == kBlood) return "new_person_info_bg3.png";
    return "new_person_info_bg2.png";
}

}  // namespace

void openContestantCard(const pb::ContestPlayerInfo& data) {
    if (!isPlayer(data) || isSelf(data)) return;
    // A record without a camp passes nullopt instead of the protobuf default, so the menu can tell
    // the two apart. The other fields go as read, defaults included.
    open(route::ChatMenu{.mode = route::ChatMenu::Mode::Tournament,
                         .uid = data.uid(),
                         .name = data.name(),
                         .head = data.head(),
                         .level = data.level(),
                         .camp = data.has_camp() ? std::optional(data.camp()) : std::nullopt,
                         .power = data.power(),
                         .guildname = data.guildname()});
}

Tournament_Head::Tournament_Head(int idx, int mode, int nullFlag)
    : ViewBaseLogic("tournament/legendHeadNode"), _idx(idx), _mode(mode), _nullFlag(nullFlag) {}

void Tournament_Head::onOpen() {
    supportFormat_ = "%s" + getLang("支持");
    node("leitai_lose").setVisible(false);
    // Both seat faces send `_idx` as it stands at the click, so a head that UpdateInfo has moved
    // to another seat asks for the new one.
    onClick("bg_tank_1", [this] { TournamentData::get().reqPickup(_idx); });
    onClick("bg_tank_2", [this] { TournamentData::get().reqPickup(_idx); });
    onClick("bg_head", [this] { openContestantCard(_data); });
    // UpdateInfo calls setMode only when the mode changes. A free seat that starts as FreeSeat
    // would otherwise keep the visibility the layout came with.
    setMode(_mode);
}

// The four faces exclude one another. The support text goes off with each switch and comes back
// only through setSupportedNum.
void Tournament_Head::setMode(int mode) {
    _mode = mode;
    node("bg_tank_1").setVisible(mode == FreeSeat);
    node("bg_tank_2").setVisible(mode == TakenSeat);
    node("bg_head").setVisible(mode == Head);
    node("pic_rank").setVisible(mode == RankMark);
    node("Text_support").setVisible(false);
}

void Tournament_Head::UpdateInfo(const pb::ContestPlayerInfo& data, int idx) {
    _idx = idx;
    _vaild = false;
    int mode = TakenSeat;
    // The length decides first: a uid of "12" makes a free seat, "123" a taken one, or Head if it
    // is the player's own.
    if (data.uid().size() < kSeatUidLength)
        mode = FreeSeat;
    else if (isSelf(data))
        mode = Head;
    if (mode != _mode) setMode(mode);
    if (mode == Head) {
        setPlayer(data);
    } else {
        // A seat held by someone else still stores its record, but `_vaild` stays false, so
        // isValid() is true only for the player's own seat here.
        _data = data;
        text("Text_name").setString("");
    }
}

// Swaps the head and the rank picture without touching `_mode`. An empty place with a `_nullFlag`
// of 32 shows leitai_32q.png and no name.
void Tournament_Head::setPlayer(const pb::ContestPlayerInfo& data) {
    _data = data;
    _vaild = isPlayer(data);
    Sprite& rank = image("pic_rank");
    if (!_vaild) {
        rank.setPicture(fmt::format("leitai_{}q.png", _nullFlag));
        rank.setVisible(true);
        node("bg_head").setVisible(false);
        text("Text_name").setString("");
        return;
    }
    // Camp and head numbers count from 1; an unset 0 falls back to picture 1.
    image("bg_head").setPicture(IconInfo::getLTCampBg(data.camp() > 0 ? data.camp() : 1));
    image("pic_head").setPicture(IconInfo::getHeadImage(data.head() > 0 ? data.head() : 1));
    Label& name = text("Text_name");
    name.setString(data.name());
    // Colour 2 marks the player's own name. The test compares names, not the uid that isSelf uses.
    name.setColor(PropertyKey::getColor(data.name() == PlayerData::get().name ? 2 : 1));
    rank.setVisible(false);
    node("bg_head").setVisible(true);
}

void Tournament_Head::setSupportedNum(const pb::ChampionSupport& data) {
    const TournamentData& contest = TournamentData::get();
    Label& support = text("Text_support");
    support.setVisible(contest._curStep >= TournamentData::STEP::chipin &&
                       contest._curMode != TournamentData::MODE::review);
    support.setString(formatLang(supportFormat_, data.supporternum()));
}

// Called without an argument it marks a defeat. setPlayer does not touch the leitai_lose mark, so
// it stays until setLift(true).
void Tournament_Head::setLift(bool alive) {
    image("bg_head").setGrey(!alive);
    image("pic_head").setGrey(!alive);
    node("leitai_lose").setVisible(!alive);
}

Tournament_HeadBig::Tournament_HeadBig(int mode) : ViewBaseLogic("tournament/legendHead2Node"), _mode(mode) {}

void Tournament_HeadBig::onOpen() {
    supportFormat_ = getLang("支持数") + "：%s";
    node("Text_3").setVisible(false);
    node("bg_person").setVisible(false);
    node("Text_2").setVisible(false);
    node("pic_win").setVisible(false);
    onClick("bg_person", [this] { openContestantCard(_data); });
}

// Only the contents change here. The frame bg_person, hidden by onOpen, has been shown by
// setPlayer before it comes to this.
void Tournament_HeadBig::setNull() {
    image("Image_1").setPicture(IconInfo::getCampBigBg(1));
    node("pic_person").setVisible(false);
    text("Text_1").setString("");
    Label& mark = text("Text_3");
    mark.setString("?");
    mark.setVisible(true);
}

void Tournament_HeadBig::setPlayer(const pb::ContestPlayerInfo& data) {
    _data = data;
    // A new record clears the winner's mark, so picWin() has to be shown after this call, not
    // before.
    node("pic_win").setVisible(false);
    node("bg_person").setVisible(true);
    if (!isPlayer(data)) return setNull();
    node("Text_3").setVisible(false);
    Sprite& portrait = image("pic_person");
    portrait.setVisible(true);
    portrait.setPicture(IconInfo::getRolePortrait(data.head() > 0 ? data.head() : 1));
    image("Image_1").setPicture(portraitBackground(data.camp()));
    text("Text_1").setString(data.name());
}

void Tournament_HeadBig::setSupportedNum(const pb::ChampionSupport& data) {
    Label& support = text("Text_2");
    support.setVisible(_mode == 3 && TournamentData::get()._curMode != TournamentData::MODE::review);
    support.setString(formatLang(supportFormat_, data.supporternum()));
}

}  // namespace zorvy
