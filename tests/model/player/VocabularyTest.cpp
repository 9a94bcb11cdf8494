/*
 * Checks the look-ups that turn reward kinds, ids, attributes and head codes into names, texts,
 * colours and picture files. Some tests walk whole tables and compare the results with the picture
 * catalogue, so a new row without a picture fails here; others pin single values, above all at the
 * edges of a range and for unknown codes. One test puts its own small tables in a temporary folder
 * to show how rows that are switched off are treated.
 */
#include <filesystem>
#include <fstream>

#include "base/Resources.h"
#include "engine/art/PictureCatalogue.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/LevelDataLogic.h"
#include "model/player/PropertyKey.h"
#include "model/player/VipData.h"
#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/ItemTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

using VocabularyTest = ModelTest;

void expectDrawable(const Reward& reward) {
    const DropInfo info = BagData::getDropInfo(reward);
    // Whole tables run through this one helper, so the trace puts the kind and id of the row into
    // a failure message.
    SCOPED_TRACE(fmt::format("kind {} id {}", static_cast<int>(reward.type), reward.id));
    EXPECT_NE(info.name, "-");
    EXPECT_NE(info.icon, IconInfo::kEmptyIcon);
    for (const std::string& picture : {info.icon, info.iconSmall, info.imgType, info.imgStyle}) {
        // An empty name means that the reward has no such picture; a name that is given must
        // exist.
        EXPECT_TRUE(picture.empty() || PictureCatalogue::get().exists(picture)) << picture;
    }
}

template <class Row>
void expectAllDrawable(RewardKind kind) {
    for (const Row& row : Row::all()) expectDrawable({kind, row.id, 1});
}

TEST_F(VocabularyTest, EveryRewardThatCanBeGivenHasANameAndAPicture) {
    for (int code = 1; code <= static_cast<int>(RewardKind::VipPoint); ++code) {
        // Kinds without a table need no id and are tried with 0. A kind with a table is skipped
        // here, so it is covered only by its own expectAllDrawable line below, and a new one needs
        // such a line.
        if (const auto kind = static_cast<RewardKind>(code); !tableOfRewardKind(kind)) expectDrawable({kind, 0, 1});
    }
    expectDrawable({RewardKind::GuildWarMerit, 0, 1});
    expectAllDrawable<ItemTemplate>(RewardKind::Item);
    expectAllDrawable<PartsTemplate>(RewardKind::Part);
    expectAllDrawable<PartspiecesTemplate>(RewardKind::PartPiece);
    expectAllDrawable<TankDataTemplate>(RewardKind::Tank);
    expectAllDrawable<TankPieceDataTemplate>(RewardKind::TankPiece);
    expectAllDrawable<MedalDataTemplate>(RewardKind::Medal);
    expectAllDrawable<MedalpiecesTemplate>(RewardKind::MedalPiece);
    expectAllDrawable<CaptainDataTemplate>(RewardKind::Captain);
    expectAllDrawable<CaptainPieceDataTemplate>(RewardKind::CaptainPiece);
    expectAllDrawable<CrewDataTemplate>(RewardKind::Crew);
    expectAllDrawable<CrewPiecesDataTemplate>(RewardKind::CrewPiece);
}

TEST_F(VocabularyTest, AnUnknownKindOrIdGivesTheStandIn) {
    for (int code = -1; code <= 40; ++code) {
        const Reward reward{static_cast<RewardKind>(code), -7, 3};
        // Codes 1 to 32 without a table are drawable whatever the id, so the bad id -7 proves
        // nothing about them.
        if (code >= 1 && code <= 32 && !tableOfRewardKind(reward.type)) continue;
        const DropInfo info = BagData::getDropInfo(reward);
        EXPECT_EQ(info, reward);
        // The name "-" and the empty icon are the pair that expectDrawable refuses.
        EXPECT_EQ(info.name + info.icon, "-icon_empty.png") << code;
        EXPECT_FALSE(PropertyKey::isShowFxDrop(reward)) << code;
    }
}

TEST_F(VocabularyTest, GiftsKeepTheDesignersOrder) {
    // Entries come in table order, each closed by two spaces, the last one included.
    EXPECT_EQ(BagData::getGiftDesc(1), "中级宝箱×5  中级钥匙×5  金币×800000  小原油桶×5  ");
    EXPECT_EQ(BagData::getGiftDesc(-1), "");
    EXPECT_TRUE(VipData::isShowBlingByItemID(VipData::getGiftDataByLv(3).at(0)->itemid));
    EXPECT_FALSE(VipData::isShowBlingByItemID(0));
}

TEST_F(VocabularyTest, ARowSwitchedOffBelongsToNoGiftAndDecidesNoSparkle) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "tables");
    // Gift 7 has its middle row switched off, and the single row of gift 8 is switched off too.
    std::ofstream(folder.path() / "tables/GiftDataTemplate.csv") << "index,id,type,item,count,remarks,use\n"
                                                                    "1,7,3,0,500,,1\n"
                                                                    "2,7,1,1010,5,,0\n"
                                                                    "3,7,1,1014,2,,1\n"
                                                                    "4,8,1,1010,1,,0\n";
    // Item 10300 has bling 1 in a row switched off, followed by bling 0 in a row switched on; item
    // 1010 appears only in a row switched off.
    std::ofstream(folder.path() / "tables/VipGiftBlingBlingTemplate.csv")
        << "id,vipLv,giftId,type,itemid,num,bling,remarks,use\n"
           "1,3,4,11,10300,1,1,,0\n"
           "2,3,4,11,10300,1,0,,1\n"
           "3,3,4,21,50900,1,1,,1\n"
           "4,3,4,1,1010,1,1,,0\n";
    // The streams above are temporaries that close at the end of their statements, so both tables
    // are complete on disk before the folder is added. The look-ups come after it, so that they
    // read these rows.
    Resources::get().addFolder(folder.path());

    EXPECT_EQ(BagData::getGiftDesc(7), "金币×500  中级钥匙×2  ");
    EXPECT_TRUE(BagData::getGiftList(8).empty());
    EXPECT_EQ(BagData::getGiftDesc(8), "");
    std::vector<int> vipThree;
    for (const VipGiftBlingBlingTemplate* row : VipData::getGiftDataByLv(3)) vipThree.push_back(row->id);
    EXPECT_EQ(vipThree, (std::vector<int>{2, 3}));
    // The first row that is switched on decides, and a row switched off decides nothing.
    EXPECT_FALSE(VipData::isShowBlingByItemID(10300));
    EXPECT_TRUE(VipData::isShowBlingByItemID(50900));
    EXPECT_FALSE(VipData::isShowBlingByItemID(1010));
}

TEST_F(VocabularyTest, ABonusIsWrittenByTheRulesOfItsAttribute) {
    // Attribute 2 divides by 100 and shows a percentage, 1550 giving 15.5%; 24 shows the plain
    // number, and 28 is written as a reduction. 29 yields an error text with its id and value, and
    // the unknown 999 stands in as its own name.
    const std::tuple<int, double, const char*> cases[] = {
        {2, 1550, "穿甲攻击 +15.5%"},      {13, 5, "命中 +0.05%"}, {24, 300, "最终伤害 +300"}, {28, 3, "怒气 -3"},
        {29, 100, "配表有误 id/v=29/100"}, {999, 1, "999 +1"},
    };
    for (const auto& [id, value, text] : cases) EXPECT_EQ(PropertyKey::getTankBuffDesc(id, value), text);
}

TEST_F(VocabularyTest, HeadCodesOutOfRangeGiveValidPortraits) {
    // In the plain case the tens pick the first number and the units the second: 23 gives 2_3. The
    // two pictures have separate fallbacks, as 47 keeps its small icon 4_7 but takes the half-body
    // portrait 1_1. Codes above 100 are not split by digits: 309 gives 2_1.
    const std::tuple<int, const char*, const char*> cases[] = {
        {23, "rolehead_icon2_3.png", "role_portrait_2_3.png"},  {0, "rolehead_icon3_4.png", "role_portrait_01.png"},
        {47, "rolehead_icon4_7.png", "role_portrait_1_1.png"},  {49, "rolehead_icon4_1.png", "role_portrait_1_1.png"},
        {57, "rolehead_icon1_1.png", "role_portrait_1_1.png"},  {-23, "rolehead_icon1_1.png", "role_portrait_1_1.png"},
        {309, "rolehead_icon2_1.png", "role_portrait_2_1.png"}, {106, "rolehead_icon3_4.png", "role_portrait_3_4.png"},
        {313, "rolehead_icon1_3.png", "role_portrait_1_3.png"},
    };
    for (const auto& [head, small, halfBody] : cases) {
        EXPECT_EQ(IconInfo::getHeadImage(head), small);
        EXPECT_EQ(IconInfo::getRolePortrait(head), halfBody);
    }
    EXPECT_EQ(IconInfo::getHeadImage(), "rolehead_icon1_1.png");
    player.camp = 2;
    player.head = 23;
    EXPECT_EQ(IconInfo::getHeadImage(), "rolehead_icon2_3.png");
    // The camp is still 2, yet the portrait is 3_3: the head code decides, not the camp.
    player.head = 212;
    EXPECT_EQ(IconInfo::getRolePortrait(), "role_portrait_3_3.png");
}

TEST_F(VocabularyTest, EveryHeadFrameOfTheTableHasItsOwnPicture) {
    for (const HeadFrameTemplate& row : HeadFrameTemplate::all()) {
        const std::string picture = IconInfo::getHeadFrameById(row.id);
        EXPECT_EQ(picture, fmt::format("headframe_{}.png", row.id));
        EXPECT_TRUE(PictureCatalogue::get().exists(picture)) << picture;
    }
    // Numbers without a row in the table fall back to picture 0.
    for (const int unknown : {-1, 0, 6, 99})
        EXPECT_EQ(IconInfo::getHeadFrameById(unknown), "headframe_0.png") << unknown;
}

TEST_F(VocabularyTest, EveryPictureThatALookUpNamesExists) {
    using namespace IconInfo;
    std::vector<std::string> names;
    const auto add = [&names](std::initializer_list<std::string> more) { names.insert(names.end(), more); };
    for (int code = 0; code <= static_cast<int>(RewardKind::VipPoint); ++code) {
        // One counter serves several enumerations and plain codes, so a look-up may get a value it
        // has no member for; it must then give an existing picture or an empty name.
        const auto cost = static_cast<CostType>(code);
        const auto key = static_cast<CostKey>(code);
        const auto nation = static_cast<Nation>(code);
        add({getDropTypeSmallIcon(static_cast<RewardKind>(code)), getShopCostIcon(cost), getShopCostBigIcon(cost),
             getIconByKey(key), getIconByKey(key, IconInfo::Size::Big), getTankTrainCostIcon(code),
             getSpyCardIcon(code), getGuildRedPacketIcon(code), getGuildMedal(code), getCaptainFlagImage(nation),
             getTankFlagImage(nation), getTankBigFlagImage(nation), getTankTypeImage(static_cast<ShipType>(code)),
             getTankAtkTypeImage(static_cast<AttackType>(code)), getShipLevelImg(code), getShipLevelImg(code, true)});
    }
    for (int quality = Quality::White; quality <= Quality::Red; ++quality) {
        for (int mode = 0; mode <= static_cast<int>(QualityBg::Big); ++mode) {
            add({getTankQualityBgImage(quality, static_cast<QualityBg>(mode))});
        }
        add({getSkillQuality(quality), getPartsQulityBgImage(quality), getQualityTitleBgImage(quality),
             getCaptainBgImage(quality), getSailorFramImage(quality)});
    }
    // Head 37, for example, is split into camp 3 and frame 7; the loop walks camps 1 to 4 with
    // frames 0 to 9.
    for (int head = 10; head < 50; ++head) {
        const int camp = head / 10;
        const int frame = head % 10;
        add({getHeadImage(head), getRolePortrait(head), getGlobalRolePortrait(head), getCampSmallIcon(camp),
             getCampBigIcon(camp), getCampBigBg(camp), getLTCampBg(camp), getHeadFrameByCamp(camp),
             getHeadFrameById(frame), getHeadFrameByCampAndId(camp, frame)});
    }
    for (const auto& rank : MilitaryRankTemplate::all())
        add({getMilitary(rank.index), getMilitaryEx(rank.index).title});

    // What is left are the names without a picture. The set below drops duplicates and sorts, so a
    // failure lists each missing file once.
    std::erase_if(names, [](const std::string& name) { return name.empty() || PictureCatalogue::get().exists(name); });
    EXPECT_EQ(fmt::format("{}", fmt::join(std::set(names.begin(), names.end()), " ")), "");
}

TEST_F(VocabularyTest, RedHasItsColourInRichTextToo) {
    EXPECT_EQ(Color::fromHex(PropertyKey::getHexColor(Quality::Red)), PropertyKey::getColor(Quality::Red));
}

TEST_F(VocabularyTest, OnlyRareRewardsAreHighlighted) {
    using enum RewardKind;
    // Diamonds are judged by amount, 499 against 500; the other cases give no count and turn on
    // kind and id.
    const std::pair<Reward, bool> cases[] = {
        {{Diamond, 0, 499}, false},   {{Diamond, 0, 500}, true},   {{Item, 1005}, true},
        {{Item, 1006}, false},        {{Tank, 10300}, true},       {{Tank, 11300}, false},
        {{TankPiece, 101}, true},     {{TankPiece, 103}, false},   {{CaptainPiece, 501}, true},
        {{CaptainPiece, 509}, false}, {{CrewPiece, 510101}, true}, {{PartPiece, 130101}, false},
    };
    for (const auto& [reward, rare] : cases) EXPECT_EQ(PropertyKey::isShowFxDrop(reward), rare) << reward.id;
}

TEST_F(VocabularyTest, GuildBadgesWrapAround) {
    // 6 is in range and stays as it is. Outside the range the remainder by six plus one is taken:
    // 7 gives 2, 12 and 0 give 1, and -1 gives 6 because its remainder counts as 5.
    for (const auto& [badge, shown] : {std::pair{6, 6}, {7, 2}, {12, 1}, {0, 1}, {-1, 6}}) {
        EXPECT_EQ(IconInfo::getGuildMedal(badge), fmt::format("ui_Guild_Badge_{}.png", shown));
    }
}

TEST_F(VocabularyTest, APositionCountGivesTheLevelThatOpensIt) {
    EXPECT_EQ(LevelDataLogic::GetNeedLevelByNumber(3), 2);
    // No level opens 11 positions, which is reported as 0.
    EXPECT_EQ(LevelDataLogic::GetNeedLevelByNumber(11), 0);
}

}  // namespace
}  // namespace zorvy
