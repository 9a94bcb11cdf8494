#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FrameScheduler.h"
#include "engine/scene/Node.h"
#include "net/Listener.h"
#include "routes/Router.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

enum class VIEW_STATE { OPEN, CLOSE };

/// How a screen is asked to close: with its exit animation and perhaps a callback for when it is gone, or `kAtOnce`.
struct CloseRequest {
    CloseRequest() = default;
    template <std::invocable Callback>
    CloseRequest(Callback done) : callback(std::move(done)) {}
    struct AtOnce {};
    CloseRequest(AtOnce) : atOnce(true) {}

    std::function<void()> callback;
    bool atOnce = false;
};

inline constexpr CloseRequest::AtOnce kAtOnce;

/// Pairs a node of the scene with the code that drives it: the root of screens, list cells, frames and armatures.
///
/// The view keeps its logic alive while it has a parent, so whoever opens a screen keeps nothing. Handlers given to
/// this class and to the view's own nodes may capture `this`. Wrap one in `guard` or `retained` when it goes to
/// something else, such as a dialog, a route or a model.
class BaseLogic : public Object, public Listener {
public:
    BaseLogic();
    ~BaseLogic() override;

    // Settings, made before opening.

    LAYER_TYPE viewLevel = BASE_LYAER;
    /// Hides the screens below it.
    bool fullScene = false;
    /// Has the caches cleaned when it is uncovered.
    bool clean = false;
    /// The stack also raises `MenuOpt_State` for it.
    bool mainMenuEvent = false;
    /// Stays visible under a page until `realSetCovered` is called. A full screen does so by itself, until the page
    /// has faded in over it.
    bool delayCoverd = false;

    int getLogicId() const { return logicId_; }
    std::string getClassName() const;
    /// The name of its layout, if it has one.
    virtual std::string_view getCSBName() const { return {}; }

    /// The root node, made on first use.
    virtual Node& getView() = 0;

    /// Opens on its layer, or as a child of `parent` that closes with `parentLogic`, which defaults to the logic that
    /// `parent` belongs to. Harmless when open.
    virtual Node& openView(Node* parent = nullptr, BaseLogic* parentLogic = nullptr) = 0;
    /// Harmless when closed or closing.
    virtual void closeView(CloseRequest request = {}) = 0;
    /// Closed when this returns, whatever an override of `closeView` does, unless it is in the middle of closing.
    void closeAtOnce();
    bool isOpen() const { return viewState_ == VIEW_STATE::OPEN; }
    /// Ends an exit animation now, with its callbacks.
    virtual void finishExit() {}
    void refreshView() { onRefresh(); }
    /// Called after opening, and on the main view whenever it is on top again.
    virtual void beTop() {}
    /// The back key, when this is the top screen.
    virtual void onESCClicked() { closeView(); }
    /// The view inside a frame; any other logic itself.
    virtual BaseLogic& getFramedLogic() { return *this; }

    // The view.

    void setVisible(bool visible) { getView().setVisible(visible); }
    bool isVisible() { return getView().isVisible(); }
    /// Before opening, it takes the place of centring for that opening.
    void setPosition(Vec2 position);
    Vec2 getPosition() { return getView().getPosition(); }
    Size getContentSize() { return getView().getContentSize(); }
    void addChild(Ref<Node> child) { getView().addChild(std::move(child)); }

    /// Null without such a node. Its own nodes come before those of the logics opened into it.
    Node* getChildByName(std::string_view name);
    Node* getChildByTag(int tag) { return getView().findChildByTag(tag); }
    /// The node that must be there; a missing one is a programming error, and gives a stand-in.
    template <class T = Node>
    T& node(std::string_view name) {
        if (T* found = dynamic_cast<T*>(getChildByName(name))) return *found;
        reportMissingNode(name);
        return *make<T>();
    }

    // Child logics. They close with this one.

    /// Opens a new logic in the middle of `parent`, and returns it.
    template <class Logic, class... Args>
    Logic& openChild(Node& parent, Args&&... args) {
        Ref<Logic> logic = make<Logic>(std::forward<Args>(args)...);
        logic->openView(&parent, this);
        return *logic;
    }
    /// Opens the logic with the placeholder's place, order, scale, tag and name, and removes the placeholder.
    void replaceWithLogicByNode(Node& placeholder, BaseLogic& logic);
    void replaceWithLogicByName(std::string_view name, BaseLogic& logic) { replaceWithLogicByNode(node(name), logic); }
    /// The same for a plain node, which also takes the anchor and the visibility.
    static void replaceWithNodeByNode(Node& placeholder, Ref<Node> replacement);
    void replaceWithNodeByName(std::string_view name, Ref<Node> other) { replaceWithNodeByNode(node(name), other); }
    const std::vector<Ref<BaseLogic>>& getChildLogics() const { return childLogics_; }
    void clearChildLogic();
    /// The node and the logic that it was opened into, or null.
    Node* getCustomParent() const { return customParent_.get(); }
    BaseLogic* getCustomParentLogic() const { return customParentLogic_.get(); }
    /// The logic whose view is that node or its nearest ancestor.
    static BaseLogic* owning(const Node& node);

    // Timers.

    /// These end when the view closes.
    TimerId after(double delay, std::function<void()> handler);
    TimerId every(double interval, std::function<void()> handler);
    /// Once in each second of the server's clock, from the next one on: a countdown that follows the clock's seconds,
    /// not those since it started.
    TimerId everySecond(std::function<void()> handler);
    /// These go on after closing, and keep the logic alive until they end or are unscheduled.
    TimerId schedule(std::function<void()> handler, double interval);
    TimerId scheduleOnce(std::function<void()> handler, double delay);
    TimerId scheduleForRepeat(std::function<void(int)> handler, double interval, int count);
    void unschedule(TimerId& id);

    /// The handler does nothing once this logic is gone.
    template <class Handler>
    auto guard(Handler handler) {
        return [self = Weak<BaseLogic>(this), handler = std::move(handler)](
                   auto&&... args) mutable -> decltype(void(std::declval<Handler&>()(args...))) {
            if (self) handler(args...);
        };
    }
    /// The handler keeps this logic alive, so it runs even after closing. Never store it in this logic's own children.
    template <class Handler>
    auto retained(Handler handler) {
        return [self = Ref<BaseLogic>(this), handler = std::move(handler)](
                   auto&&... args) mutable -> decltype(std::declval<Handler&>()(args...)) { return handler(args...); };
    }
    /// Runs once, when the view next closes.
    void whenClosed(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }

    // Being hidden under a full-screen screen.

    /// `visible` false covers it; `by` is the layer of the screen that does so.
    virtual void setCovered(bool visible, std::optional<LAYER_TYPE> by = {});
    /// Applies a cover that `delayCoverd` has held back.
    void realSetCovered();
    bool isCovered() const { return !cover_.uncovered; }
    /// Shows the view as its uncovering will, ahead of it, while what covers it is on its way out. A cover held back
    /// is dropped; the stack's uncovering then finds the view as it should be.
    void showAheadOfUncover();

protected:
    /// A screen registers its listeners here. They hear until it closes.
    virtual void initNetListener() {}
    virtual void initWebListener() {}
    virtual void initEventListener() {}
    virtual void onOpen() {}
    virtual void onClose() {}
    virtual void onRefresh() {}

    // The steps of opening and closing, for the classes that make the view.

    void bindListeners();
    /// Adds the view to `parent`, or else to its layer.
    void addToParent(Node* parent, BaseLogic* parentLogic);
    /// Marks it open, tells the stack and calls `onOpen`.
    void enter();
    /// Everything that closing does. False when it was not open, or is already at it.
    bool leave();
    bool isClosing() const { return closing_; }
    /// Lets go of the view, which has left its parent.
    virtual void dropView() = 0;
    /// Closes now, with no regard for overrides of `closeView`.
    virtual void forceClose() { leave(); }

    std::optional<Vec2> pos_;

private:
    struct Cover {
        bool uncovered = true;
        bool pending = false;
        /// While it is hidden by a cover, the visibility to go back to.
        std::optional<bool> restoredVisibility;
    };

    TimerId endOnClose(TimerId id);
    void reportMissingNode(std::string_view name);

    int logicId_;
    VIEW_STATE viewState_ = VIEW_STATE::CLOSE;
    bool closing_ = false;
    Cover cover_;
    Weak<Node> customParent_;
    Weak<BaseLogic> customParentLogic_;
    std::vector<Ref<BaseLogic>> childLogics_;
    std::vector<TimerId> timersUntilClose_;
    std::vector<std::function<void()>> cleanUps_;
};

/// Makes a screen and opens it on its layer: `openScreen<MailViewLogic>(tab);`
template <class Logic, class... Args>
Logic& openScreen(Args&&... args) {
    Ref<Logic> logic = make<Logic>(std::forward<Args>(args)...);
    logic->openView();
    return *logic;
}

/// Has a route open a screen, whose constructor takes the route or nothing.
template <class Route, class Logic>
void addRoute() {
    Router::get().add<Route>([]([[maybe_unused]] const Route& route) {
        if constexpr (std::is_constructible_v<Logic, const Route&>) {
            openScreen<Logic>(route);
        } else {
            openScreen<Logic>();
        }
    });
}

}  // namespace zorvy
