#pragma once

#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/timeline/FrameRange.h"
#include "engine/widgets/Button.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {

class LevelXViewLogic;
class Timeline;

/// A screen, popup, panel or list cell whose view is a layout. It binds its nodes in `onOpen`, and loads the layout
/// afresh each time it opens. A layout that needs no code can be opened as this class itself.
class ViewBaseLogic : public BaseLogic {
public:
    /// `SECOND_LYAER`, `THIRD_LYAER` and `BASE_II_LYAER` put it in an animated frame; the last also sets `fullScene`.
    explicit ViewBaseLogic(std::string layout, LAYER_TYPE layer = BASE_LYAER);
    ~ViewBaseLogic() override;

    std::string csbName;
    /// A tap beside the popup does not close it.
    bool ignoreBgTouch = false;
    /// How dark the popup's frame makes the screens behind it, 0 to 255.
    std::optional<int> backGrayOpacity;

    std::string_view getCSBName() const override { return csbName; }
    Node& getView() override;
    Node& openView(Node* parent = nullptr, BaseLogic* parentLogic = nullptr) override;
    void closeView(CloseRequest request = {}) override;
    void finishExit() override;
    /// Whether it is open, but playing its exit.
    virtual bool isExiting() const;
    /// The frame around it, while it is open in one.
    LevelXViewLogic* getFrame() const;

    // Nodes that must be there.

    Label& text(std::string_view name) { return node<Label>(name); }
    Sprite& image(std::string_view name) { return node<Sprite>(name); }
    Button& button(std::string_view name) { return node<Button>(name); }
    /// Sets the caption, the child "txt", of a button or check box to the text of that key.
    void setButtonName(std::string_view name, std::string_view langKey);

    // Touch, on widgets and plain nodes alike. A later handler replaces the earlier one.

    Node& onClick(std::string_view name, std::function<void()> handler) { return onClick(node(name), handler); }
    Node& onClick(Node& target, std::function<void()> handler);
    /// Hears every phase of a touch that begins on the node. One that is released outside ends as `Cancelled`.
    Node& onTouch(Node& target, std::function<void(TouchPhase, const Touch&)> handler);
    /// Lets touches pass through the node again.
    static void removeClickEventListener(Node& target);
    /// Makes the node close this screen, with the sound of closing.
    void closeOnClick(std::string_view name = "btn_close");

    // The layout's timeline. Playing opens a closed screen first.

    Timeline& timeline();
    void play(bool loop = false);
    void playByName(FrameRange range, bool loop = false);
    void gotoFrameAndPause(int frame);
    /// Stops on the frame before the last of the range.
    void stop();
    void setFrameEventCallFunc(std::function<void(const std::string& event)> handler);
    void setLastFrameCallFunc(std::function<void()> handler);
    /// Gives this view's nodes the tracks that the nodes of those names have in another layout's timeline.
    void copyAnimByName(Node& fromRoot, const std::vector<std::string>& fromNames,
                        const std::vector<std::string>& toNames = {});
    void removeAnimByNames(const std::vector<std::string>& names);

protected:
    /// The frame's entrance has ended.
    virtual void openActionListener() {}
    /// The frame's exit has ended, and the view is about to close.
    virtual void closeActionListener() {}

    /// Closes now, without its frame. Only frames, and screens with an exit of their own, call it.
    void realCloseView(const std::function<void()>& callback = {});
    void dropView() override;
    void forceClose() override;

private:
    friend class LevelXViewLogic;

    void place(Node* parent, BaseLogic* parentLogic);
    void center();

    Ref<Node> root_;
    Weak<LevelXViewLogic> frame_;
    bool opening_ = false;
};

}  // namespace zorvy
