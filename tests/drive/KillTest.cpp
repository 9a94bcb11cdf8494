// A process is killed in the middle of saving, again and again.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "host/desktop/FileSettingsStore.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy {
namespace {

constexpr int kKills = 8;

/// Saves a number, and gives the one that it replaces.
using Store = std::function<std::int64_t(std::int64_t)>;

/// Each child opens the store and counts up in it until it is killed. What it had saved by then must be there.
void expectKillsToLoseNothing(const std::function<Store()>& open) {
    // Shared and anonymous, so that the count a child raises after the fork is seen by the parent
    // and outlives the kill.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    for (int kills = 0; kills < kKills; ++kills) {
        const int before = saved;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The count goes up only after the store returns, so a kill between the two leaves the
            // store one ahead: with 5 counted it may hold 6, while 4 would be a lost save.
            for (const Store store = open();; ++saved) store(saved + 1);
        }
        while (saved < before + 2) ASSERT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "the child has ended by itself";
        // The wait grows from 0 to 1190 microseconds over the rounds, so that the kills can land
        // at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(kills * 170));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // Writing the count back evens out a store that was one ahead, so the next child starts
        // level. This store is a temporary, destroyed before the next fork.
        const std::int64_t found = open()(saved);
        EXPECT_TRUE(found == saved || found == saved + 1) << found << " in the place of " << saved;
    }
    ::munmap(shared, sizeof(std::atomic<int>));
}

TEST(KillTest, LosesNoSetting) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
    const std::string longText(200'000, 'x');
    FileSettingsStore(file).setString("long", longText);
    expectKillsToLoseNothing([&]() -> Store {
        // std::function needs a callable that can be copied, hence the shared pointer.
        return [settings = std::make_shared<FileSettingsStore>(file)](std::int64_t number) {
            const std::int64_t before = settings->getInteger("count", 0);
            settings->setInteger("count", number);
            return before;
        };
    });
    // Compared with == so that a failure does not print 200,000 characters.
    EXPECT_TRUE(FileSettingsStore(file).getString("long") == longText);
}

TEST(KillTest, LosesNothingOfTheSandboxsPlayer) {
    const TemporaryFolder folder;
    expectKillsToLoseNothing([&]() -> Store {
        auto started = sandbox::Sandbox::start({.player = sandbox::PlayerKind::Veteran, .dataFolder = folder.path()});
        return [server = std::shared_ptr(std::move(*started))](std::int64_t number) {
            std::int64_t before = 0;
            // The player's starting gold does not matter: the parent first looks after a child has
            // stored at least twice.
            server->change([&] {
                before = sandbox::player().gold();
                sandbox::player().set_gold(number);
            });
            return before;
        };
    });
}

}  // namespace
}  // namespace zorvy
