/*
 * Holds a copy of the server's award list for the screens to read. Each list message replaces the
 * whole copy and is then announced by an event. The reply to a collect request leaves the list
 * alone and only shows its result.
 */
#include "model/player/AwardCenterData.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/PlayerEvents.h"
#include "model/player/Lookup.h"
#include "routes/BagRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

/// The kind of award whose first parameter is a date, in days since 1970.
constexpr int kDatedAward = 47;
constexpr int kHarbourFull = 2;

void spellDate(pb::AwardData& award) {
    const auto days = award.param().empty() ? std::nullopt : toNumber(award.param(0));
    if (!days) return;
    // A day count of 100 becomes 8,640,000 seconds. The widening to 64 bits comes first, since a
    // large count would overflow an int when multiplied.
    const std::int64_t time = std::int64_t{saturate(*days)} * kSecondsPerDay;
    award.set_param(0, Time::formatSec(time, Time::DateForm::MonthDay));
}

}  // namespace

void AwardCenterData::init() {
    registerNetListener(&AwardCenterData::onDseAwardCenter);
    registerNetListener(&AwardCenterData::onDseGetAward);
}

void AwardCenterData::reqInitData() {
    sendRequest(pb::DceAwardCenter{});
}

const pb::AwardData* AwardCenterData::GetItemDataByID(std::string_view id) const {
    const auto found = std::ranges::find(awards_, id, &pb::AwardData::id);
    return found == awards_.end() ? nullptr : &*found;
}

void AwardCenterData::onDseAwardCenter(const pb::DseAwardCenter& centre) {
    awards_.assign(centre.awardlist().begin(), centre.awardlist().end());
    for (pb::AwardData& award : awards_) {
        // Rewritten before the event goes out, so that listeners already find the text in place of
        // the number.
        if (award.awardid() == kDatedAward) spellDate(award);
    }
    postEvent(event::AwardCenter_UpdateMainView{});
}

void AwardCenterData::onDseGetAward(const pb::DseGetAward& reply) {
    const std::string_view key =
        nthName(reply.res(), {"没有该项奖励", "坦克数量已达上限", "配件数量达到上限", "勋章数量已达上限"});
    if (!key.empty()) showTips(getLang(key));
    // Code 2 is the second text above, the full ship count; besides the tip it opens the sale.
    if (reply.res() == kHarbourFull) open(route::TankOneKeySale{});
}

}  // namespace zorvy
