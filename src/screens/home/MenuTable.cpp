/*
 * Builds the rows that tie menu names and jump targets to a least level and a destination. Small
 * factories turn the different ways of opening a screen (a fixed route, a route made from the
 * request, a model's own entry call, an event to the activity hub) into the same pair: a test that
 * the screen exists and a function that takes the request. Building the table opens nothing.
 * Choices that hang on the player's state, such as guild membership or the battle line, are made
 * when a destination runs, while the levels are worked out once, as the table is built.
 */
#include "screens/home/MenuTable.h"

#include "core/EventSystem.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/ActivityType.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/ContendData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/LittleViewManage.h"
#include "model/modes/PveData.h"
#include "routes/ActivityRoutes.h"
#include "routes/ArenaRoutes.h"
#include "routes/BagRoutes.h"
#include "routes/CampWarRoutes.h"
#include "routes/CampaignRoutes.h"
#include "routes/CaptainRoutes.h"
#include "routes/CatalogueRoutes.h"
#include "routes/CrewRoutes.h"
#include "routes/DailyRoutes.h"
#include "routes/ExpeditionRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/GuildRoutes.h"
#include "routes/HelperRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "routes/SocialRoutes.h"
#include "routes/WelfareRoutes.h"
#include "tables/WorldBossTables.h"

namespace zorvy {
namespace {

using Request = event::MenuOpt_OpenView;
using View = MenuView;
using Jump = MenuJump;

// Level for rows that set no gate of their own. Rows that go through the activity hub carry it
// too, because the hub decides for itself who may enter.
constexpr int kAlways = 1;
// The value of a player request's mode that makes playerCard set the card's last field.
constexpr int kOtherServerMode = 4;
/// Pages of the currency shop.
constexpr int kArenaShop = 1;
constexpr int kReputationShop = 3;

// For a route that is fully known when the table is built. The request is ignored, so each press
// opens the same page with the same arguments.
template <class Route>
MenuDestination to(Route route = {}) {
    // canOpen is stored as a function pointer and not called here, so the question is put when the
    // row is used. The route is captured by value because the argument is gone once this returns.
    return {canOpen<Route>, [route](const Request&) { open(route); }};
}

/// For a route whose arguments come with the request.
template <class Route>
MenuDestination to(Route (*fromRequest)(const Request&)) {
    // A function name such as welfare fits both overloads of to, and this one wins as the more
    // specialised. Route is thus deduced from the function's return type, and canOpen asks about
    // that screen, not about a function pointer type.
    return {canOpen<Route>, [fromRequest](const Request& request) { open(fromRequest(request)); }};
}

/// For a mode that its model opens, since it has to ask the server first.
template <class Route>
MenuDestination through(void (*enter)()) {
    // Nothing about enter tells which screen it leads to, so Route has to be named by the caller
    // and serves only the existence test. As enter is a plain function pointer, a lambda passed
    // here must not capture anything.
    return {canOpen<Route>, [enter](const Request&) { enter(); }};
}

/// A mode that the activity hub opens, with its own gates and toasts.
template <class Route, int kType>
MenuDestination throughHub() {
    // The type is a template argument, so the lambda needs no capture. Two rows may share a Route
    // and still differ here: both camp war rows test CampWarEntrance but post their own activity
    // type.
    return {canOpen<Route>, [](const Request&) { postEvent(event::LimitActivity_OpenView{kType}); }};
}

/// The hub for a member, and for anyone else the way into a guild.
MenuDestination toGuild(route::Guild hub) {
    // Membership is read at the press, so joining or leaving a guild takes effect without
    // rebuilding the table. Either flag is enough to open the hub. Without both, the requested tab
    // or donate page is dropped and the page for players without a guild opens.
    return {canOpen<route::Guild>, [hub](const Request&) {
                if (GuildInfo::get()._hasGuild || GuildInfo::get()._admitted) return open(hub);
                open(route::Guild_NoGuild{});
            }};
}

/// One of a ship's pages, on the first ship of the battle line.
template <class Route>
MenuDestination toShipPage() {
    // The line is fetched anew at each press and kept in a local, so the iterator stays valid
    // until the page is opened. Entries that fail isPresentId are passed over: if the first fails
    // and the second passes, the second ship's page opens. A line with no ship at all leads to the
    // team page, since a ship page needs an id.
    return through<Route>([] {
        const std::vector<std::string> line = BattleTankListData::get().GetData();
        const auto first = std::ranges::find_if(line, isPresentId);
        first == line.end() ? open(route::Team{}) : open(Route{.sid = *first});
    });
}

// Chooses between two routes, which to() cannot express, so its row is written out by hand with
// the test for Shop. A type of 3 opens the currency shop at its reputation page; a type of 0 opens
// the agents' page of the ordinary shop.
void openShop(const Request& request) {
    request.type > 0 ? open(route::CurrencyShop{request.type}) : open(route::Shop{route::Shop::Page::Agents});
}

route::TankShowOne shipKind(const Request& request) {
    return {.id = request.id, .isBook = request.isBook};
}

// The kind is a template argument so that each kind yields a separate plain function, the form
// that to() takes. The popup shows a count of one, whatever the request holds.
template <RewardKind kKind>
route::ItemDetail itemDetail(const Request& request) {
    return {.reward = {kKind, request.id, 1}};
}

/// From a reward or a pack, a commander's first row with nothing to act on, unless the request says otherwise.
route::CaptainDetail captainKind(const Request& request) {
    // Zero or less counts as not given, and the two fields fall back separately: an openType of 0
    // with a showBottomType of 2 gives 3 and 2.
    return {.captainId = request.id,
            .openType = request.openType > 0 ? request.openType : 3,
            .showBottomType = request.showBottomType > 0 ? request.showBottomType : 4,
            .quick = request.bQuick};
}

route::Welfare welfare(const Request& request) {
    return {request.id};
}

route::RewardMore manyRewards(const Request& request) {
    const event::RewardMoreRequest* shown = request.rewards;
    // Both the request's reward part and its list are pointers that may be null; either one
    // missing gives a default popup instead of a dereference.
    if (!shown || !shown->list) return {};
    route::RewardMore popup{*shown->list, route::RewardMore::Mode{shown->mode}, {.cbL = shown->cbL, .cbR = shown->cbR}};
    // Replaced only by a text that is not empty, so that a request without one keeps the route's
    // own default.
    if (!shown->strL.empty()) popup.again.strL = shown->strL;
    return popup;
}

route::PlayerCard playerCard(const Request& request) {
    const event::PlayerOptRequest* player = request.player;
    // A request that carries no player gives a default card.
    if (!player) return {};
    return {player->uid, player->name, player->head, player->level, player->power, player->mode == kOtherServerMode};
}

}  // namespace

// Functions such as getMinLevel and the world boss lookup are called while the rows are built, and
// their results are stored as plain numbers. Whatever they read must therefore be loaded before
// this call, and a later change shows only in a newly built table.
std::vector<MenuEntry> makeMenuTable() {
    using Campaign = route::Campaign;
    using DailyEvents = route::DailyEvents;
    using Shop = route::Shop;
    using Tech = route::Tech;
    // Names in one row share level and destination, so a target that needs another page or gate
    // gets its own row: the catalogue opens from level 1 for openType 1 and 2, but waits for the
    // captain level for 3. Rows are copied from the braces into the vector, so whatever a
    // destination captures must be copyable.
    return {
        {{View::pve, Jump::CampaignNor}, kAlways, to<Campaign>()},
        {{Jump::CampaignNorList, Jump::NormalStars}, kAlways, to(Campaign{Campaign::Page::NormalList})},
        {{Jump::CampaignAdv, Jump::SpecialStars}, PveData::HardStageLimitLevel, to(Campaign{Campaign::Page::Elite})},
        {{View::dailyEvents}, 12, to<DailyEvents>()},
        {{Jump::Contend1}, 12, to(DailyEvents{DailyEvents::Kind::Gold})},
        {{Jump::Contend2}, LittleViewManage::kTechOpenLevel, to(DailyEvents{DailyEvents::Kind::Tech})},
        {{View::guard, Jump::Contend3}, 25, to<route::Guard>()},
        {{View::expedition}, ExpeditionData::getMinLevel(), to<route::Expedition>()},
        {{View::guild}, kAlways, toGuild({})},
        {{Jump::GuildCost}, kAlways, toGuild({.donate = true})},
        {{Jump::GuildShop}, kAlways, toGuild({.tab = 3})},
        {{View::guildWar, Jump::GuildWar}, kAlways, through<route::GuildWar>([] { GuildWarData::get().openView(); })},
        {{Jump::Campwar}, kAlways, throughHub<route::CampWarEntrance, ActivityType::TYPE_Campwar>()},
        {{Jump::GlobalCampwar}, kAlways, throughHub<route::CampWarEntrance, ActivityType::TYPE_GlobalCampwar>()},
        {{View::contend}, ContendData::_OPEN_PVP, to<route::Contend>()},
        {{Jump::Tournamnt}, 30, to<route::Tournament>()},
        {{Jump::WorldBoss}, WorldBossTemplate::nearest(1).minlevel, to<route::WorldBoss>()},
        {{Jump::Fight2}, GrabTreasureManager::LIMIT_LEVEL, through<route::GrabMain>(GrabTreasureManager::OpenMainView)},
        {{Jump::Fight11}, ArenaManage::kOpenLevel, through<route::Arena>([] { ArenaManage::get().openView(); })},
        {{Jump::MineData}, MineManager::openLevel, through<route::Mine>([] { MineData::get().openIsland(); })},
        {{Jump::Contend4}, kAlways, throughHub<route::Answer, ActivityType::TYPE_ANSWER>()},
        {{Jump::GlobalArena}, kAlways, throughHub<route::GlobalArenaMain, ActivityType::TYPE_GlobalArena>()},
        {{Jump::GlobalAreneShop}, kAlways, to(route::GlobalArenaMain{.shop = true})},

        {{View::team, Jump::TankTeam}, kAlways, to<route::Team>()},
        {{Jump::TankUpgrade1}, kAlways, toShipPage<route::TankUpgrade>()},
        {{Jump::TankRemould1}, kAlways, toShipPage<route::TankRemould>()},
        {{Jump::TankSkill1}, kAlways, toShipPage<route::TankSkill>()},
        {{Jump::TankTrain1}, TankInfo::nTankTrainLevel, toShipPage<route::TankTrain>()},
        {{View::tank, Jump::Tank}, kAlways, to<route::TankList>()},
        {{View::parts, Jump::Part}, kAlways, to<route::Parts>()},
        {{View::crew}, CrewData::OPENLEVELLIMIT, to<route::Crew>()},
        {{Jump::Illustrate}, kAlways, to(route::Catalogue{.openType = 1})},
        {{Jump::MedalIllustrate}, kAlways, to(route::Catalogue{.openType = 2})},
        {{Jump::CaptainIllustrate}, CaptainData::CAPTAIN_OPEN_LEVEL, to(route::Catalogue{.openType = 3})},
        {{Jump::PartBreak}, kAlways, to<route::PartsViewBreakEquipCommon>()},
        {{Jump::Medal, Jump::TankMedal}, MedalManager::OPEN_MEDAL_LEVEL, to<route::MedalBag>()},
        {{Jump::MedalFight}, MedalManager::OPEN_MEDAL_LEVEL, to<route::MedalExplore>()},
        {{Jump::MedalSale}, MedalManager::OPEN_MEDAL_LEVEL, to<route::MedalDecompose>()},
        {{View::tech, Jump::TechLevel}, 14, to<Tech>()},
        {{Jump::Solider}, TalentData::getArmyCreditOpenLv(), to(Tech{Tech::Tab::Exploits})},
        {{Jump::Talent}, TalentData::getTalentOpenLv(), to(Tech{Tech::Tab::Talent})},

        {{View::bag}, kAlways, to<route::Bag>()},
        {{Jump::ShopNor}, kAlways, to<Shop>()},
        {{View::shopNew, Jump::ShopSPY}, kAlways, {canOpen<Shop>, openShop}},
        {{Jump::Fight12}, ArenaManage::kOpenLevel, to(route::CurrencyShop{kArenaShop})},
        {{Jump::changeShop3}, kAlways, to(route::CurrencyShop{kReputationShop})},
        {{View::pay, Jump::ChargeView}, kAlways, to<route::Recharge>()},
        {{View::vip, Jump::Vip}, kAlways, to<route::Vip>()},
        {{View::OilSupply, Jump::OilSupply}, kAlways, to<route::OilSupply>()},
        {{View::GoldSupply, Jump::GoldSupply}, 9, to<route::GoldSupply>()},
        {{View::welfare, Jump::GetOil}, kAlways, to(welfare)},
        {{View::missions}, 16, to<route::Missions>()},
        {{View::awardCenter}, kAlways, to<route::AwardCenter>()},

        {{View::mail}, kAlways, to<route::Mail>()},
        {{View::chat}, kAlways, to<route::Chat>()},
        {{View::friends, Jump::FriendRob}, 20, to<route::Friends>()},
        {{View::rank}, 10, to<route::RankView>()},
        {{View::profile, Jump::Military}, kAlways, to<route::Profile>()},
        {{View::helper, Jump::AddRecource}, kAlways, to<route::AddResource>()},

        {{View::captain, Jump::Captain}, CaptainData::CAPTAIN_OPEN_LEVEL, to<route::Captain>()},
        {{Jump::CaptainShop}, CaptainData::CAPTAIN_OPEN_LEVEL, to(Shop{Shop::Page::Captains})},

        {{View::tank_showOne}, kAlways, to(shipKind)},
        {{View::captain_showOne}, kAlways, to(captainKind)},
        {{View::parts_showOne}, kAlways, to(itemDetail<RewardKind::Part>)},
        {{View::item_showOne}, kAlways, to(itemDetail<RewardKind::Item>)},
        {{View::RewardMore}, kAlways, to(manyRewards)},
        {{View::playerOpt}, kAlways, to(playerCard)},
    };
}

}  // namespace zorvy
