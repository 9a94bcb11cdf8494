// What a frame costs us: the update and the draw list, without the graphics driver.

#include <benchmark/benchmark.h>

#include <array>
#include <functional>

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"

namespace zorvy {
namespace {

constexpr float kFrame = 1.f / 60;

// The loop shared by the benchmarks of a standing scene, which the caller has to build first. What
// beforeEach does is timed with the frame, since its cost is part of what is measured.
void measureFrames(
    benchmark::State& state, const std::function<void()>& beforeEach = [] {}) {
    DrawList list;
    // Takes the first recording of the scene out of the measure.
    list.recordScene();
    for ([[maybe_unused]] const auto frame : state) {
        beforeEach();
        Director::get().update(kFrame);
        list.recordScene();
        // Keeps the compiler from dropping the work on vertices that nobody reads.
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Both counters describe the last frame, not an average.
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
    state.counters["quads"] = static_cast<double>(list.quadCount());
}

Vec2 anywhere() {
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same places
    // each time.
    return {Random::get().real(100, 860), Random::get().real(100, 540)};
}

void addMovingSprites(int count) {
    constexpr std::array kPictures{"kit/star_on", "kit/spark", "kit/red_dot", "icon/gold"};
    for (int i = 0; i < count; ++i) {
        // Neighbours in the scene get different pictures; of 2000 sprites, each picture has 500.
        auto& sprite = Director::get().getScene().add<Sprite>(kPictures[i % kPictures.size()]);
        const Vec2 home = anywhere();
        const float seconds = Random::get().real(0.5f, 2);
        sprite.setPosition(home);
        sprite.setRotation(static_cast<float>(i));
        // The way ends where it began, so it repeats without a jump.
        sprite.runAction(
            act::repeatForever(act::sequence(act::moveTo(seconds, anywhere()), act::moveTo(seconds, home))));
    }
}

void movingSpritesAndLabels(benchmark::State& state) {
    // The library may call this function several times. Each call gets a Run and the same seed,
    // and so the same scene.
    const Run run;
    Random::get().seed(1);
    addMovingSprites(static_cast<int>(state.range(0)));
    for (int i = 0; i < state.range(1); ++i) {
        auto& label = Director::get().getScene().add<Label>(fmt::format("第{}舰队 Lv.35", i));
        label.setOutline(palette::black);
        label.setPosition(anywhere());
    }
    measureFrames(state);
}
BENCHMARK(movingSpritesAndLabels)->ArgNames({"sprites", "labels"})->Args({2000, 100})->Unit(benchmark::kMicrosecond);

void labelsChangingEveryFrame(benchmark::State& state) {
    const Run run;
    Random::get().seed(1);
    std::vector<Ref<Label>> labels;
    for (int i = 0; i < state.range(0); ++i) {
        labels.emplace_back(Director::get().getScene().add<Label>("战力 1234567890"));
        labels.back()->setPosition(anywhere());
    }
    // Counts on across labels and frames, so no text comes twice in a call and each setString()
    // brings a new one.
    int power = 100000;
    measureFrames(state, [&] {
        for (const Ref<Label>& label : labels) label->setString(fmt::format("战力 {}", ++power));
    });
}
BENCHMARK(labelsChangingEveryFrame)->ArgName("labels")->Arg(100)->Unit(benchmark::kMicrosecond);

constexpr Size kRowSize{600, 60};

// Reuses a cell that has left the view if there is one, and otherwise builds it. The name "title"
// is how a reused cell's label is found again, so both branches depend on it.
Ref<TableViewCell> fillRow(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = make<TableViewCell>();
        cell->add<NineSlice>("kit/row", kRowSize).setPosition(kRowSize.center());
        auto& title = cell->add<Label>();
        title.setName("title");
        title.setPosition(kRowSize.center());
    }
    // Padded to five digits, so that rows have texts of equal length: index 7 gives 00007.
    cell->child<Label>("title").setString(fmt::format("第{:05}舰队", index));
    return cell;
}

/// Scrolls to and fro around the middle of the list, taking in a new row every third frame.
void scrollingTable(benchmark::State& state) {
    constexpr int kStep = 20;
    constexpr int kFramesEachWay = 30;
    const Run run;
    // Eight rows are in view, 480 of the 1200 that 20 rows take up.
    auto& table = Director::get().getScene().add<TableView>(Size{kRowSize.width, 8 * kRowSize.height});
    table.cellsCount = [&] { return static_cast<int>(state.range(0)); };
    table.cellSize = [](int) { return kRowSize; };
    table.tableCell = [&](int index) { return fillRow(table, index); };
    // Comes after the three callbacks, which tell the table its rows, and before the offsets are
    // read, which depend on them.
    table.reloadData();

    const Vec2 middle = (table.getMinOffset() + table.getMaxOffset()) / 2;
    int frame = 0;
    measureFrames(state, [&] {
        frame = (frame + 1) % (2 * kFramesEachWay);
        // The frame goes round from 0 to 59, and the offset from +300 at 0 to -300 at 30 and back,
        // by 20 a frame. With 20 rows the middle is 360 from either end, so the table stays within
        // its range.
        table.setContentOffset(middle + Vec2{0, kStep * (std::abs(frame - kFramesEachWay) - kFramesEachWay / 2)});
    });
}
BENCHMARK(scrollingTable)->ArgName("rows")->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

void firstLabelOfARun(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        // Built and torn down within the loop, so a Run's own start and end are in the figure too.
        const Run run;
        benchmark::DoNotOptimize(make<Label>("舰队 Lv.35")->getContentSize());
    }
}
BENCHMARK(firstLabelOfARun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvy
