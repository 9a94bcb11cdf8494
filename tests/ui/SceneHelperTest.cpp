/*
 * Checks that the running scene keeps its layers in order and findable by number, and that a node
 * added through the helper lands on the right one. The fixture reads the numbers back from the
 * scene's draw order, and the tests compare them with the layers fetched by those same numbers.
 */
#include <numeric>

#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

class SceneHelperTest : public ScreenTest {
protected:
    SceneHelper& scene = SceneHelper::get();

    /// The layers' numbers, from the one drawn first to the one drawn last.
    std::vector<int> layersInDrawOrder() const {
        std::vector<int> numbers;
        for (const Node* child : scene.getRunningScene().getChildrenInDrawOrder()) {
            for (int number = TEMP_SCENE; number <= TIPS_LYAER_II; ++number) {
                // Layers are matched by address, so a child that is no layer adds nothing, and a
                // misplaced layer shows as a number out of order.
                if (child == &scene.getLayer(static_cast<LAYER_TYPE>(number))) numbers.push_back(number);
            }
        }
        return numbers;
    }
};

TEST_F(SceneHelperTest, TheLayersStandInTheirOrderEachFoundByItsNumber) {
    // The last number serves as the count, which holds because the numbers start at 1.
    std::vector<int> expected(TIPS_LYAER_II);
    std::iota(expected.begin(), expected.end(), int{TEMP_SCENE});
    EXPECT_EQ(layersInDrawOrder(), expected);
    for (const int number : expected) {
        const Node& layer = scene.getLayer(static_cast<LAYER_TYPE>(number));
        EXPECT_EQ(layer.getZOrder(), number);
        EXPECT_EQ(layer.getTag(), number);
    }
    // Without the debug switch the scene holds nothing of its own beside them.
    for (const Ref<Node>& child : scene.getRunningScene().getChildren()) {
        EXPECT_TRUE(child->getTag() >= TEMP_SCENE && child->getTag() <= TIPS_LYAER_II ||
                    child->getZOrder() < TEMP_SCENE)
            << "tag " << child->getTag() << ", z-order " << child->getZOrder();
    }
}

TEST_F(SceneHelperTest, ANodeGoesToTheHomeBaseUnlessALayerIsNamedAndAHiddenOneOffTheScreen) {
    const Ref<Node> base = make<Node>();
    scene.addChild(base);
    EXPECT_EQ(base->getParent(), &scene.getLayer(BASE_SCENE));

    const Ref<Node> ticking = make<Node>();
    ticking->setPosition({300, 200});
    scene.addChild(ticking, TEMP_SCENE);
    EXPECT_EQ(ticking->getParent(), &scene.getLayer(TEMP_SCENE));
    // The named layer overrides the position set above: 300, 200 becomes -200, -200.
    EXPECT_EQ(ticking->getPosition(), (Vec2{-200, -200}));
}

}  // namespace
}  // namespace zorvy
