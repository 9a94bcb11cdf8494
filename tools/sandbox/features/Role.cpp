// Creating the role, and changing its name and portrait.

#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

constexpr int kCampCount = 3;
constexpr int kRecommendedCamp = 2;
constexpr int kPortraitsPerCamp = 4;
// Counted in bytes, as std::string::size does. A Chinese character takes three bytes in UTF-8, so
// 24 allows eight of them.
constexpr std::size_t kLongestName = 24;
constexpr int kRenameCost = 100;
constexpr int kPortraitCost = 300;

enum class Creation { Done, NameTaken, Invalid };
enum class Renaming { Done, EmptyName, NameTaken, ShortOfDiamonds };
enum class PortraitChange { Done, NoSuchPortrait, OtherCamp, ShortOfDiamonds };

// The player's present name counts as taken too, so renaming to the same name is refused before
// any diamonds are paid.
bool isTaken(const std::string& name) {
    return name == player().name() || std::ranges::count(cast(), name, &OtherPlayer::name) > 0;
}

bool isValidName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestName;
}

Creation createRole(const pb::DceCreateRole& request, pb::DseCreateRole&) {
    // A second attempt to create the role gets the same answer as a taken name.
    if (player().createrole() || isTaken(request.name())) return Creation::NameTaken;
    if (!isValidName(request.name()) || request.camp() < 1 || request.camp() > kCampCount) return Creation::Invalid;
    copyMatchingFields(request, player());
    // This flag is what makes createRole refuse from now on.
    player().set_createrole(true);
    return Creation::Done;
}

Renaming renameRole(const pb::DceRename& request, pb::DseRename&) {
    // EmptyName also answers a name that is too long.
    if (!isValidName(request.newname())) return Renaming::EmptyName;
    if (isTaken(request.newname())) return Renaming::NameTaken;
    // Payment is the last test, so a refused name costs nothing.
    if (!pay(diamonds(kRenameCost))) return Renaming::ShortOfDiamonds;
    player().set_name(request.newname());
    return Renaming::Done;
}

PortraitChange changePortrait(const pb::DceResetHead& request, pb::DseResetHead&) {
    // A portrait id is the camp times ten plus a number from 1 to 4. For 23 the remainder is
    // portrait 3 and the quotient camp 2, so a player of camp 1 is answered OtherCamp.
    const int portrait = request.newhead() % 10;
    if (portrait < 1 || portrait > kPortraitsPerCamp) return PortraitChange::NoSuchPortrait;
    if (request.newhead() / 10 != player().camp()) return PortraitChange::OtherCamp;
    if (!pay(diamonds(kPortraitCost))) return PortraitChange::ShortOfDiamonds;
    player().set_head(request.newhead());
    return PortraitChange::Done;
}

}  // namespace

void installRole() {
    handle([](const pb::DceRecommandCamp&, pb::DseRecommandCamp& reply) { reply.set_camp(kRecommendedCamp); });
    handle(createRole);
    handle(renameRole);
    handle(changePortrait);
    handle([](const pb::DceSetHeadFrame& request, pb::DseSetHeadFrame&) { player().set_headframe(request.type()); });
}

}  // namespace zorvy::sandbox
