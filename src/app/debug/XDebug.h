#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/debug/RingLog.h"
#include "core/DebugConsole.h"
#include "engine/scene/Node.h"

namespace zorvy {

class DebugMessageBox;
class ManualLoginForm;

/// The debug console: three short logs that every build keeps, and in a debug build a menu above the whole game.
class XDebug final : public DebugConsole {
public:
    /// Fills DebugConsole, before the first line is logged.
    static XDebug& install();

    XDebug();
    ~XDebug() override;

    void init(Node& scene) override;
    /// Builds it in any build, in place of an earlier one.
    void build(Node& scene);

    void xTrace(int level, std::string_view line) override;
    void xMsg(int level, std::string_view line) override;
    void xDev(int level, std::string_view line) override;
    void xlog(std::string_view text) override;

    /// Opens or closes the menu.
    void swDev();
    void closeMenu();

    /// Shortcuts without a button of their own: the little helper on its first tab, and the oil-field guard's and the
    /// arena's state.
    static void showHelper();
    static void cbGuard();
    static void cbOpenArena();

private:
    void addButtons();
    void addDebugBuildButtons();
    void addButton(const std::string& caption, std::function<void()> action);
    void cbStat(bool show);
    DebugMessageBox& showBox(std::string text);
    void showRing(RingLog& ring);
    void cbDev();
    void InputServer();

    RingLog log_;
    RingLog messages_;
    RingLog notes_;
    std::string lastError_;

    Ref<Node> layer_;
    Ref<Node> menu_;
    std::vector<Ref<Node>> statLabels_;
    int buttonCount_ = 0;
    Weak<ManualLoginForm> loginForm_;
};

}  // namespace zorvy
