/*
 * Draws SVG documents with rasteriseSvg and checks that a document gives the same pixels in
 * different orders and threads, that costly or unreadable documents are refused quickly with a
 * fitting message, and that ordinary dashes are still drawn. Shipped pictures pass from their
 * resource files through ArtLibrary and PictureComposer to become documents; the first drawing of
 * each is the reference for later ones. Worker threads only read that shared reference and hand
 * their findings back through futures, so the expectations are checked in the test's own thread.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/Resources.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/GlyphOutlines.h"
#include "engine/art/ImageDecoding.h"
#include "engine/art/PictureComposer.h"
#include "engine/art/SvgWork.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::HasSubstr;
using Pixels = std::vector<std::uint8_t>;

/// A stage ring of the campaign chart: a dashed closed curve, the stroke that one rasteriser drew differently each
/// time.
constexpr std::string_view kDashedRing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
    R"(<circle cx="48" cy="48" r="40" fill="#14263A" stroke="#E0B040" stroke-width="3" stroke-dasharray="6 4"/>)"
    R"(<ellipse cx="48" cy="60" rx="30" ry="9" fill="none" stroke="#3FB6E8" stroke-dasharray="3 2.5"/></svg>)";

class SvgRasteriserTest : public RunTest {};

/// Every picture of res/art as the documents that the rasteriser is given, at a thumbnail's size.
std::vector<std::pair<std::string, std::string>> shippedDocuments() {
    constexpr float kThumbnailSide = 64;
    std::vector<ArtLibrary::Source> sources;
    for (const std::string& file : Resources::get().list("art", ".xml"))
        sources.push_back({file, *Resources::get().read(file)});
    const ArtLibrary library(std::move(sources));
    const GlyphOutlines glyphs;
    std::vector<std::pair<std::string, std::string>> documents;
    for (const std::string& name : library.exampleNames({})) {
        const auto match = library.findPicture(name);
        const PictureMetrics metrics = PictureComposer(library, glyphs).measure(*match);
        // Shrinks the longer side to the thumbnail's and never enlarges: 200 by 50 units gives
        // 0.32 and so 64 by 16 pixels, while 40 by 20 stays as it is.
        const float scale = std::min(1.0f, kThumbnailSide / std::max(metrics.width, metrics.height));
        // At least one pixel, because a thin picture could round to none: 1000 by 5 units has a
        // scale of 0.064, and 0.32 would round to 0.
        const auto pixels = [scale](float units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
        documents.emplace_back(
            name,
            PictureComposer(library, glyphs).compose(*match, pixels(metrics.width), pixels(metrics.height), 1).front());
    }
    return documents;
}

TEST_F(SvgRasteriserTest, EveryShippedPictureComesOutTheSameInAnyOrderAndAnyThread) {
    const auto documents = shippedDocuments();
    // Guards against an empty or nearly empty list, with which the loops below would pass without
    // testing much.
    ASSERT_GT(documents.size(), 100u);
    // A refused document becomes an empty list of pixels. The first pass reports that as not
    // drawn, and in later passes it differs from any picture that was drawn.
    const auto draw = [](const std::pair<std::string, std::string>& document) {
        auto picture = rasteriseSvg(document.second, document.first);
        return picture ? std::move(picture->pixels) : Pixels();
    };
    // Filled completely before any thread starts. The threads then look pictures up with at(),
    // which never inserts as operator[] may, so they can share the map without a lock.
    std::map<std::string, Pixels> first;
    for (const auto& document : documents) {
        first[document.first] = draw(document);
        EXPECT_FALSE(first[document.first].empty()) << document.first << " was not drawn";
    }
    // Again in the reverse order, so that each comes after other pictures, and then shuffled over four threads at once.
    for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
        EXPECT_EQ(draw(*document), first[document->first]) << document->first << " came out otherwise";
    }
    auto shuffled = documents;
    // The fixed seed gives the generator the same sequence on each run, so a failure does not hang
    // on a chance order.
    std::ranges::shuffle(shuffled, std::mt19937(7));
    constexpr std::size_t kThreads = 4;
    constexpr int kDashedTimes = 8;
    std::vector<std::future<std::vector<std::string>>> threads;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        // The thread number is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, whose futures are declared after it.
        threads.push_back(std::async(std::launch::async, [&, thread] {
            std::vector<std::string> otherwise;
            // Each thread takes every fourth document from its own start, as 1, 5, 9 for thread 1,
            // so together they cover the list without overlap.
            for (std::size_t i = thread; i < shuffled.size(); i += kThreads) {
                // Dashed strokes are where a rasteriser that reads memory it never set went astray: again and again.
                const int times = shuffled[i].second.find("dasharray") == std::string::npos ? 1 : kDashedTimes;
                for (int time = 0; time < times; ++time) {
                    if (draw(shuffled[i]) != first.at(shuffled[i].first)) {
                        otherwise.push_back(shuffled[i].first);
                        // One difference is enough; the name is then listed once and not up to
                        // eight times.
                        break;
                    }
                }
            }
            return otherwise;
        }));
    }
    // get() waits for the thread, and a failure prints the names of the pictures that differed.
    for (auto& thread : threads) EXPECT_THAT(thread.get(), testing::IsEmpty());
}

TEST_F(SvgRasteriserTest, ADashedCurveComesOutTheSameOnEveryCallInEveryThread) {
    const auto once = rasteriseSvg(kDashedRing, "ring");
    ASSERT_TRUE(once) << once.error().message;
    std::vector<std::future<int>> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.push_back(std::async(std::launch::async, [&] {
            // Each comparison adds 0 or 1, so the result says how many of the thread's 100
            // drawings differed.
            int otherwise = 0;
            for (int call = 0; call < 100; ++call)
                otherwise += rasteriseSvg(kDashedRing, "ring")->pixels != once->pixels;
            return otherwise;
        }));
    }
    for (auto& thread : threads) EXPECT_EQ(thread.get(), 0);
    // A hot update may bring an SVG file in the place of a PNG: it is drawn by the same rasteriser.
    const auto asFile = decodeImage(kDashedRing, "ring.png");
    ASSERT_TRUE(asFile) << asFile.error().message;
    // The name ends in .png but the bytes are SVG, so equal pixels show that the content decides
    // how the file is read.
    EXPECT_EQ(asFile->pixels, once->pixels);
}

TEST_F(SvgRasteriserTest, AHostileDocumentIsRefusedQuicklyAndTheNextPictureStillDraws) {
    const auto svg = [](std::string_view body, std::string_view size = R"(width="64" height="64")") {
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{}</svg>)", size,
            body);
    };
    // Each document stands with a word that its refusal must contain. The cost may come from
    // length, as 1000000 units in dashes of 0.01 make 100 million, or from a pathLength that
    // stretches a short line to 1e9. It may also come from repetition: four groups that each use
    // the one before four times, used eight times at the end, draw a line of 640 dash lengths 2048
    // times.
    const std::pair<std::string, const char*> hostile[] = {
        {svg(R"(<path d="M0 0H1000000" stroke="red" stroke-dasharray="0.01"/>)"), "dashes"},
        {svg(R"(<g stroke-dasharray="0.01 0.01"><line x2="100000" stroke="red"/></g>)"), "dashes"},
        {svg(R"(<style>line{stroke-dasharray:0.001}</style><line x2="100000" stroke="red"/>)"), "dashes"},
        {svg(R"(<path d="M0 0H10" pathLength="1e9" stroke="red" stroke-dasharray="1"/>)"), "dashes"},
        {svg(R"(<line id="a" x2="64" stroke="red" stroke-dasharray="0.1"/><g id="b"><use href="#a"/><use href="#a"/>)"
             R"(<use href="#a"/><use href="#a"/></g><g id="c"><use href="#b"/><use href="#b"/><use href="#b"/>)"
             R"(<use href="#b"/></g><g id="d"><use href="#c"/><use href="#c"/><use href="#c"/><use href="#c"/></g>)"
             R"(<g id="e"><use href="#d"/><use href="#d"/><use href="#d"/><use href="#d"/></g><use href="#e"/>)"
             R"(<use href="#e"/><use href="#e"/><use href="#e"/><use href="#e"/><use href="#e"/><use href="#e"/>)"),
         "dashes"},
        {svg(R"(<g id="a"><use href="#a"/><line x2="9" stroke="red" stroke-dasharray="1"/></g>)"), "itself"},
        {svg(R"(<line x2="9" stroke="red" stroke-dasharray="0.0001em"/>)"), "weighed"},
        {svg("<rect width='1' height='1'/>", R"(width="1000000" height="64")"), "size"},
        {svg("<rect width='1' height='1'/>", R"(width="4097" height="4097")"), "size"},
        {svg("<rect width='1' height='1'>"), "SVG"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><path d='M0 0L8 8' stroke-dasharray='1'",
         "well-formed"},
        {"not markup at all", "SVG"},
        // What the rasteriser reads otherwise than a plain search: references, escapes, capitals, a document within.
        {svg(R"(<path d="M0 0H1000000" stroke="red" style="stroke-d&#97;sharray:0.01"/>)"), "dashes"},
        {svg(R"(<path d="M0 0H1&#48;&#48;&#48;&#48;&#48;&#48;" stroke="red" stroke-dasharray="0.01"/>)"), "dashes"},
        {svg(R"(<style>path{stroke-d\61sharray:0.01}</style><path d="M0 0H1000000" stroke="red"/>)"), "escapes"},
        {svg(R"(<path d="M0 0H1000000" stroke="red" style="stroke-d\61sharray:0.01"/>)"), "escapes"},
        {svg(R"(<path d="M0 0H1000000" stroke="red" style="STROKE-DASHARRAY:0.01"/>)"), "dashes"},
        {svg(R"(<style>path{Stroke-Dasharray:0.01}</style><path d="M0 0H1000000" stroke="red"/>)"), "dashes"},
        {svg(R"(<image width="64" height="64" xlink:href="data:image/svg+xml;base64,PHN2Zy8+"/>)"), "embeds"},
        {svg(R"x(<filter id="f"><feImage href="data:;base64,PHN2Zy8+"/></filter><rect filter="url(#f)"/>)x"), "embeds"},
    };
    for (const auto& [document, complaint] : hostile) {
        // The clock runs around this one call, so the limit below holds for each document alone. A
        // refusal has to come before the costly drawing to meet it.
        const auto started = std::chrono::steady_clock::now();
        const auto picture = rasteriseSvg(document, "hostile");
        const auto took = std::chrono::steady_clock::now() - started;
        // Stops the test if a picture came back, since the next check reads the error, which
        // exists only after a refusal.
        ASSERT_FALSE(picture) << document;
        EXPECT_THAT(picture.error().message, testing::AllOf(HasSubstr("hostile"), HasSubstr(complaint))) << document;
        EXPECT_LT(took, std::chrono::milliseconds(500)) << document;
    }
    // Drawn after all the refusals, to show that none of them leaves the rasteriser unable to
    // draw.
    EXPECT_TRUE(rasteriseSvg(kDashedRing, "ring"));
}

TEST_F(SvgRasteriserTest, DashesThatStayWithinTheirBoundAreDrawn) {
    // The counterpart to the refusals: units and percentages, a style that overrides the
    // attribute, and character references, where "6&#52;" is 64, must not be refused merely for
    // being unusual.
    for (std::string_view document : {
             kDashedRing,
             std::string_view(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="8">)"
                              R"(<line x2="64" y1="4" y2="4" stroke="red" stroke-dasharray="2mm 1%"/></svg>)"),
             std::string_view(
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="8">)"
                 R"(<line x2="64" stroke="red" stroke-dasharray="none" style="stroke-dasharray: 4, 2"/></svg>)"),
             std::string_view(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 8"><text>A &amp; B</text>)"
                              R"(<line x2="6&#52;" stroke="red" stroke-dasharray="4"/></svg>)"),
         }) {
        // An empty text means no objection. It is asked for separately, so a failure shows whether
        // the check beforehand or the drawing turned the document down.
        EXPECT_EQ(svgWorkRefusal(document), "") << document;
        EXPECT_TRUE(rasteriseSvg(document, "fine")) << document;
    }
}

}  // namespace
}  // namespace zorvy
