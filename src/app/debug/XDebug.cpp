/*
 * Builds the debug console over a scene: a small button that stays in view and a menu of buttons
 * that it shows or hides. The menu's actions open boxes with logs and app data, post events for
 * other parts of the game, or switch settings. Log lines arrive through xTrace, xMsg and xDev and
 * are kept in ring logs whether or not the menu exists. Building again replaces the nodes but
 * keeps the logs.
 */
#include "app/debug/XDebug.h"

#include "app/debug/ConsoleButton.h"
#include "app/debug/DebugMessageBox.h"
#include "app/debug/FrameStats.h"
#include "app/debug/ManualLoginForm.h"
#include "app/debug/TestTools.h"
#include "components/marquee/CompRollText.h"
#include "core/AppHelper.h"
#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/LogHelper.h"
#include "core/Platform.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/Tutorial.h"
#include "core/events/AppEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/SdkEvents.h"
#include "engine/layout/Layout.h"
#include "host/Window.h"
#include "model/arena/ArenaManage.h"
#include "model/modes/GuardManage.h"
#include "routes/HelperRoutes.h"
#include "routes/LoginRoutes.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kAboveEverything = 9999;
constexpr int kToggleOpacity = 180;
constexpr float kToggleX = 15;
constexpr float kGridLeft = 120;
constexpr float kGridBelowTop = 160;
constexpr Size kGridCell{85, 75};
/// The step of the tutorial that "NotEnterGuide" jumps to.
constexpr int kLateGuideStep = 99;

bool isStatLabel(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    const auto holds = [label](const char* word) { return label->getString().find(word) != std::string::npos; };
    // The null check must come before the calls to holds, which use the label.
    return label && (holds("Win Size") || holds("Restart") || holds("Version"));
}

std::string stamped(std::string_view line) {
    return fmt::format("{}  {}", Time::getLogTime(), line);
}

/// The session's secret is left out.
std::string describeApp() {
    const ServerConfig& server = ServerConfig::get();
    const FrameSize frame = Window::get().getFrameSize();
    std::string text = "\n";
    const auto line = [&text](std::string_view label, const auto&... values) {
        // Joins several values on one line: 1136 and 640 come out as "1136 / 640".
        text += fmt::format(" {}{}\n", label, fmt::join(std::vector{fmt::to_string(values)...}, " / "));
    };
    line("version  : ", Platform::get().getAppVersion());
    line("WinSize  : ", winSize().width, winSize().height);
    line("FrameSize: ", frame.width, frame.height);
    line("ResolutionSize: ", Config::ResolutionSize.width, Config::ResolutionSize.height);
    line("SERVER_IP: ", server.SERVER_IP);
    line("SERVER_PORT: ", server.SERVER_PORT);
    line("REGION: ", server.REGION);
    line("UID: ", server.UID.empty() ? "nil" : server.UID);
    line("WEB IP: ", Platform::get().getWebIP());
    line("EVN: ", Config::get().EVN);
    line("BundleId: ", DeviceHelper::get().getBundleId());
    line("LogHelper: ", LogHelper::logFile().string());
    line("PackageVersion: ", AppHelper::get().getPackageVersion());
    line("ApplicationName: ", AppHelper::get().getApplicationName());
    return text;
}

void swLog() {
    Config& config = Config::get();
    // Each setting is flipped by itself, so if one is on and the other off, they swap rather than
    // agree.
    config.CCLog = !config.CCLog;
    config.FileLog = !config.FileLog;
    logError("CCLog, FileLog = {} {}", config.CCLog, config.FileLog);
}

void cbBename() {
    if (canOpen<route::RoleCreation>()) open(route::RoleCreation{});
}

void raiseFuncTest(const char* key) {
    postEvent(event::FuncTest{key});
}

}  // namespace

XDebug& XDebug::install() {
    // The Run takes ownership and files the console under DebugConsole, the type by which others
    // ask for it.
    return Run::current().provide<DebugConsole>(std::make_unique<XDebug>());
}

XDebug::XDebug() = default;
XDebug::~XDebug() = default;

void XDebug::init(Node& scene) {
    // Without Debug this builds nothing and menu_ stays null, which is why swDev, closeMenu and
    // xlog check it.
    if (Config::get().Debug) build(scene);
}

void XDebug::build(Node& scene) {
    // Tells a first build from a rebuild: the statistics are turned on by the first and off by
    // later ones.
    const bool first = !layer_;
    if (!first) layer_->removeFromParent();
    // The form was opened in the old layer, so it is forgotten together with it.
    loginForm_ = nullptr;
    statLabels_.clear();
    // Only direct children of the scene are looked at, and the list is made anew because the scene
    // may be another one.
    for (const Ref<Node>& child : scene.getChildren()) {
        if (isStatLabel(*child)) statLabels_.push_back(child);
    }

    layer_ = make<Node>();
    layer_->setContentSize(winSize());
    scene.addChild(layer_, kAboveEverything);
    // This button belongs to the layer and not to the menu, so it remains to bring a hidden menu
    // back.
    addConsoleButton(*layer_, "d", {kToggleX, winSize().height - kGridBelowTop}, [this] {
        swDev();
    }).setOpacity(kToggleOpacity);

    menu_ = loadLayout("debug/ConsoleMenu").root;
    layer_->addChild(menu_);
    // Must be reset before the buttons are added, or a rebuilt grid would begin after the places
    // of the old one.
    buttonCount_ = 0;
    addButtons();
    closeMenu();
    cbStat(first);
}

void XDebug::addButtons() {
    addButton("stats", [this] { cbStat(!FrameStats::get().isShown()); });
    addButton("app info", [this] { showBox(describeApp()); });
    addButton("err", [this] { showBox(lastError_); });
    addButton("log", [this] { showRing(log_); });
    addButton("msg", [this] { showRing(messages_); });
    addButton("dev", [this] { cbDev(); });
    // Places follow the order of the calls, so these buttons shift the ones added after them.
    if (Config::get().Debug) addDebugBuildButtons();
    addButton("xParticle", [] { postEvent(event::Battle_Test{"particle"}); });
    addButton("xTank", [] {
        raiseFuncTest("hideRunTank");
        CompRollText::closeBase();
        CompRollText::silence();
    });
    addButton("showSkip", [] {
        raiseFuncTest("showSkip");
        Config::get().Skip = true;
    });
    addButton("autoTrain", [] { postEvent(event::TankAutoTrain{}); });
    addButton("IAP", [] { raiseFuncTest(TestTools::kTempIap); });
    addButton("campaignSweetAuto", [this] {
        closeMenu();
        raiseFuncTest(TestTools::kCampaignSweetAuto);
    });
}

void XDebug::addDebugBuildButtons() {
    addButton("Bename", cbBename);
    addButton("InputServer", [this] { InputServer(); });
    addButton("NotEnterGuide", [] { Tutorial::get().DceGuideStep(kLateGuideStep); });
    addButton("bundleId", [] { raiseFuncTest(TestTools::kBundleId); });
    addButton("WeChat", [] { postEvent(event::WECHAT_SHARE{}); });
    addButton("swLog", swLog);
}

void XDebug::addButton(const std::string& caption, std::function<void()> action) {
    // The added 1 is for the column at the left edge: a width of 1136 gives 1016 / 85 = 11 whole
    // steps and so 12 columns. The 13th button then starts the second row, 75 below the first.
    const int columns = static_cast<int>((winSize().width - kGridLeft) / kGridCell.width) + 1;
    const auto [row, column] = std::div(buttonCount_++, columns);
    const Vec2 position{kGridLeft + kGridCell.width * static_cast<float>(column),
                        winSize().height - kGridBelowTop - kGridCell.height * static_cast<float>(row)};
    addConsoleButton(*menu_, caption, position, std::move(action));
}

void XDebug::showHelper() {
    if (canOpen<route::AddResource>()) open(route::AddResource{.tab = 1});
}

void XDebug::cbGuard() {
    GuardManage::get().send();
}

void XDebug::cbOpenArena() {
    ArenaManage::get().send();
}

void XDebug::xTrace(int level, std::string_view line) {
    log_.add(std::string(line));
    // Keeps only the latest error, apart from the ring, so it can still be read after the log has
    // been cleared or has moved past it.
    if (level == kErrorLevel) lastError_ = line;
}

void XDebug::xMsg(int, std::string_view line) {
    messages_.add(stamped(line));
}

void XDebug::xDev(int, std::string_view line) {
    notes_.add(stamped(line));
}

void XDebug::xlog(std::string_view text) {
    // Text that comes while the menu is hidden is dropped, not kept for later.
    if (!menu_ || !menu_->isVisible()) return;
    menu_->child("panel_info").setVisible(true);
    menu_->child<Label>("txt_info").setString(text);
}

void XDebug::swDev() {
    if (!menu_) return;
    menu_->setVisible(!menu_->isVisible());
    // Hidden at each switch, so the menu opens without the text of an earlier time.
    menu_->child("panel_info").setVisible(false);
}

void XDebug::closeMenu() {
    if (menu_) menu_->setVisible(false);
}

void XDebug::cbStat(bool show) {
    FrameStats::get().setShown(show);
    // The scene's own labels follow the frame figures, so one button governs both.
    for (const Ref<Node>& label : statLabels_) label->setVisible(show);
}

DebugMessageBox& XDebug::showBox(std::string text) {
    const Ref<DebugMessageBox> box = make<DebugMessageBox>(std::move(text));
    box->openView(layer_.get());
    // The local Ref ends here, so the reference relies on the opened view to keep the box alive.
    // Callers add their buttons at once and do not store it.
    return *box;
}

void XDebug::showRing(RingLog& ring) {
    // The box gets a copy of the lines, so those logged later do not appear in it.
    DebugMessageBox& box = showBox(ring.text());
    box.addClosingButton("x");
    // Captured by reference to empty the log itself; the ring must therefore outlive the box.
    box.addClosingButton("clear", [&ring] { ring.clear(); });
}

void XDebug::cbDev() {
    const std::string text = notes_.text();
    DebugMessageBox& box = showBox(text);
    box.addClosingButton("X");
    box.addClosingButton("clear", [this] { notes_.clear(); });
    box.addButton("start", [] {});
    box.addButton("stop", [] {});
    // Saves the copy taken when the box opened, which is the text on view, even if notes have come
    // in or been cleared since. Unlike the closing buttons, this one leaves the box open.
    box.addButton("save", [text] { CCX::saveString(text, "debug_log_dev.txt"); });
}

void XDebug::InputServer() {
    // Before the models have started, nobody would hear the server.
    if ((loginForm_ && loginForm_->isOpen()) || !TestTools::get().isReady()) return;
    const Ref<ManualLoginForm> form = make<ManualLoginForm>();
    // Kept so that another tap can tell whether the form is still open; once it has closed, a new
    // one is made.
    loginForm_ = form;
    form->openView(layer_.get());
    closeMenu();
}

}  // namespace zorvy
