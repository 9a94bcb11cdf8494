/*
 * Copies a server record into the profile, one guarded assignment per field, so the same message
 * can serve as a full record or as a small update. Values are taken as sent: nothing is clamped,
 * compared or announced here, and that is left to the code that owns the profile. A new field
 * needs its own line in merge() besides its member, or it keeps its default.
 */
#include "model/player/PlayerProfile.h"

#include "protocol/player.pb.h"

namespace zorvy {

// The test is for presence, not for the value, so a zero, a false or an empty string that was sent
// does overwrite. With 500 gold, a record carrying gold 0 leaves 0, and one without gold leaves
// 500.
void PlayerProfile::merge(const pb::DseUserData& record) {
    if (record.has_name()) name = record.name();
    // Arrives ready-made, such as 23 for camp 2 and portrait 3; it isn't worked out from `camp`.
    if (record.has_head()) head = record.head();
    if (record.has_camp()) camp = record.camp();
    if (record.has_level()) level = record.level();
    if (record.has_exp()) exp = record.exp();
    if (record.has_viplevel()) viplevel = record.viplevel();
    if (record.has_gold()) gold = record.gold();
    if (record.has_cash()) cash = record.cash();
    if (record.has_totalbuy()) totalbuy = record.totalbuy();
    if (record.has_regtime()) regtime = record.regtime();
    if (record.has_serverstarttime()) serverstarttime = record.serverstarttime();
    if (record.has_genericparts()) genericparts = record.genericparts();
    if (record.has_advgenericparts()) advgenericparts = record.advgenericparts();
    if (record.has_technology()) technology = record.technology();
    if (record.has_oil()) oil = record.oil();
    if (record.has_oilrecovertime()) oilrecovertime = record.oilrecovertime();
    if (record.has_dataday()) dataday = record.dataday();
    if (record.has_rob()) rob = record.rob();
    if (record.has_robrecovertime()) robrecovertime = record.robrecovertime();
    if (record.has_power()) power = record.power();
    if (record.has_unreadmail()) unreadmail = record.unreadmail();
    // May still be 0 at this point; PlayerData::followMilitaryRank() raises it to 1.
    if (record.has_militaryrank()) militaryrank = record.militaryrank();
    if (record.has_honour()) honour = record.honour();
    if (record.has_guide()) guide = record.guide();
    // The assignment fills the optional, so a server at UTC with zone 0 differs from one that
    // hasn't named its zone.
    if (record.has_zone()) zone = record.zone();
    if (record.has_createrole()) createrole = record.createrole();
    if (record.has_medalremouldpoint()) medalremouldpoint = record.medalremouldpoint();
    if (record.has_contestclose()) contestclose = record.contestclose();
    if (record.has_guildid()) guildid = record.guildid();
    if (record.has_reputation()) reputation = record.reputation();
    if (record.has_mineral()) mineral = record.mineral();
    if (record.has_firstwechatshare()) firstwechatshare = record.firstwechatshare();
    if (record.has_headframe()) headframe = record.headframe();
    if (record.has_arenafirst()) arenafirst = record.arenafirst();
    if (record.has_prestige()) prestige = record.prestige();
    if (record.has_recycleshoppoint()) recycleshoppoint = record.recycleshoppoint();
    if (record.has_expeditionmoney()) expeditionmoney = record.expeditionmoney();
    if (record.has_sergeantpoint()) sergeantpoint = record.sergeantpoint();
    if (record.has_badge()) badge = record.badge();
}

}  // namespace zorvy
