// What the real game costs: its frames, its screens, its start and its memory. Each runs once, and reports counters.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "core/EventSystem.h"
#include "core/Prompts.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/art/PictureCatalogue.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/battle/BattleLogic.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "net/NetMessageSystem.h"
#include "protocol/FrameCodec.h"
#include "protocol/ProtocolMgr.h"
#include "protocol/battle.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/robbery.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/CampaignRoutes.h"
#include "routes/CaptainRoutes.h"
#include "routes/CatalogueRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "screens/campwar/GlobalCampwarRankViews.h"
#include "screens/crew/CrewSpecialRebuildViewLogic.h"
#include "screens/guild/GuildBossScreens.h"
#include "screens/guild/GuildBuilding.h"
#include "screens/guild/GuildManagement.h"
#include "screens/hunt/GrabPlunderViewLogic.h"
#include "screens/peak/GTAwardHelper.h"
#include "screens/peak/PalaceHallHelper.h"
#include "tables/AllTables.h"
#include "tools/bench/Game.h"
#include "tools/drive/Finger.h"
#include "tools/sandbox/Sandbox.h"
#include "ui/screen/PicturesAhead.h"

#define GAME_BENCHMARK(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)

namespace zorvy::bench {
namespace {

constexpr double kMegabyte = 1024 * 1024;

/// The goal is for a frame's own work: what rasterising a picture for its first draw costs is left out, and given
/// as a whole; `longest_ms` is the longest frame with everything, repacks and first draws included.
void reportFrames(benchmark::State& state, Game& game, const std::function<bool(std::size_t frames)>& goesOn) {
    std::vector<double> times;
    std::vector<double> withRasterising;
    std::size_t mostCalls = 0;
    for ([[maybe_unused]] const auto once : state) {
        while (goesOn(times.size())) {
            withRasterising.push_back(game.frame());
            times.push_back(withRasterising.back() - game.lastRasterising());
            mostCalls = std::max(mostCalls, game.drawCalls());
        }
    }
    state.counters["median_ms"] = percentile(times, .5);
    state.counters["p99_ms"] = percentile(times, .99);
    state.counters["p99WithRasterising_ms"] = percentile(withRasterising, .99);
    state.counters["longest_ms"] = percentile(withRasterising, 1);
    state.counters["drawCalls"] = static_cast<double>(mostCalls);
}

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

// It comes first, since memory that other benchmarks have freed would be used again: its file is linked before the
// others'. The sandbox is counted too.
void peakMemory(benchmark::State& state) {
    Game game;
    const auto draw = [&game] { benchmark::DoNotOptimize(game.rig().camera().capture()); };
    draw();
    const double bare = statusMegabytes("VmRSS:");
    for ([[maybe_unused]] const auto once : state) {
        game.play("login");
        draw();
        for (game.startBattle(); Game::isFighting(); game.rig().pass(1)) draw();
    }
    state.counters["aboveBareWindow_MB"] = statusMegabytes("VmHWM:") - bare;
}
GAME_BENCHMARK(peakMemory);

void homeFrames(benchmark::State& state) {
    Game game;
    game.play("login");
    game.frame();
    reportFrames(state, game, [](std::size_t frames) { return frames < 30 * Game::kFramesPerSecond; });
}
GAME_BENCHMARK(homeFrames);

// The second battle is measured, when the first has had the pictures rasterised.
void battleFrames(benchmark::State& state) {
    Game game;
    game.play("login");
    for (game.startBattle(); Game::isFighting();) game.frame();
    game.leaveBattle();
    game.startBattle();
    game.frame();
    reportFrames(state, game, [](std::size_t) { return Game::isFighting(); });
}
GAME_BENCHMARK(battleFrames);

/// Frames of the line-up, a screen full of buttons, texts and pictures, for 10 s, with a toast standing on it the whole
/// time or none: each toast looks at what lies beneath it as a frame ends.
void lineUpFrames(benchmark::State& state, bool toasts) {
    Game game;
    game.play("login");
    game.play("tap btn_team\nwait TeamViewLogic\nsleep 1");
    game.frame();
    reportFrames(state, game, [toasts](std::size_t frames) {
        if (toasts && frames % Game::kFramesPerSecond == 0) showTips(fmt::format("生命值 +{}", 206 + frames));
        return frames < 10 * Game::kFramesPerSecond;
    });
}
BENCHMARK_CAPTURE(lineUpFrames, withToasts, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lineUpFrames, withoutToasts, false)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Frames on a map that the sandbox keeps moving: 20 s once the first second has drawn its pictures.
void mapFrames(benchmark::State& state, std::string_view reachMap) {
    Game game;
    game.play("login");
    game.play(reachMap);
    game.play("sleep 1");
    game.frame();
    reportFrames(state, game, [](std::size_t frames) { return frames < 20 * Game::kFramesPerSecond; });
}
// A round of the guild war, once the guild has registered and a day has passed.
BENCHMARK_CAPTURE(
    mapFrames, guildWarMap,
    "tap btn_guildwar\nwait GuildWarViewLogic\ntap Button_join\ntap btn_right\nwait GuildWar_ChooseMember\n"
    "tap CheckBox_1\ntap Button_25\ntap btn_right\nwait GuildWarViewLogic\nsandbox skip 86400\n"
    "find-way-home\ntap btn_guildwar\nwait GuildWarViewLogic\ntap Button_enter\nwait GuildWar_PlayerBattle")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The camp war, switched on for the whole day: its ports, the camps' fleets moving and attacking.
BENCHMARK_CAPTURE(
    mapFrames, campWarMap,
    "sandbox set DseFuncSwitch { funcswitch { id: 1 enable: true group: 22 start_time: 0 end_time: "
    "2000000000 day: \"0|1|2|3|4|5|6\" channel: \"-1\" region: \"-1\" plat: \"-1\" para: \"0|0|23|59\" } }\n"
    "restart\nlogin\ntap btn_campwar\nwait CampwarViewLogic")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

struct Opening {
    /// By the wall clock, since other threads help with the rasterising, less the sandbox's serving of the screen's
    /// requests in this thread, which a remote server does on its own machine: its serving by the wall clock too, since
    /// on a busy machine the waits for a core while it serves are many times its processor time.
    double longestFrame = 0;
    /// This thread's processor time, less the sandbox's, which load on the machine barely changes.
    double longestOwnWork = 0;
};

/// The longest frame from the request to the end of the entrance.
Opening openScreen(Game& game, const std::function<void()>& ask) {
    const Clock wall;
    Opening opening;
    for (int frame = 0; frame < Game::kFramesPerSecond; ++frame) {
        game.rig().waitForPace();
        const double start = wall.monotonic();
        const double serving = sandbox::Sandbox::visitingTime();
        const double servingWall = sandbox::Sandbox::visitingWallTime();
        // The request may open the screen at once, before the frame: its work is counted with the frame's.
        const double asking = processorMilliseconds();
        if (frame == 0) ask();
        const double asked = processorMilliseconds() - asking;
        const double processor = asked + game.frame();
        const double served = 1e3 * (sandbox::Sandbox::visitingTime() - serving);
        const double servedWall = 1e3 * (sandbox::Sandbox::visitingWallTime() - servingWall);
        const double length =
            1e3 * (std::chrono::duration<double>(game.lastFrameEnd().time_since_epoch()).count() - start);
        opening.longestFrame = std::max(opening.longestFrame, length - servedWall);
        opening.longestOwnWork = std::max(opening.longestOwnWork, processor - served);
    }
    postEvent(event::MenuOpt_ClearVO{});
    for (int frame = 0; frame < Game::kFramesPerSecond; ++frame) game.frame();
    return opening;
}

/// `first` on a new installation, played at a device's pace from its launch, so that what it draws ahead from the
/// moment the server list shows (the common art, then the pictures of the screens that the player can reach) is as
/// far along as it would be there; `warm` the second time in the run. `aheadLeft` is 1 when pictures were still being
/// drawn ahead as the screen first opened. `commonOnly_ms` is the first opening in another such game that draws only
/// the common art ahead, as the start asks, and does not follow the player. `setUp` logs each game in.
void openingAfter(benchmark::State& state, const std::function<void()>& ask, const std::function<void(Game&)>& setUp) {
    for ([[maybe_unused]] const auto once : state) {
        {
            Game game(Game::kFramesPerSecond, {}, true);
            PicturesAhead::get().setFollowing(false);
            setUp(game);
            game.frame();
            state.counters["commonOnly_ms"] = openScreen(game, ask).longestFrame;
        }
        Game game(Game::kFramesPerSecond, {}, true);
        setUp(game);
        game.frame();
        state.counters["aheadLeft"] = PictureCatalogue::get().isDrawingAhead() ? 1 : 0;
        const Opening first = openScreen(game, ask);
        const Opening warm = openScreen(game, ask);
        state.counters["first_ms"] = first.longestFrame;
        state.counters["firstOwnWork_ms"] = first.longestOwnWork;
        state.counters["warm_ms"] = warm.longestFrame;
        state.counters["warmOwnWork_ms"] = warm.longestOwnWork;
    }
}

/// The same, with `before` played before the login.
void opening(benchmark::State& state, const std::function<void()>& ask, std::string_view before = {}) {
    openingAfter(state, ask, [before](Game& game) { game.play(std::string(before) + "login"); });
}

void menuOpening(benchmark::State& state, MenuView view) {
    opening(state, [view] { postEvent(event::MenuOpt_OpenView{view}); });
}
#define OPENING_BENCHMARK(view) \
    BENCHMARK_CAPTURE(menuOpening, view, MenuView::view)->Iterations(1)->Unit(benchmark::kMillisecond)
OPENING_BENCHMARK(pve);
OPENING_BENCHMARK(expedition);
OPENING_BENCHMARK(contend);
OPENING_BENCHMARK(dailyEvents);
OPENING_BENCHMARK(team);
OPENING_BENCHMARK(tank);
OPENING_BENCHMARK(parts);
OPENING_BENCHMARK(crew);
OPENING_BENCHMARK(tech);
OPENING_BENCHMARK(bag);
OPENING_BENCHMARK(shopNew);
OPENING_BENCHMARK(pay);
OPENING_BENCHMARK(welfare);
OPENING_BENCHMARK(missions);
OPENING_BENCHMARK(mail);
OPENING_BENCHMARK(friends);
OPENING_BENCHMARK(rank);
OPENING_BENCHMARK(profile);
OPENING_BENCHMARK(captain);
OPENING_BENCHMARK(guild);
OPENING_BENCHMARK(vip);
OPENING_BENCHMARK(guard);
OPENING_BENCHMARK(awardCenter);
OPENING_BENCHMARK(helper);

/// The guild's entry for a player without a guild: the camp's guilds to apply to, and the founding.
void noGuildOpening(benchmark::State& state) {
    opening(
        state, [] { postEvent(event::MenuOpt_OpenView{MenuView::guild}); },
        "sandbox set DseUserData { guildid: \"0\" }\n");
}
GAME_BENCHMARK(noGuildOpening);

/// The guild's screens that only its hub opens: the sciences, the applicants for a leader, and the boss's.
template <class Screen>
void guildScreenOpening(benchmark::State& state) {
    opening(
        state, [] { zorvy::openScreen<Screen>(); }, "sandbox set DseGuildData { pos: 0 }\n");
}
BENCHMARK_TEMPLATE(guildScreenOpening, Guild_Tech)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(guildScreenOpening, Guild_ReviewJoin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(guildScreenOpening, GuildBossChooseViewLogic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(guildScreenOpening, GuildBossAttackViewLogic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(guildScreenOpening, GuildBossAwardViewLogic)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The peak tournament's pages that only its hub opens: the reward preview and the hall of fame.
template <class Screen>
void peakPageOpening(benchmark::State& state) {
    opening(state, [] { zorvy::openScreen<Screen>(); });
}
BENCHMARK_TEMPLATE(peakPageOpening, GTAwardHelper)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(peakPageOpening, PalaceHallHelper)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A screen that no menu entry names, opened by its route.
template <class Route>
void routeOpening(benchmark::State& state, Route route) {
    opening(state, [route] { open(route); });
}
#define ROUTE_BENCHMARK(name, ...) \
    BENCHMARK_CAPTURE(routeOpening, name, route::name{__VA_ARGS__})->Iterations(1)->Unit(benchmark::kMillisecond)
ROUTE_BENCHMARK(Catalogue);
ROUTE_BENCHMARK(CampaignWorld);
ROUTE_BENCHMARK(CaptainRecruit);
// The veteran's first commander, with his ship, his bonuses and his pieces.
ROUTE_BENCHMARK(CaptainDetail, .captainId = 50100);

ROUTE_BENCHMARK(CaptainOverview);
ROUTE_BENCHMARK(GrabPlunderUsePanel);

/// The world war's whole ranking and its rewards of a level group, with a full first page of players.
pb::DseRankList worldWarRanking() {
    pb::DseRankList ranking;
    ranking.set_type(14);
    ranking.set_globalid(106);
    ranking.set_rank(7);
    ranking.set_score(420);
    for (int place = 1; place <= 10; ++place) {
        pb::RankPlayer& row = *ranking.mutable_data()->add_list();
        row.set_uid(fmt::format("20000{:02}", place));
        row.set_name(fmt::format("舰长{}", place));
        row.set_rank(place);
        row.set_score(1000 - place * 10);
        row.set_level(85);
        row.set_region(place);
        row.set_head(11);
    }
    return ranking;
}
void worldWarRankDetailOpening(benchmark::State& state) {
    opening(state, [] { ::zorvy::openScreen<GlobalCampwarRankDetailViewLogic>(worldWarRanking()); });
}
GAME_BENCHMARK(worldWarRankDetailOpening);
void worldWarRewardsOpening(benchmark::State& state) {
    opening(state, [] { ::zorvy::openScreen<GlobalCampwarRewardViewLogic>(106, worldWarRanking()); });
}
GAME_BENCHMARK(worldWarRewardsOpening);

/// The treasure hunt, through the piece lists that it asks for as it opens.
void huntOpening(benchmark::State& state) {
    opening(state, [] { GrabTreasureManager::OpenMainView(); });
}
GAME_BENCHMARK(huntOpening);

/// Whom the veteran may rob for the missing piece of his best weapon. The sandbox draws other targets at each request,
/// whose names and heads are then drawn for the first time: the same five computer opponents come each time here, so
/// that the second opening is a warm one.
void robberyTargetsOpening(benchmark::State& state) {
    opening(state, [] {
        ::zorvy::openScreen<GrabPlunderViewLogic>();
        GrabTreasureManager::get()._pieceID = 250201;
        pb::DseRobberyList targets;
        for (const char* uid : {"95", "96", "97", "98", "99"}) {
            pb::RankPlayer& target = *targets.mutable_npclist()->add_list();
            target.set_uid(uid);
            target.set_level(80);
        }
        NetMessageSystem::get().simulateDispatchMessage(targets);
    });
}
GAME_BENCHMARK(robberyTargetsOpening);

/// The commanders for the first ship of the battle line.
void captainChangeOpening(benchmark::State& state) {
    opening(state, [] { open(route::CaptainChange{BattleTankListData::get().GetTankIDByPos(0)}); });
}
BENCHMARK(captainChangeOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

/// An activity's page, which the activity hub opens.
void activityOpening(benchmark::State& state, int type) {
    opening(state, [type] { postEvent(event::LimitActivity_OpenView{type}); });
}
#define ACTIVITY_BENCHMARK(name, type) \
    BENCHMARK_CAPTURE(activityOpening, name, type)->Iterations(1)->Unit(benchmark::kMillisecond)
ACTIVITY_BENCHMARK(limitTank, 4);
ACTIVITY_BENCHMARK(wolfCave, 20);
ACTIVITY_BENCHMARK(armorArsenal, 21);
ACTIVITY_BENCHMARK(limitCaptain, 38);
ACTIVITY_BENCHMARK(trumpCaptain, 42);
ACTIVITY_BENCHMARK(thinksgb, 57);
ACTIVITY_BENCHMARK(globalArena, 306);
ACTIVITY_BENCHMARK(peakTournament, 308);
ACTIVITY_BENCHMARK(superDouble, 11);
ACTIVITY_BENCHMARK(wishingTree, 28);
ACTIVITY_BENCHMARK(treasureExchange, 29);
ACTIVITY_BENCHMARK(paradeTank, 48);
ACTIVITY_BENCHMARK(openFire, 51);
ACTIVITY_BENCHMARK(luckyCat, 10);
ACTIVITY_BENCHMARK(luckyWheel, 12);
ACTIVITY_BENCHMARK(knockout, 301);
ACTIVITY_BENCHMARK(worldBoss, 304);
ACTIVITY_BENCHMARK(sevenFestival, 17);
ACTIVITY_BENCHMARK(limitedShop, 32);
ACTIVITY_BENCHMARK(shopSale, 43);
ACTIVITY_BENCHMARK(spyDrop, 54);

/// The recharge activities' pages, switched on first; the streak runs for a player who joined this morning.
void rechargeOpening(benchmark::State& state, int type) {
    opening(
        state, [type] { postEvent(event::LimitActivity_OpenView{type}); },
        fmt::format("sandbox set DseUserData {{ regtime: 1510707600 }}\nsandbox activity {} on 7 3\n", type));
}
BENCHMARK_CAPTURE(rechargeOpening, chargeForGifts, 40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechargeOpening, dailyRecharge, 59)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechargeOpening, rechargeStreak, 101)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechargeOpening, crazyDiscount, 39)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The recruit privilege of a player who joined this morning, with its week to run.
void recruitOpening(benchmark::State& state) {
    opening(
        state, [] { postEvent(event::LimitActivity_OpenView{104}); },
        "sandbox set DseUserData { regtime: 1510707600 }\nsandbox set DseActivityData { newuserSpecial: 7 }\n");
}
BENCHMARK(recruitOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The reward list of a draw, which its page opens over itself.
void drawRewardsOpening(benchmark::State& state, int type, int param) {
    opening(state, [type, param] { postEvent(event::Show_LimitActivity_RewardView{type, param}); });
}
BENCHMARK_CAPTURE(drawRewardsOpening, limitTankRewards, 1, 10100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawRewardsOpening, slotMachineRewards, 2, 0)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A page of a new server's first week: the clock moves on to 10 January 2018 at 10:00, the second day of a server
/// that opened at midnight the day before and of a player who joined at noon that day.
void newServerOpening(benchmark::State& state, int type) {
    opening(
        state, [type] { postEvent(event::LimitActivity_OpenView{type}); },
        "sandbox skip 4838400\nsandbox set DseUserData { regtime: 1515470400 serverstarttime: 1515427200 }\n");
}
BENCHMARK_CAPTURE(newServerOpening, fightRank, 103)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(newServerOpening, sevenDay, 105)->Iterations(1)->Unit(benchmark::kMillisecond);
OPENING_BENCHMARK(guildWar);
ACTIVITY_BENCHMARK(campWar, 302);
ACTIVITY_BENCHMARK(worldWar, 303);

ROUTE_BENCHMARK(MedalBag);
ROUTE_BENCHMARK(MedalExplore);
ROUTE_BENCHMARK(MedalDecompose);
/// The detail of the newest medal.
void medalInfoOpening(benchmark::State& state) {
    opening(state, [] {
        const auto& medals = MedalData::get().getAllList();
        open(route::MedalInfo{medals.empty() ? std::string() : medals.front().id()});
    });
}
BENCHMARK(medalInfoOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
ROUTE_BENCHMARK(Tech, route::Tech::Tab::Workshop);
ROUTE_BENCHMARK(Mine);
ROUTE_BENCHMARK(AgentSelect, 3);

/// A screen that shows nothing of its own until the sandbox is set up for it: a script after each login switches an
/// activity on or moves the clock to the hours of the event, then the screen is opened as in `opening`.
void stagedOpening(benchmark::State& state, std::string_view setup, const std::function<void()>& ask) {
    openingAfter(state, ask, [setup](Game& game) {
        game.play("login");
        game.play(setup);
    });
}

/// The specialities of a crew of the crew list with all three slots open, and the rebuild of its second slot with
/// the slot's pool, with the list to step through.
template <class Screen>
void crewSpecialOpening(benchmark::State& state) {
    const auto ask = [] {
        CrewScreenData data{.where = CrewFromType::crew, .sourceList = make<CrewSource>(), .specialIndex = 2};
        for (const CrewItem& item : CrewData::get().getCrewListForCrewView()) {
            data.sourceList->entries.push_back(entryOf(item));
            if (item.crew->id() == "bench") data.index = static_cast<int>(data.sourceList->entries.size());
        }
        data.sourceList->entries.push_back(guideEntry());
        openScreen<Screen>(data);
    };
    stagedOpening(state,
                  "push DseCrewAdd { crewlist { id: \"bench\" crewid: 3101 level: 60 militarylevel: 7 "
                  "specialid1: 13101 specialvalue1: 100 specialid2: 13205 specialvalue2: 50 specialid3: 13204 "
                  "specialvalue3: 100 } }",
                  ask);
}
BENCHMARK_TEMPLATE(crewSpecialOpening, CrewSpecialRebuildViewLogic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(crewSpecialOpening, CrewSpecialRebuildBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

void stagedActivityOpening(benchmark::State& state, int type, const char* setup) {
    stagedOpening(state, setup, [type] { postEvent(event::LimitActivity_OpenView{type}); });
}
void stagedRouteOpening(benchmark::State& state, const char* setup) {
    stagedOpening(state, setup, [] { open(route::Escort{}); });
}
// The quiz, the daily orange captains and the campaign double switched on; the boss up, the clock moved from the
// bench's 10:00 to 21:02; the escort open to the level.
BENCHMARK_CAPTURE(stagedActivityOpening, quiz, 300, "sandbox activity 300 on 7\nsleep 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stagedActivityOpening, worldBossUp, 304, "sandbox skip 39720\nsleep 3")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stagedActivityOpening, dailyOrangeCaptains, 45, "sandbox activity 45 on 7\nsleep 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stagedActivityOpening, campaignDouble, 35, "sandbox activity 35 on 7\nsleep 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stagedRouteOpening, escort, "sandbox level 45\nsleep 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A frame lasts its sixtieth of a second, or as long as its work.
void launchToServerList(benchmark::State& state) {
    for ([[maybe_unused]] const auto once : state) {
        Game game;
        double total = 0;
        while (!drive::findTappable("btn_start_game")) {
            total += std::max(game.frame(), 1e3 / Game::kFramesPerSecond);
            if (Node* confirm = drive::findTappable("btn_ok")) tapAt(game.rig(), *drive::tapPointOf(*confirm));
        }
        state.counters["launch_ms"] = total;
    }
}
GAME_BENCHMARK(launchToServerList);

void loadAllTables(benchmark::State& state) {
    for ([[maybe_unused]] const auto pass : state) {
        const Run run;
        for (const TableEntry& table : allTables()) table.load();
    }
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

void receiveBattleRecord(benchmark::State& state) {
    constexpr int kRepeats = 500;
    std::string body;
    {
        Game game;
        game.play("login");
        game.startBattle();
        pb::DseBattleInfo record;
        for (int copy = 0; copy < 8; ++copy) record.mutable_info()->MergeFrom(BattleLogic::get()._battleInfo);
        body = record.SerializeAsString();
    }
    const Run run;
    const Subscription listening = NetMessageSystem::get().listen<pb::DseBattleInfo>([] {});
    const std::string wire = *encodeServerFrame(pb::ID_DseBattleInfo, body);
    ServerFrameReader reader;
    double bare = 0;
    double whole = 0;
    for ([[maybe_unused]] const auto once : state) {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            const double start = processorMilliseconds();
            pb::DseBattleInfo().ParseFromString(body);
            const double middle = processorMilliseconds();
            {
                reader.feed(wire);
                const std::optional<Frame> frame = reader.next();
                const auto message = ProtocolMgr::newMessage(frame->type);
                message->ParseFromString(frame->body);
                NetMessageSystem::get().simulateDispatchMessage(static_cast<const pb::DseBattleInfo&>(*message));
            }
            bare += middle - start;
            whole += processorMilliseconds() - middle;
        }
    }
    state.counters["bytes"] = static_cast<double>(body.size());
    state.counters["timesBareParse"] = whole / bare;
}
GAME_BENCHMARK(receiveBattleRecord);

void memoryAfterManyBattles(benchmark::State& state) {
    Game game(10);
    const auto playRounds = [&game](int restarts) {
        for (int round = 0; round < restarts; ++round) {
            game.play("login");
            for (int battle = 0; battle < 5; ++battle) {
                game.startBattle();
                game.frame();
                game.leaveBattle();
            }
            game.play("restart");
        }
        game.play("login");
        game.frame();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd - game.rig().log().capacity()) / kMegabyte;
    };
    for ([[maybe_unused]] const auto once : state) {
        state.counters["after10_MB"] = playRounds(2);
        state.counters["after100_MB"] = playRounds(18);
    }
}
GAME_BENCHMARK(memoryAfterManyBattles);

}  // namespace
}  // namespace zorvy::bench
