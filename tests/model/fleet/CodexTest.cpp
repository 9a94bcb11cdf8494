/*
 * Drives the collection book through illustration messages from the fake server and reads lists,
 * counts and bonus sums back from the shared IllustratedData. The fixture initialises that model
 * before a test body runs, so a pushed message is visible in the next call. Announcements arrive
 * either as events, gathered in `heard`, or as toasts that appear once the clock is moved on.
 */
#include "core/BattleStatus.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/CollectionBonus.h"
#include "model/fleet/IllustratedData.h"
#include "protocol/catalogue.pb.h"
#include "tables/AttributeIds.h"
#include "tables/MedalTables.h"
#include "tables/SkillTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

class CodexTest : public FleetTest {
protected:
    // The base fixture and the member initialisers run before this body, so the fleet models are
    // initialised and `codex` is already bound.
    CodexTest() { codex.init(); }

    IllustratedData& codex = IllustratedData::get();
};

TEST_F(CodexTest, ListsEachKindOnceAndLeavesTheHiddenOnesOutForGood) {
    const auto kinds = codex.GetTankDataList();
    EXPECT_EQ(std::ranges::count(kinds, 10100, &CatalogueEntry::id), 1);
    EXPECT_EQ(std::ranges::count(kinds, 40300, &CatalogueEntry::id), 0);
    // Looking at both ends is enough to show that the two qualities are in the list and that
    // orange comes before blue.
    const auto picked = codex.GetTankDataList({Quality::Orange, Quality::Blue});
    EXPECT_EQ(picked.front().quality, Quality::Orange);
    EXPECT_EQ(picked.back().quality, Quality::Blue);
    EXPECT_EQ(codex.GetTankMaxNum(Quality::Red) + codex.GetMedalMaxNum(Quality::White), 0);
    EXPECT_EQ(std::ranges::count(codex.GetCaptainDataList(), 50100, &CatalogueEntry::id), 1);

    // The book is made once, before anything is collected: a kind that the tables hide stays out of it even once
    // collected, and one that the server hides later stays in it.
    const int kindsBefore = codex.GetTankMaxNum();
    // The two fields number ships differently: `tanklist` holds the kind, 403 for template 40300,
    // while `specialtank` holds a whole template id.
    server.push<pb::DseIllustration>("tanklist: 403 specialtank: 10200");
    EXPECT_TRUE(codex.isShowTank(40300));
    EXPECT_FALSE(codex.isShowTank(10200));
    EXPECT_EQ(std::ranges::count(codex.GetTankDataList(), 40300, &CatalogueEntry::id), 0);
    EXPECT_EQ(std::ranges::count(codex.GetTankDataList(), 10200, &CatalogueEntry::id), 1);
    EXPECT_EQ(codex.GetTankMaxNum(), kindsBefore);
    EXPECT_EQ(codex.GetTankUnLockNum(), 1) << "every collected kind counts";
}

TEST_F(CodexTest, EachEntryCountsOnceAndCommandersStayOutOfTheFightBonus) {
    const int blankMedal = MedalDataTemplate::firstWhere(&MedalDataTemplate::collectBuffId, 0)->id;
    // Just one entry of each of the first two lists is known. 10200 is a template id where the
    // short number 102 belongs, 999 matches no kind, and the lowest int would overflow if it were
    // multiplied by 100.
    const std::string collection =
        fmt::format("tanklist: [101, 10200, 999, -2147483648] captainlist: [50100, 7] medallist: [{}, 7]", blankMedal);
    server.push<pb::DseIllustration>(collection);
    // The same collection comes twice, so a count or sum that was added to instead of rebuilt
    // would show 2 and 1000 below.
    server.push<pb::DseIllustration>(collection);

    EXPECT_EQ((std::vector{codex.GetTankUnLockNum(), codex.GetTankUnLockNum(Quality::Orange),
                           codex.GetCaptianUnLockNum(), codex.GetMedalUnLockNum()}),
              (std::vector{1, 1, 1, 0}));
    EXPECT_EQ(codex.GetCaptainBuffData(), (BonusSums{{BUFF_MAXHPADD, 500}}));
    const FightBonuses bonuses = codex.GetFightAddBuff();
    // This 500 is the ship's. The captain gives 500 on the same attribute, so 1000 here would mean
    // that captains had been added too.
    EXPECT_EQ(bonuses.fixed.at(BUFF_MAXHPADD), 500);
    EXPECT_TRUE(bonuses.fixed.contains(BUFF_HITADD) && bonuses.percent.contains(BUFF_DMGSUB));
    // Attributes that nothing collected raises still have their entry; the two maps hold 39 keys
    // between them.
    EXPECT_EQ(bonuses.fixed.size() + bonuses.percent.size(), 39u);
}

TEST_F(CodexTest, ARedEntryIsCountedAsOrangeButSummedAsRed) {
    Catalogue catalogue;
    // One call feeds two tallies under different keys: the number goes to orange, the bonus of row
    // 1 stays with red.
    catalogue.count(Quality::Red, BuffDataTemplate::find(1));
    EXPECT_EQ(catalogue.collectedCount(Quality::Orange), 1);
    EXPECT_EQ(catalogue.bonuses(Quality::Red), (BonusSums{{BUFF_FIREATKPER, 200}}));
}

TEST_F(CodexTest, ANewKindIsAnnouncedLaterOrLeftToTheBattle) {
    // The handler reads the count while the event is raised, so the texts also prove that the
    // count is updated before listeners hear of it.
    on<event::IllustratedTankUpdate>([this] { heard.push_back(std::to_string(codex.GetTankUnLockNum())); });
    on<event::TankidToBuffTips>([this](const auto& event) { heard.push_back(std::to_string(event.tankId)); });
    server.push<pb::DseAddIllustration>("tankid: 101");
    // From here on a new kind goes out as an event with its template id, ahead of the update; no
    // second toast joins the first.
    BattleStatus::get().isBattle = true;
    server.push<pb::DseAddIllustration>("tankid: 102");
    EXPECT_EQ(heard, (Texts{"1", "10200", "2"}));

    EXPECT_TRUE(prompts.toasts.empty());
    advance(2.1);
    ASSERT_EQ(prompts.toasts.size(), 1u);
    EXPECT_TRUE(prompts.lastToast().starts_with("激活百科-希佩尔") && prompts.lastToast().ends_with(":+500"));
}

// A percentage is kept in hundredths of a per cent and shown rounded down; a plain amount as it stands.
TEST_F(CodexTest, ABonusReadsAsAPlainAmountOrAWholePercentage) {
    // The attribute decides the form, not the ending of its name: BUFF_HITADD reads as a
    // percentage, and 50 / 100 rounds down to 0.
    const struct {
        int type, value;
        std::string_view shown;
    } cases[] = {{BUFF_FIREATKPER, 250, "2%"}, {BUFF_FIREATKADD, 250, "250"}, {BUFF_HITADD, 50, "0%"}};
    for (const auto& [type, value, shown] : cases) {
        BuffDataTemplate bonus;
        bonus.buffType = type;
        bonus.buffValue = value;
        EXPECT_EQ(CollectionBonus::valueText(bonus), shown) << type;
    }
}

TEST_F(CodexTest, OnlyTheFirstOpeningAsksTheServer) {
    record<event::IllustratedView_OpenView>("ready");
    codex.reqInitData();
    EXPECT_TRUE(heard.empty());
    // No reply has been pushed in between: having asked once is enough for this call to raise the
    // event and send nothing.
    codex.reqInitData();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(server.sent<pb::DceIllustration>().size(), 1u);
}

}  // namespace
}  // namespace zorvy
