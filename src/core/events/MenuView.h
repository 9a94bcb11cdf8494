/*
 * Names the features as enumerators without explicit values, so each number follows from its
 * place, and inserting one in the middle renumbers those after it.
 */
#pragma once

namespace zorvy {

/// The features that event::MenuOpt_OpenView opens by name.
enum class MenuView {
    OilSupply,
    GoldSupply,
    pay,
    tank,
    parts,
    tech,
    guild,
    pve,
    guildWar,
    shopNew,
    tank_showOne,
    captain_showOne,
    parts_showOne,
    item_showOne,
    RewardMore,
    playerOpt,
    team,
    bag,
    mail,
    friends,
    chat,
    awardCenter,
    missions,
    welfare,
    contend,
    dailyEvents,
    guard,
    expedition,
    rank,
    helper,
    profile,
    vip,
    captain,
    crew,
};

}  // namespace zorvy
