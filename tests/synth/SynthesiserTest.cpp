/*
 * Checks the synthesiser from recipe text to samples: pitch, length and peak, the seam of a loop,
 * and the place named in error messages.
 */
#include <gmock/gmock.h>

#include "tools/synth/Synthesiser.h"

namespace zorvy::synth {
namespace {

std::vector<float> renderText(const std::string& text, double speed = 1) {
    const auto recipes = readRecipes("test.txt", text);
    EXPECT_TRUE(recipes) << recipes.error().message;
    return recipes ? render(recipes->front(), speed) : std::vector<float>();
}

// A plain tone rises through zero once per cycle, so over one second the count is its frequency in
// Hz.
int risingCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

TEST(SynthesiserTest, NotesHaveTheirPitchLengthAndPeak) {
    const std::string recipe = "sound a peak=0.5\n sine step=0.5 release=0 : Bb3 .\n";
    const std::vector<float> samples = renderText(recipe);
    EXPECT_NEAR(samples.size(), kSampleRate, 2);
    // Bb3 is about 233 Hz. Reaching that count over the full second shows that `.` holds the note
    // through the second step.
    EXPECT_NEAR(risingCrossings(samples), 233, 1);
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.5, 0.001);
    EXPECT_NEAR(renderText(recipe, 2).size(), kSampleRate / 2.0, 2);
}

TEST(SynthesiserTest, ALoopHasItsExactLengthAndCarriesItsTailToItsStart) {
    const std::vector<float> samples = renderText("sound a tempo=120 loop=2\n sine release=0.4 : - A4\n");
    // Two beats at 120 a minute last one second. A4 fills the second beat, so its release runs
    // past the end and must sound at the start, where the recipe itself has a rest.
    ASSERT_EQ(samples.size(), kSampleRate);
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 200), 0.6);
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.05);
}

TEST(SynthesiserTest, AMistakeIsReportedWithItsLine) {
    for (const char* line : {"harp : A4", "sine A4", "sine : H4", "sine : A", "sine loud=1 : A4", "sine gain=x : A4",
                             "sound ../a", "sound a@0", "sound a tempo=0", "sound", "instrument x"}) {
        const auto recipes = readRecipes("bad.txt", std::string("# note\nsound a\n") + line);
        ASSERT_FALSE(recipes) << line;
        EXPECT_THAT(recipes.error().message, testing::StartsWith("bad.txt:3: "));
    }
}

}  // namespace
}  // namespace zorvy::synth
