/*
 * Checks how the codes in a broadcast become the words and colours of a sentence.
 * parserNorParams() turns the raw parameters into texts and colours for the sentence of the same
 * id, and getCampwarRec() builds the coloured pieces of a camp war record. Names of ships,
 * captains and crew are read from the tables, so these expectations follow the data, while the
 * other words are fixed here.
 */
#include "model/player/BroadcastInfo.h"

#include "core/Utils.h"
#include "protocol/broadcast.pb.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MessageTables.h"
#include "tables/ShipTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using BroadcastInfoTest = ModelTest;

// The texts are joined with commas, so an empty text shows as two commas in a row or as one at the
// end.
std::string converted(int id, std::string_view params) {
    return fmt::format("{}", fmt::join(BroadcastInfo::parserNorParams(id, split(params)).texts, ","));
}

TEST_F(BroadcastInfoTest, IdsAndCodesBecomeWords) {
    const std::string ship = TankDataTemplate::find(10100)->name;
    const std::string captain = CaptainDataTemplate::find(50100)->name;
    const std::string crew = CrewDataTemplate::find(5101)->name;
    // The id decides what a number means. The last digit of 10103 is a level: ship 10100 with
    // "+3". In a reward the kind, id and count come together, so 1, 1043, 2 gives two oil barrels,
    // and a count of 1 is not written. A zone of 0 gets no prefix, and an id without a conversion,
    // such as 95, keeps its parameters.
    const std::tuple<int, const char*, std::string> cases[] = {
        {1, "甲,4,10100", "甲,王牌特工," + ship},
        {5, "甲,10103,77777777", "甲," + ship + "+3,77777777"},
        {3, "甲,5,1,1043,2", "甲,特级宝箱,小原油桶*2"},
        {8, "甲,4,0,500", "甲,500钻石"},
        {8, "甲,3,0,1", "甲,-"},
        {21, "10,甲,1,3,0,900", "10,甲,豪华,900,金币,900"},
        {51, "敌,甲,乙", "敌,甲、乙"},
        {55, "甲,50100,99", "甲," + captain + ",[少校],99,"},
        {60, "甲,5,50100", "甲,," + captain},
        {63, "甲,250,1,1001,1", "甲,2.5,科技图纸"},
        {76, "1,甲,0,乙,3,丙,102", "[1区]甲,乙,[3区]丙,90级以上,3,丙,102"},
        {79, "x,y,z,甲,1,4,0,9", "甲,周年鸣炮,9钻石"},
        {83, "甲,78,1,4,0,9,1", "甲,战舰大阅兵,1,9钻石"},
        {83, "甲,78,1,4,0,9", "甲,78,1,9钻石"},
        {86, "甲,5,30,5101,1", "甲,特级征召令,穿甲炮手," + crew},
        {86, "甲,5,1,1001,1", "甲,,,"},
        {9, "31,1001,1,5,0,1", "马六甲,征服巡逻部队,正义,-5,-0,1"},
        {13, "2001,2,41,1", "荣耀巡逻部队,荣耀,泰国湾,荣耀"},
        {40, "31,7,乙,3,5,12", "中途岛,[7区],乙,铁血,-5,+12"},
        {44, "7,甲,2,46", "[7区],甲,荣耀,夏威夷,荣耀"},
        {95, "甲,1", "甲,1"},
    };
    for (const auto& [id, params, expected] : cases) EXPECT_EQ(converted(id, params), expected) << id;
}

// The first list is too short for most sentences; the second has numbers beyond 32 bits, an empty
// text and a "%s" as a value. A result may be empty only where the table's sentence is empty too.
TEST_F(BroadcastInfoTest, EveryIdSurvivesMissingAndAbsurdParameters) {
    for (int id = -1; id <= 101; ++id) {
        for (const char* params : {"甲", "-2147483648,1e99,%s,,99999999999999,30,-1,x"}) {
            const BroadcastInfo::Params values = BroadcastInfo::parserNorParams(id, split(params));
            const std::string& sentence = BroadcastTemplate::findOrBlank(id).content;
            EXPECT_EQ(values.fill(sentence).empty(), sentence.empty()) << id;
        }
    }
}

TEST_F(BroadcastInfoTest, EverySentenceHasAColourForEachPlace) {
    for (const BroadcastTemplate& row : BroadcastTemplate::all()) {
        // Removing a "%s" shortens the text by two bytes, so half the difference is the number of
        // places.
        const std::size_t places = (row.content.size() - replaceAll(row.content, "%s", "").size()) / 2;
        EXPECT_GE(row.color.size(), places) << row.id;
    }
}

TEST_F(BroadcastInfoTest, TheRecordHasItsOwnCampColours) {
    pb::DseBroadcast broadcast;
    broadcast.set_id(10);
    for (const char* param : {"乙", "3", "31", "4", "0"}) broadcast.add_param(param);
    EXPECT_EQ(BroadcastInfo::parserNorParams(broadcast).color.at(1), "#FF0000");

    const TextPieces line = BroadcastInfo::getCampwarRec(broadcast);
    EXPECT_EQ(plainText(line), "[防守]乙（铁血）在马六甲攻击了您，作战单位-4。");
    // The camp's name must be a piece of its own, without the brackets, since the search compares
    // whole pieces and its result is used without a check for the end.
    EXPECT_EQ(std::ranges::find(line, "铁血", &TextPiece::str)->color, Color::rgb(0xE02E3B));
}

TEST_F(BroadcastInfoTest, ARecordLineLeavesOutTheBracketsOfACampWithoutAName) {
    // A patrol's camp, or one that the server left out.
    pb::DseBroadcast attack;
    attack.set_id(12);
    // Camp 4 has no name here, so the patrol stands without brackets, while camp 1 of the other
    // side keeps them.
    for (const char* param : {"1003", "4", "31", "甲", "1", "3", "1", "0"}) attack.add_param(param);
    EXPECT_EQ(plainText(BroadcastInfo::getCampwarRec(attack)), "[其他]征服巡逻部队在马六甲终结了甲（正义）的3连胜！");
    pb::DseBroadcast cross;
    cross.set_id(40);
    for (const char* param : {"31", "2", "乙", "", "4", "500"}) cross.add_param(param);
    const std::string line = plainText(BroadcastInfo::getCampwarRec(cross));
    EXPECT_EQ(line.find("（）"), std::string::npos) << line;
}

}  // namespace
}  // namespace zorvy
