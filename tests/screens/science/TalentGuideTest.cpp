#include <optional>
#include <string>
#include <vector>

#include "components/Install.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideStage.h"
#include "screens/science/Install.h"
#include "screens/science/Subjects.h"
#include "screens/science/TechViewLogic.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

/// Keeps what an introduction points at, page by page.
struct PointingStage : GuideStage {
    void showIntroduction(const Introduction& talk, std::function<void()> /*onRead*/) override { pages = talk.pos; }

    std::vector<event::GuideTarget> pages;
};

class TalentGuideTest : public ScreenTest {
protected:
    TalentGuideTest() {
        installComponents();
        installScience();
        PlayerData::get().level = 40;
    }

    PointingStage& stage = Run::current().provide<GuideStage>(std::make_unique<PointingStage>());
};

TEST_F(TalentGuideTest, TheIntroductionOfTheTalentsPointsAtTheFirstRowWhereverTheListScrolls) {
    auto& screen = openScreen<TechViewLogic>(route::Tech{route::Tech::Tab::Talent});
    settle();
    ASSERT_EQ(stage.pages.size(), 2u);
    const event::GuideTarget pointed = stage.pages[1];
    // The name of the row that a tap on the pointed place reaches, or nothing while the pointer has nowhere to be.
    const auto rowPointedAt = [&pointed]() -> std::optional<std::string> {
        if (!pointed || !pointed->isShown()) return std::nullopt;
        const Node* row = Input::get().hitTest(pointed->getWorldBox().center());
        while (row && !row->findChild("txt_name")) row = row->getParent();
        const auto* name = row ? dynamic_cast<const Label*>(row->findChild("txt_name")) : nullptr;
        return name ? name->getString() : "";
    };
    const std::string first = talents().front().name;
    ASSERT_EQ(rowPointedAt(), first);

    auto& list = screen.node<TableView>("list");
    for (const int row : {3, 11, 0}) {
        list.jumpToIndex(row);
        advance(0.1);
        const std::optional<std::string> shown = rowPointedAt();
        EXPECT_TRUE(!shown || shown == first) << "scrolled to " << row << ", it points at " << *shown;
    }
    EXPECT_EQ(rowPointedAt(), first);
}

TEST_F(TalentGuideTest, TheTalentsStandChainByChainInTheirDesignedPlaces) {
    std::vector<std::string> names;
    for (const Subject& talent : talents()) names.push_back(talent.name);
    ASSERT_EQ(names.size(), 12u);
    // Each chain from the talent that opens it to its last; the second chain's opener comes fifth.
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"博闻强识", "强化龙骨", "精英教范", "钢铁意志", "寻宝专家"}));
    EXPECT_EQ(names.back(), "重点防护");
}

}  // namespace
}  // namespace zorvy
