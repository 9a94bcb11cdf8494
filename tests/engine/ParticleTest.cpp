/*
 * Runs particle systems under a holder node in the scene and checks how many particles live, when
 * a system ends, what its particles follow and how bad declarations are reported. Particles appear
 * and die as frames pass, so the tests let time run before they count.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

class ParticleTest : public RunTest {
protected:
    Node& holder = Director::get().getScene().add();
};

TEST_F(ParticleTest, KeepsToItsCountAndDurationAndCanStartAgain) {
    const Ref<ParticleSystem> stream = holder.add<ParticleSystem>("particle/duobaoqibing/duobaoqibing2.plist");
    stream->setTotalParticles(20);
    advance(3);
    EXPECT_THAT(stream->getParticleCount(), testing::AllOf(testing::Gt(14), testing::Le(20)));

    stream->stopSystem();
    advance(1);
    EXPECT_EQ(stream->getParticleCount(), 0);

    stream->setDuration(0.4f);
    stream->setAutoRemoveOnFinish(true);
    stream->resetSystem();
    advance(0.5);
    // The 0.4 s of emission are over, but the system stays in the scene until its last particles
    // have died. The Ref keeps it usable after its removal.
    EXPECT_FALSE(stream->isActive());
    EXPECT_TRUE(stream->isInScene());
    advance(1);
    EXPECT_FALSE(stream->isInScene());
}

TEST_F(ParticleTest, ThePositionTypeDecidesWhatParticlesFollow) {
    // The particle is born while the holder is at 100. Then the holder moves to 300 and the system
    // to 30 within it: a free particle stays at 100, a relative one follows the holder to 300, a
    // grouped one follows both to 330.
    const std::pair<ParticlePositionType, float> cases[] = {
        {ParticlePositionType::Free, 100}, {ParticlePositionType::Relative, 300}, {ParticlePositionType::Grouped, 330}};
    for (const auto& [type, x] : cases) {
        holder.removeAllChildren();
        holder.setPosition({100, 100});
        auto& dot = holder.add<ParticleSystem>(
            ParticleSettings{.picture = "kit/white", .blend = {}, .positionType = type, .count = 1, .duration = 0});
        nextFrame();
        holder.setPositionX(300);
        dot.setPositionX(30);
        DrawList list;
        list.recordScene();
        ASSERT_EQ(list.quadCount(), 1u);
        // The first vertex is a corner of the quad and not its centre, hence the wide tolerance.
        EXPECT_NEAR(list.vertices()[0].x, x, 8.5);
    }
}

TEST_F(ParticleTest, EveryShippedSystemEmits) {
    for (const std::string& name : ParticleLibrary::get().names()) {
        auto& system = holder.add<ParticleSystem>(name);
        // Some systems may be slow to start, so each gets up to 60 frames for its first particle.
        for (int frame = 0; frame < 60 && system.getParticleCount() == 0; ++frame) nextFrame();
        EXPECT_GT(system.getParticleCount(), 0) << name;
        system.removeFromParent();
    }
}

TEST_F(ParticleTest, MistakesNameTheFileAndLine) {
    for (const char* line :
         {"<system name='a' like='spark'", "<system name='a'/>", "<system name='a' like='nothing'/>",
          "<system name='a' like='spark' life='0'/>", "<system name='a' like='spark' count='99999'/>",
          "<system name='a' like='spark' color='red'/>", "<system name='spark' like='spark'/>"}) {
        const auto error = ParticleLibrary::get().addFile("bad.xml", fmt::format("<particles>\n{}</particles>", line));
        // Without an error the message is empty and the check fails.
        EXPECT_THAT(error.value_or(Error()).message, testing::StartsWith("bad.xml:2:")) << line;
    }
}

}  // namespace
}  // namespace zorvy
