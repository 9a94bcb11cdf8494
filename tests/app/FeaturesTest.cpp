/*
 * Reads the names of the route structs out of the route headers' source text and checks that the
 * router has a screen for each once the game's features are installed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/Features.h"
#include "app/StartGame.h"
#include "routes/Router.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

/// Every route that the route headers declare, by name.
std::set<std::string> declaredRoutes() {
    // Matches only at the start of a line and needs a brace or colon after the name, so indented
    // structs and forward declarations are passed over.
    static const std::regex kRoute(R"(^struct (\w+)\s*(\{|:))");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ZORVY_SOURCE_DIR "/src/routes")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        bool inRoutes = false;
        for (std::string line; std::getline(file, line);) {
            // The namespace's closing comment is what ends the scan, so a header has to keep that
            // exact line.
            if (line.starts_with("namespace zorvy::route")) inRoutes = true;
            if (line.starts_with("}  // namespace zorvy::route")) inRoutes = false;
            if (std::smatch match; inRoutes && std::regex_search(line, match, kRoute)) names.insert(match[1]);
        }
    }
    return names;
}

class FeaturesTest : public ScreenTest {};

TEST_F(FeaturesTest, EveryRouteHasAScreen) {
    // What the game installs as it starts, and once the tables are loaded.
    gameStart();
    installFeatures();
    const std::set<std::string> declared = declaredRoutes();
    // Guards against a scan that finds nothing, as the difference below would then be empty and
    // the test would pass.
    ASSERT_GT(declared.size(), 100u);
    std::vector<std::string> missing;
    // Needs both ranges sorted alike; the std::set sees to that for the declared names.
    std::ranges::set_difference(declared, Router::get().screens(), std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace zorvy
