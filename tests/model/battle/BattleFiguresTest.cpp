/*
 * Checks figures derived from a finished battle: the damage credited to the ships, the damage put
 * on show, and the title under which a battle is shared. Records and start messages are built from
 * protobuf text and handed straight to the functions under test, so no server or clock is
 * involved. The ships come from the real ship table, looked up by quality.
 */
#include <google/protobuf/text_format.h>

#include "model/battle/BattleResultManager.h"
#include "model/battle/DamageStatistics.h"
#include "model/fleet/IllustratedData.h"
#include "tables/ShipTables.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using BattleFiguresTest = RunTest;

// Text that does not parse fails the test but does not stop it, and the message comes back with
// whatever was read. ASSERT_TRUE cannot be used in a function that returns a value.
template <class Message>
Message parse(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

/// Quality 0 asks for a special ship.
int shipOfQuality(int quality) {
    for (const TankDataTemplate& row : TankDataTemplate::all()) {
        // A special ship matches only quality 0, whatever quality its row states, so it is not
        // handed out as an ordinary ship. If nothing matches, the result is id 0.
        if (IllustratedData::isSpecialTank(row.modelId) ? quality == 0 : row.quality == quality) return row.id;
    }
    return 0;
}

TEST_F(BattleFiguresTest, AFinishingBlowCountsWhatTheTargetHadLeft) {
    const auto record = parse<pb::BattleInfo>(R"(roundlist {
        actionlist { tankid: "a" targetlist { id: "x" maxhp: 1000 hp: 0 damage: 1200 } }
        actionlist { tankid: "b" targetlist { id: "y" maxhp: 1000 hp: 400 damage: 600 } }
        actionlist { tankid: "c" targetlist { id: "y" maxhp: 1000 hp: 400 } }
        actionlist { tankid: "d" targetlist { id: "y" maxhp: 1000 hp: 0 damage: 900 } } })");
    // The blow of 1200 on x counts only the 1000 it had. Ship d strikes y for 900 when b has left
    // it 400, so 400 count. Ship c did no damage and still has its entry.
    EXPECT_EQ(damageDealt(record), (DamageList{{"a", 1000}, {"b", 600}, {"c", 0}, {"d", 400}}));
}

TEST_F(BattleFiguresTest, TheShownDamageFavoursTheBestShips) {
    struct Ship {
        int quality;
        int dealt;
        int shown;
    };
    // On the first side qualities 4 and 5 give up 10 each and the special ship gains 17, so the
    // total is not kept. On the second, quality 4 gives up 10 while 5 and 6 gain 4 each. The third
    // has nothing above quality 4 and stays as dealt.
    const std::vector<std::vector<Ship>> sides{{{0, 500, 517}, {4, 100, 90}, {5, 200, 190}},
                                               {{4, 100, 90}, {5, 200, 204}, {6, 300, 304}},
                                               {{4, 100, 100}, {3, 50, 50}}};
    for (const std::vector<Ship>& side : sides) {
        pb::DseBattleStart start;
        pb::BattleInfo record;
        DamageList expected;
        for (const Ship& ship : side) {
            // The id ties the ship in the start message, where its quality is found, to its blow
            // in the record. The target is left with 1 hp, so no blow is cut down as a finishing
            // one.
            const std::string id = fmt::format("s{}", ship.quality);
            *start.mutable_defplayer()->add_tanklist() =
                parse<pb::BattleTank>(fmt::format("id: '{}' tankid: {}", id, shipOfQuality(ship.quality)));
            *record.add_roundlist()->add_actionlist() = parse<pb::BattleAction>(
                fmt::format("tankid: '{}' targetlist {{ maxhp: 9999 hp: 1 damage: {} }}", id, ship.dealt));
            expected[id] = ship.shown;
        }
        EXPECT_EQ(damageShown(record, start), expected);
    }
}

TEST_F(BattleFiguresTest, AShareTitleNamesOnlyARealDefender) {
    // In type 4 a name is enough for a defender, while in type 8 the uid counts too: 1234 is not
    // taken for a player, 12345 is. Type 6 picks its label by targetID, and an unknown type falls
    // back to a general word.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {4, "defplayer { name: '乙' }", "甲 VS 乙(竞技场)"},
        {4, "", "甲的战斗(竞技场)"},
        {8, "defplayer { name: '乙' uid: '1234' }", "甲的战斗(复仇)"},
        {8, "defplayer { name: '乙' uid: '12345' }", "甲 VS 乙(复仇)"},
        {6, "targetID: '3'", "甲的战斗(国家宝藏)"},
        {6, "targetID: '4'", "甲的战斗(突袭补给线)"},
        {999, "", "甲的战斗(战斗)"},
    };
    for (const auto& [type, fields, title] : cases) {
        const auto start = parse<pb::DseBattleStart>("atkplayer { name: '甲' } " + fields);
        EXPECT_EQ(BattleResultManager::getPlayerNameByBattleType(type, start), title);
    }
}

}  // namespace
}  // namespace zorvy
