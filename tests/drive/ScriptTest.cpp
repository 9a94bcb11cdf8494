/*
 * Checks how parseScript cuts a script into options, steps, arguments and bodies, and which line
 * its errors name.
 */
#include <gmock/gmock.h>

#include "tools/drive/Script.h"

namespace zorvy::drive {
namespace {

using testing::ElementsAre;

TEST(ScriptTest, QuotesBracesAndCommentsKeepTheirLines) {
    const Result<Script> script = parseScript(R"(#! --player veteran
# a "comment
expect list/"a # {b" "say \"hi\""  # another
push DseX { name: "}"
  inner { id: 1 } }
back)");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->options, " --player veteran");
    ASSERT_EQ(script->steps.size(), 3u);
    // The slash between list and the quoted name splits the path, and the quotes stay on the part.
    EXPECT_THAT(splitOutsideQuotes(script->steps[0].arguments[0], '/'), ElementsAre("list", R"("a # {b")"));
    EXPECT_EQ(script->steps[0].text(1), R"(say "hi")");
    EXPECT_EQ(script->steps[1].body, " name: \"}\"\n  inner { id: 1 } ");
    EXPECT_EQ(script->steps[2].line, 6);
}

TEST(ScriptTest, WhatIsLeftOpenIsAnErrorWithItsLine) {
    EXPECT_EQ(parseScript("back\ntap \"x\nback \"").error().message, "2: a quote is not closed");
    EXPECT_EQ(parseScript("push X { a { }\nback").error().message, "1: a brace is not closed");
}

}  // namespace
}  // namespace zorvy::drive
