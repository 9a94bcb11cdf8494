/*
 * Searches the client's sources for the requests they name and checks that the sandbox server
 * knows an answer to each. No request is sent; the server is only asked by name.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

/// Every request that the client's code names.
std::set<std::string> requestsOfTheClient() {
    static const std::regex kRequest(R"(pb::(Dce\w+))");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVY_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The match iterator points into this text, so it must live through the loop.
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), kRequest), end; match != end; ++match) {
            // Group 1 is the name without its namespace; the set drops repeats.
            names.insert((*match)[1]);
        }
    }
    return names;
}

class RequestsTest : public SandboxTest {
protected:
    RequestsTest() { start(PlayerKind::Veteran); }
};

TEST_F(RequestsTest, EveryRequestOfTheClientIsAnswered) {
    const std::set<std::string> requests = requestsOfTheClient();
    // A search that found nothing would let the test pass without checking anything.
    ASSERT_GT(requests.size(), 100u);
    // Gathered first, so that one failure lists all the missing names.
    std::vector<std::string> unanswered;
    for (const std::string& name : requests) {
        if (!GameServer::get().answers(name)) unanswered.push_back(name);
    }
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

}  // namespace
}  // namespace zorvy::sandbox
