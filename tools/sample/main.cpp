// zorvy-sample: shows the engine's sample page, or any one layout, in a window or as a PNG file.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "host/AppLifecycle.h"
#include "host/desktop/DesktopWindow.h"
#include "host/desktop/SceneCamera.h"
#include "tools/sample/SamplePage.h"

namespace zorvy {
namespace {

constexpr Size kDesignSize{960, 640};
constexpr float kFrameSeconds = 1.f / 60;
// After a stall of two seconds the scene moves on by 0.1 s, so animations do not leap ahead.
constexpr float kLongestFrame = 0.1f;
/// Long enough for entrances to end and particles to build up.
constexpr int kFramesBeforeShot = 90;

// An empty layout means the sample page, and an empty shot means a window. The tab and popup count
// for the sample page alone, the names for a single layout alone.
struct Options {
    std::string layout;
    std::string shot;
    std::pair<int, int> size{1136, 640};
    int tab = 1;
    bool popup = false;
    bool names = false;
};

/// Gives each empty label its own name as its text, which shows where code will write.
void writeNames(Node& node) {
    auto* label = dynamic_cast<Label*>(&node);
    if (label && label->getString().empty() && label->getName() != "txt") label->setString(label->getName());
    for (const Ref<Node>& child : node.getChildren()) writeNames(*child);
}

void showLayout(const Options& options) {
    Node& scene = Director::get().getScene();
    const Vec2 middle = scene.getContentSize().center();
    // Added before the layout, so it lies behind it.
    scene.add<ImageView>("backdrop/night", scene.getContentSize(), ImageFit::Cover).setPosition(middle);
    const Ref<Node> root = loadLayout(options.layout).root;
    // Centres the box and not the origin. With the middle at (480, 320), a box of 400 by 200 whose
    // corner is at the origin has its centre at (200, 100), and the root goes to (280, 220).
    root->setPosition(middle - root->getBoundingBox().center());
    scene.addChild(root);
    if (options.names) writeNames(*root);
}

void runWindow(DesktopWindow& window) {
    double last = Clock::get().monotonic();
    while (!AppLifecycle::get().quitRequested()) {
        window.pollEvents();
        const double now = Clock::get().monotonic();
        // The exchange yields the time of the previous frame and stores this one in the same step,
        // so no time is lost between frames.
        Director::get().update(std::min(kLongestFrame, static_cast<float>(now - std::exchange(last, now))));
        window.present();
    }
}

// Runs 90 fixed steps of 1/60 s, 1.5 s of scene time, however long they take to compute. A failed
// save is logged as an error, which show turns into the exit code.
void saveShot(const std::string& file) {
    for (int frame = 0; frame < kFramesBeforeShot; ++frame) Director::get().update(kFrameSeconds);
    if (const std::optional<Error> error = Run::current().get<SceneCamera>().save(file)) logError("{}", error->message);
}

int show(const Options& options) {
    const FrameSize frame{options.size.first, options.size.second};
    // Stays null when a shot is asked for, and that decides between window and picture further
    // down. It is declared before the Run it is installed into, so it is destroyed after it.
    std::unique_ptr<DesktopWindow> window;
    if (options.shot.empty()) {
        auto opened = DesktopWindow::open({.size = frame});
        if (!opened) {
            logError("{}", opened.error().message);
            return EXIT_FAILURE;
        }
        window = std::move(*opened);
    }

    Run run;
    bool failed = false;
    const Subscription logging = Log::get().lines.connect([&](LogLevel level, std::string_view line) {
        failed = failed || level >= LogLevel::Error;
        fmt::print(stderr, "{}\n", line);
    });
    // The frame size and design resolution are set before any page is built, because showLayout
    // places its nodes by the scene's size.
    window ? window->install(run) : Window::get().resize(frame);
    Window::get().setDesignResolution(kDesignSize, Window::get().choosePolicy(kDesignSize));

    // Declared outside the branch so that the page lives through the whole window loop: its
    // callbacks point back to it.
    std::optional<SamplePage> page;
    if (options.layout.empty()) {
        page.emplace().showTab(options.tab);
        if (options.popup) page->openPopup();
    } else {
        showLayout(options);
    }
    window ? runWindow(*window) : saveShot(options.shot);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace zorvy

int main(int argc, char** argv) {
    zorvy::Options options;
    CLI::App app("Shows the sample page of Zorvy's engine, or any one layout.");
    app.add_option("--layout", options.layout, "Show this layout of res/layouts instead (sample/SamplePopup)");
    app.add_flag("--names", options.names, "Fill that layout's empty labels with their names");
    app.add_option("--shot", options.shot, "Write this PNG file and end, with no display");
    // "800x600" is split at the x, and the range applies to both numbers.
    app.add_option("--size", options.size, "WxH in pixels (1136x640)")->delimiter('x')->check(CLI::Range(64, 8192));
    app.add_option("--tab", options.tab, "The tab to start on")->check(CLI::Range(1, zorvy::SamplePage::kTabCount));
    app.add_flag("--popup", options.popup, "Start with the popup open");
    CLI11_PARSE(app, argc, argv);
    return zorvy::show(options);
}
