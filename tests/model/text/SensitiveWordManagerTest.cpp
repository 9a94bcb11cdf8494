/*
 * Checks the masking, refusal and measuring of text against a small word table that the fixture
 * writes to a temporary folder and registers before a test asks for words.
 */
#include "model/text/SensitiveWordManager.h"

#include "base/Files.h"
#include "base/Resources.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/RunTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

using namespace SensitiveWordManager;

struct SensitiveWordManagerTest : RunTest {
    SensitiveWordManagerTest() {
        EXPECT_TRUE(writeFileAtomically(folder.path() / "tables/CheckNameDataTemplate.csv",
                                        "Id,Word\n1,外挂\n2,代练工作室\n3,GM\n4,*\n"));
        Resources::get().addFolder(folder.path());
    }
    TemporaryFolder folder;
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(SensitiveWordManagerTest, MasksWordsEvenWithSpacesInside) {
    const std::pair<const char*, const char*> cases[] = {
        {"卖外挂，买外  挂", "卖**，买**"}, {" 代 练\t工作室!\n", "***!"}, {"gm GM", "gm **"}, {"外\xE6", "外\xE6"}};
    // Spaces inside a word are swallowed with it; five characters give three stars, two give two.
    // Case matters, and a broken UTF-8 tail is left as it is.
    for (const auto& [text, masked] : cases) EXPECT_EQ(correctWords(text), masked);
}

TEST_F(SensitiveWordManagerTest, RefusesByTheFirstWordOfTheList) {
    // GM comes first in the text, but 外挂 is first in the table and is the one named.
    EXPECT_TRUE(sensitive("GM 的外挂").found);
    EXPECT_EQ(prompts.lastToast(), "包含敏感字段: 外挂");
    const Verdict clean = sensitive("\v 大舰\n巨炮 \f\r");
    EXPECT_FALSE(clean.found);
    EXPECT_EQ(clean.text, "大舰 巨炮");
}

TEST_F(SensitiveWordManagerTest, CountsAndCutsWholeCharacters) {
    // The stray byte counts as one character.
    EXPECT_EQ(strlenUTF8("a舰队\xE6"), 4);
    EXPECT_EQ(strCutOut("一二三四五六七八九"), "一二三四五六七八");
}

}  // namespace
}  // namespace zorvy
