// What the medal screens show of one medal.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/medal.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The experience of the medal's current level, and what the next one takes; 0 at the top or for experience medals.
struct MedalProgress {
    std::int64_t gathered = 0;
    std::int64_t needed = 0;
};

MedalProgress progressOf(const pb::MedalData& medal);
/// The level that the medal reaches with that much more experience.
int levelAfter(const pb::MedalData& medal, std::int64_t gained);
/// What a medal gives to the one that absorbs it.
std::int64_t experienceOf(const pb::MedalData& medal);
/// "攻击 +7.5%", or the experience of an experience medal.
std::string bonusText(const pb::MedalData& medal, int level);

/// Fills a cell of `medal/MedalCell`.
void showMedalCell(ViewBaseLogic& cell, const pb::MedalData& medal, bool picked);
/// Fills the icon, name, level, bar and bonus of a medal's panel.
void showMedalPanel(ViewBaseLogic& screen, const pb::MedalData& medal);

}  // namespace zorvy
