/*
 * Draws the guilds on the bracket's places and the result of a decided match. The two icon classes
 * are no views themselves: they drive nodes of a layout, keep a copy of the guild they were given
 * and turn a tap into an event with the place's data position. Their empty flag selects the
 * picture of a place without a guild. The result view looks both guilds up in GuildWarData and
 * puts the winner on side 1.
 */
#include "screens/guildwar/GuildWar_GvG_Icon.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/events/GuildWarEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "tables/GuildTables.h"

namespace zorvy {
namespace {

constexpr int kChampionPlace = 1;
constexpr int kGroupWinnerPlace = 4;

std::string emptyPicture(int nullFlag) {
    return fmt::format("leitai_{}q.png", nullFlag);
}

// A null record and one without a valid guild id both count as an empty place.
bool holdsGuild(const pb::GuildBattleData* data) {
    return data && GuildInfo::isGuildId(data->guildid());
}

void showName(Label& name, const pb::GuildBattleData& guild) {
    name.setString(getLang("[%d区]%s", guild.region(), guild.guildname()));
    name.setColor(PropertyKey::getColor(guild.guildid() == GuildInfo::get().getSelfID() ? 2 : 1));
}

int badgeOf(const pb::GuildBattleData& guild) {
    return guild.has_medal() ? guild.medal() : 1;
}

}  // namespace

GuildWar_GvG_Icon::GuildWar_GvG_Icon(ViewBaseLogic& owner, Node& node, int nullFlag, int dataIdx)
    : node_(&node), _nullFlag(nullFlag), _dataIdx(dataIdx) {
    part("leitai_lose").setVisible(false);
    // Saved because setSupportedNum replaces the label's text, which is itself the format.
    countFormat_ = node.child<Label>("Text_support").getString();
    // Captures the position by value and not the icon, so the handler doesn't depend on this
    // object's lifetime.
    owner.onClick(part("pic_head"), [position = dataIdx] { postEvent(event::GuildWarTapItem{position}); });
    setMode(mode_);
}

Node& GuildWar_GvG_Icon::part(std::string_view name) {
    return node_->child(name);
}

void GuildWar_GvG_Icon::setMode(int mode) {
    mode_ = mode;
    part("bg_head").setVisible(mode == kGuildIcon);
    part("pic_rank").setVisible(false);
}

// Changes only the picture; setPlayer decides whether it is seen. The big icon's setNull, by
// contrast, empties the place at once.
void GuildWar_GvG_Icon::setNull(int nullFlag) {
    _nullFlag = nullFlag;
    node_->child<Sprite>("pic_rank").setPicture(emptyPicture(nullFlag));
}

void GuildWar_GvG_Icon::setPlayer(const pb::GuildBattleData* data) {
    _data = data ? std::optional(*data) : std::nullopt;
    if (!holdsGuild(data)) {
        node_->child<Sprite>("pic_rank").setPicture(emptyPicture(_nullFlag));
        part("pic_rank").setVisible(true);
        part("bg_head").setVisible(false);
        return;
    }
    node_->child<Sprite>("pic_head").setPicture(IconInfo::getGuildMedal(badgeOf(*data)));
    showName(node_->child<Label>("Text_name"), *data);
    part("pic_rank").setVisible(false);
    part("bg_head").setVisible(true);
}

void GuildWar_GvG_Icon::setSupportedNum(int num) {
    node_->child<Label>("Text_support").setString(formatLang(countFormat_, num));
}

// setPlayer doesn't reset this state, so a place that gets another guild stays grey until
// setLift(true).
void GuildWar_GvG_Icon::setLift(bool lift) {
    part("pic_head").setGrey(!lift);
    part("leitai_lose").setVisible(!lift);
}

GuildWar_GvG_IconBig::GuildWar_GvG_IconBig(ViewBaseLogic& owner, Node& node, int dataIdx)
    : node_(&node), _dataIdx(dataIdx), nameY_(node.child("Text_1").getPosition().y) {
    owner.onClick(part("pic_person"), [position = dataIdx] { postEvent(event::GuildWarTapItem{position}); });
}

Node& GuildWar_GvG_IconBig::part(std::string_view name) {
    return node_->child(name);
}

void GuildWar_GvG_IconBig::setNull(int nullFlag) {
    _nullFlag = nullFlag;
    node_->child<Sprite>("pic_win").setPicture(emptyPicture(nullFlag));
    part("pic_win").setVisible(true);
    part("bg_person").setVisible(false);
    part("pic_person").setVisible(false);
    part("leitai_1q").setVisible(nullFlag == kChampionPlace);
    node_->child<Label>("Text_1").setString("");
}

void GuildWar_GvG_IconBig::setPlayer(const pb::GuildBattleData* data) {
    _data = data ? std::optional(*data) : std::nullopt;
    // The flag from the last setNull, or 4 at first, rules the empty picture here and the frame
    // and name height below, so a new flag has to be set before the guild.
    if (!holdsGuild(data)) return setNull(_nullFlag);
    part("pic_win").setVisible(false);
    part("bg_person").setVisible(true);
    part("leitai_1q").setVisible(_nullFlag == kChampionPlace);
    part("pic_person").setVisible(true);
    node_->child<Sprite>("pic_person").setPicture(IconInfo::getGuildMedal(badgeOf(*data)));
    Label& name = node_->child<Label>("Text_1");
    showName(name, *data);
    // Starts from the saved layout height and not from the label's present one, so repeated calls
    // don't shift the name: flag 4 takes the height of leitai_1q, other flags return to nameY_.
    const float y = _nullFlag == kGroupWinnerPlace ? part("leitai_1q").getPosition().y : nameY_;
    name.setPosition({name.getPosition().x, y});
}

// A null result becomes an empty message and an empty guild id becomes "0", the same value
// UpdateInfo uses for a missing winner.
GuildWar_GvG_Result::GuildWar_GvG_Result(const pb::GuildBattleResultData* result, std::string guildA,
                                         std::string guildB)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_progressLayer", SECOND_LYAER),
      result_(result ? *result : pb::GuildBattleResultData()),
      guildA_(guildA.empty() ? "0" : std::move(guildA)),
      guildB_(guildB.empty() ? "0" : std::move(guildB)) {}

void GuildWar_GvG_Result::onOpen() {
    closeOnClick("Button_close");
    UpdateInfo();
}

void GuildWar_GvG_Result::UpdateInfo() {
    const std::string winner = result_.has_winner() ? result_.winner() : "0";
    showSide(1, winner, winner == guildA_);
    // With A = 12, B = 34 and winner 34, side 1 shows 34 with the defender's stars and side 2
    // shows 12 with the attacker's.
    if (winner == guildA_) {
        showSide(2, guildB_, false);
    } else {
        showSide(2, guildA_, true);
    }
}

void GuildWar_GvG_Result::showSide(int side, const std::string& guildId, bool isGuildA) {
    const pb::GuildBattleData* found = GuildWarData::get().getPlayoffGuildData(guildId);
    const pb::GuildBattleData guild = found ? *found : pb::GuildBattleData();
    const auto label = [this, side](std::string_view base) -> Label& {
        // Side 2 gives Text_name_2 but Text_star_2_1: only the name label lacks the ending _1.
        return text(fmt::format("{}_{}{}", base, side, base == "Text_name" ? "" : "_1"));
    };
    image(fmt::format("Sprite_ag_{}", side)).setPicture(IconInfo::getGuildMedal(badgeOf(guild)));
    Label& name = label("Text_name");
    // A side whose record the playoff data lacks is an empty record named "-"; so is side 2 without a name.
    const std::string guildName = !found || (side == 2 && !guild.has_guildname()) ? "-" : guild.guildname();
    // Each label's own text is its format and is overwritten here, so a second call for the same
    // side would find no placeholders. UpdateInfo therefore runs once, from onOpen.
    name.setString(formatLang(name.getString(), guild.region(), guildName));
    // The stars of a side follow its place in the pairing.
    const int stars = isGuildA ? result_.atkstar() : result_.defstar();
    Label& starLabel = label("Text_star");
    starLabel.setString(formatLang(starLabel.getString(), stars));
    Label& score = label("Text_points");
    score.setString(formatLang(score.getString(), guild.score()));
    // A guild without a level is treated as level 1; the level's template supplies the number
    // shown after the applicants.
    const GuildTemplate& level = GuildTemplate::nearest(guild.has_guildlevel() ? guild.guildlevel() : 1);
    Label& members = label("Text_num");
    members.setString(formatLang(members.getString(), guild.applycount(), level.count));
}

}  // namespace zorvy
