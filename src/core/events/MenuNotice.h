#pragma once

namespace zorvy {

/// The red dots of the main menu.
enum class MenuNotice {
    bag,
    shop,
    captain,
    supply,
    tankfactory,
    parts,
    crew,
    guild,
    guild_review,
    mail,
    tech,
    military,
    team,
    dailymission,
    chat,
    mine,
};

}  // namespace zorvy
