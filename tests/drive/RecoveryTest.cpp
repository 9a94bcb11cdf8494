// Playing on where what the server's scrambled messages left behind hides what a journey taps.

#include "tests/drive/JourneyTest.h"
#include "tools/drive/Recovery.h"
#include "tools/drive/SceneView.h"

namespace zorvy::drive {
namespace {

using namespace testing;

class RecoveryTest : public JourneyTest {
protected:
    RecoveryTest() { start({.player = sandbox::PlayerKind::Veteran, .framesPerSecond = 10}); }

    /// Plays the script up to its first failure, with the nodes of the path hidden just before the step of that
    /// index, as a wild value would hide them. Keeps what the driver printed.
    Failure playHiding(std::string_view text, std::size_t before, std::string_view path) {
        const Result<Script> script = parseScript(text);
        const Commands commands = allCommands();
        StepPlayer player(commands, *rig);
        internal::CaptureStdout();
        Failure failure;
        for (std::size_t index = 0; index < script->steps.size() && !failure; ++index) {
            if (index == before) {
                for (Node* node : findNodes(path)) node->setVisible(false);
            }
            failure = player.play(script->steps, index);
        }
        printed = internal::GetCapturedStdout();
        return failure;
    }

    std::string printed;
};

TEST_F(RecoveryTest, APlainJourneyFailsAtAHiddenButton) {
    const Failure failure = playHiding("login\ntap btn_team\n", 1, "MainViewLogic/btn_team");
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->message, HasSubstr("btn_team"));
    EXPECT_TRUE(failure->missed);
}

TEST_F(RecoveryTest, AfterScrambledMessagesAButtonHiddenAtHomeComesBackWithAFreshLogin) {
    EXPECT_FALSE(playHiding("login\ngarble 1 {\n}\ntap btn_team\nexpect TeamViewLogic\n", 2, "MainViewLogic/btn_team"));
    EXPECT_THAT(printed, HasSubstr("going home"));
    EXPECT_THAT(printed, HasSubstr("logging in afresh"));

    // What no fresh start brings back still fails.
    const Failure failure = playHiding("garble 1 {\n}\ntap btn_nowhere\n", 9, "");
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->message, HasSubstr("btn_nowhere is not shown"));
}

TEST_F(RecoveryTest, AfterScrambledMessagesTheWayFromHomeIsTakenAgain) {
    EXPECT_FALSE(playHiding("login\ngarble 1 {\n}\ntap btn_team\ntap slot_10\nexpect \"该位置90级开启\"\n", 3,
                            "TeamViewLogic/slot_10"));
    EXPECT_THAT(printed, HasSubstr("tap slot_10: slot_10"));
    EXPECT_THAT(printed, HasSubstr("going home"));
    EXPECT_THAT(printed, Not(HasSubstr("logging in afresh")));
}

}  // namespace
}  // namespace zorvy::drive
