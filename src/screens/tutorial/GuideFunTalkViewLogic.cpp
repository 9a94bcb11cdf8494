/*
 * Places the dialogue box for each page and sends the page's control to the overlay. A page with a
 * target and a set touchTab entry ignores taps on the panel, and moves on when Guide_Talk_OnNext
 * arrives.
 */
#include "screens/tutorial/GuideFunTalkViewLogic.h"

#include "engine/input/Clickable.h"

namespace zorvy {
namespace {

constexpr float kBottomMargin = 16;
constexpr float kTopMargin = 50;

// A list may be shorter than the talk; a missing entry means no target, a tappable panel or a box
// at the bottom.
template <class T>
T entryOf(const std::vector<T>& list, std::size_t page) {
    return page < list.size() ? list[page] : T{};
}

}  // namespace

GuideFunTalkViewLogic::GuideFunTalkViewLogic(std::function<void()> cb, Introduction talk)
    : GuideDialogue("guide/NewPlayerNpcTalkFun", std::move(cb), talk.guideStep), talk_(std::move(talk)) {}

void GuideFunTalkViewLogic::initEventListener() {
    registerEventListener<event::Guide_Talk_OnNext>([this] { onNext(); });
    // Without the overlay, a page that waits for its control could never be passed.
    registerEventListener<event::GuideFun_Exit>([this] {
        talk_.touchTab.clear();
        setTouchEnabled(node("Panel_fix"), true);
    });
}

void GuideFunTalkViewLogic::onPage(std::size_t page) {
    const event::GuideTarget target = entryOf(talk_.pos, page);
    if (page > 0) postEvent(event::Guide_Fun_Update{target});
    setTouchEnabled(node("Panel_fix"), !(target && entryOf(talk_.touchTab, page)));

    const bool atTop = entryOf(talk_.talkPos, page);
    Node& box = node("Panel_talk");
    // The anchor follows the chosen edge, so the box's height does not matter: in a window 750
    // high its top stands at 700.
    box.setAnchorPoint({.5f, atTop ? 1 : 0});
    box.setPosition({winCenter().x, atTop ? winSize().height - kTopMargin : kBottomMargin});
}

}  // namespace zorvy
