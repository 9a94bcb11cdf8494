/*
 * Runs `film` steps on a rig and judges them by the files they leave. With a folder, the step
 * starts saving frames there; `sleep` passes the time that yields them, and a bare `film` ends the
 * stretch. One rig lasts the whole test, so that state carries over between calls.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"

namespace zorvy::drive {
namespace {

using namespace testing;

class FilmTest : public Test {
protected:
    /// Why the line failed; empty when it did not.
    std::string play(const std::string& line) {
        // Only the line's first step is run, so each call should hold a single step.
        const Failure failure = runStep(allCommands(), *rig, parseScript(line)->steps.at(0));
        return failure ? failure->message : "";
    }

    static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is iterated in no set order, while ElementsAre compares in order.
        std::ranges::sort(names);
        return names;
    }

    std::unique_ptr<Rig> rig = std::move(*Rig::start({}));
    TemporaryFolder folder;
};

TEST_F(FilmTest, EachFrameOfTheStretchIsSavedInTurnAndNoneAfterIt) {
    const std::filesystem::path film = folder.path() / "closing" / "page";
    EXPECT_EQ(play(fmt::format("film \"{}\"", film.string())), "");
    EXPECT_EQ(play("sleep 0.1"), "");
    EXPECT_EQ(play("film"), "");
    EXPECT_EQ(play("sleep 0.1"), "");
    // 0.1 s gives four frames, so 40 a second; the sleep after the bare `film` adds no fifth.
    EXPECT_THAT(namesIn(film), ElementsAre("0000.png", "0001.png", "0002.png", "0003.png"));

    // A second film starts again from the first number, in its own folder.
    EXPECT_EQ(play(fmt::format("film \"{}\"", (folder.path() / "again").string())), "");
    EXPECT_EQ(play("sleep 0.05"), "");
    EXPECT_EQ(play("film"), "");
    EXPECT_THAT(namesIn(folder.path() / "again"), ElementsAre("0000.png", "0001.png"));
}

TEST_F(FilmTest, AFolderThatCannotBeMadeFailsTheStep) {
    // A plain file takes the parent's place, so no folder can be made under it.
    std::ofstream(folder.path() / "file") << "not a folder";
    EXPECT_THAT(play(fmt::format("film \"{}\"", (folder.path() / "file" / "film").string())), HasSubstr("cannot make"));
    EXPECT_EQ(play("sleep 0.05"), "");
    EXPECT_EQ(play("film"), "");
}

}  // namespace
}  // namespace zorvy::drive
