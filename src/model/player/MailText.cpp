#include "model/player/MailText.h"

#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Time.h"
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

constexpr int kMedalPiece = 2;

void nameRobbedPiece(MessageParams& p) {
    const int id = p.number(2);
    if (p.number(3) == kMedalPiece) {
        const MedalpiecesTemplate& piece = MedalpiecesTemplate::findOrBlank(id);
        p.set(2, piece.name, PropertyKey::getHexColor(MedalDataTemplate::findOrBlank(piece.medal_id).quality));
    } else {
        const PartspiecesTemplate& piece = PartspiecesTemplate::findOrBlank(id);
        p.set(2, piece.name, PropertyKey::getHexColor(PartsTemplate::findOrBlank(piece.part_id).quality));
    }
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

/// Turns the parameters that are ids or codes into words.
void convert(int mailid, MessageParams& p) {
    switch (mailid) {
        case MailId::PieceRobbed: return nameRobbedPiece(p);
        case MailId::GuildDissolved:
        case MailId::GuildExpelled: return p.set(1, monthAndDay(p.number(1)));
        case MailId::MineHeld:
        case MailId::MineHeldByAssistant:
        case MailId::MineRobbed:
        case MailId::MineAssistantBeaten: return nameMineAttacker(p);
        case MailId::ArmsRace: return p.set(1, contestName(p.number(1)));
        case MailId::Welcome: return p.set(1, editionGreeting());
        case MailId::GuildBossOpened: return p.set(2, guildBossName(p.number(2)));
        case MailId::VipService: return p.set(1, getLang("mail_VIP_supportQQ"));
        case MailId::ParadeReward:
        case MailId::ParadeMissed: return p.set(1, paradeName(p.number(1)));
    }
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
    convert(mail.mailid(), p);
    return {formatLang(row.title, p.text(1)), p.fill(row.content)};
}

}  // namespace zorvy
