#include "model/player/MailText.h"

#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "model/player/BroadcastInfo.h"
#include "model/player/Lookup.h"
#include "model/player/MailData.h"
#include "model/player/MessageParams.h"
#include "model/player/PropertyKey.h"
#include "model/text/SensitiveWordManager.h"
#include "tables/ChannelTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"

namespace zorvy {
namespace {

constexpr int kPartPiece = 1;
constexpr int kMedalPiece = 2;

/// The second parameter is the piece and the third its kind, a part's piece where it is left out. False for a piece
/// that cannot be named: such a notice has no text.
bool nameRobbedPiece(MessageParams& p) {
    if (!toNumber(p.text(2))) return false;
    const int id = p.number(2);
    const int kind = toNumber(p.text(3)) ? p.number(3) : kPartPiece;
    if (kind == kMedalPiece) {
        const MedalpiecesTemplate* piece = MedalpiecesTemplate::find(id);
        if (!piece) return false;
        p.set(2, piece->name, PropertyKey::getHexColor(MedalDataTemplate::findOrBlank(piece->medal_id).quality));
        return true;
    }
    if (kind != kPartPiece) return false;
    const PartspiecesTemplate* piece = PartspiecesTemplate::find(id);
    if (!piece) return false;
    p.set(2, piece->name, PropertyKey::getHexColor(PartsTemplate::findOrBlank(piece->part_id).quality));
    return true;
}

/// The attacker's zone comes second, and is shown before the name. The gold lost, if any, takes its place.
void nameMineAttacker(MessageParams& p) {
    const std::string zone = p.text(2);
    p.texts = {(zone.empty() ? "" : BroadcastInfo::zoneTag(zone)) + p.text(1), p.text(3)};
}

std::string monthAndDay(int time) {
    const Date date = Time::getDeviceDate(time);
    return fmt::format("{}{}{}{}", date.month, getLang("月"), date.day, getLang("日"));
}

std::string contestName(int contest) {
    const std::string_view key = nthName(contest, {"战斗力比拼", "普通战役星比拼", "竞技场比拼"});
    return key.empty() ? "" : getLang(key);
}

std::string editionGreeting() {
    const ChannelIDTemplate* edition = getChannelInfo(Platform::get().CHANNEL.value_or(Platform::kEditionChannel));
    return edition ? edition->text(ChannelIDTemplate::Parm::Greeting) : "";
}

/// Turns the parameters that are ids or codes into words. False for a mail whose parameters give it no text.
bool convert(int mailid, MessageParams& p) {
    switch (mailid) {
        case MailId::PieceRobbed: return nameRobbedPiece(p);
        case MailId::GuildDissolved:
        case MailId::GuildExpelled: p.set(1, monthAndDay(p.number(1))); return true;
        case MailId::MineHeld:
        case MailId::MineHeldByAssistant:
        case MailId::MineRobbed:
        case MailId::MineAssistantBeaten: nameMineAttacker(p); return true;
        case MailId::ArmsRace: p.set(1, contestName(p.number(1))); return true;
        case MailId::Welcome: p.set(1, editionGreeting()); return true;
        case MailId::GuildBossOpened:
            // Without the boss there is nothing to tell.
            if (!p.has(2)) return false;
            p.set(2, guildBossName(p.number(2)));
            return true;
        case MailId::VipService: p.set(1, getLang("mail_VIP_supportQQ")); return true;
        case MailId::ParadeReward:
        case MailId::ParadeMissed:
            // Without the place the activity is not named either.
            if (!p.has(2)) return false;
            p.set(1, paradeName(p.number(1)));
            return true;
    }
    return true;
}

}  // namespace

MailText describeMail(const pb::MailData& mail) {
    const MailDataTemplate& row = MailDataTemplate::findOrBlank(mail.mailid());
    MessageParams p{{mail.paramlist().begin(), mail.paramlist().end()}, row.color};

    if (mail.mailid() == MailId::Operator) return {p.text(1), {{p.text(2), palette::white}}};
    if (mail.mailid() == MailId::PlayerMessage) {
        return {getLang("玩家") + p.text(1) + row.title,
                {{SensitiveWordManager::correctWords(p.text(3)), palette::white}}};
    }
    if (!convert(mail.mailid(), p)) return {formatLang(row.title, ""), {}};
    return {formatLang(row.title, p.text(1)), p.fill(row.content)};
}

}  // namespace zorvy
