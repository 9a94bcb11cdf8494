/*
 * Shows the outcome of slot machine pulls: one popup for a single pull, another with a row for
 * each of many. Both take their symbols from SlotSpin and share showSymbol, which draws the plain
 * or the multiplied count. The single popup opens with plain counts and its close controls locked;
 * a match then runs one tagged sequence that marks the matched reels, shows the multiplied counts
 * and unlocks, while a pull without a match unlocks at once. Pulling again first closes the popup
 * and then runs the caller's callback.
 */
#include "screens/limitActivity/LA_SuperDoubleFind.h"

#include "components/effects/Effects.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "engine/action/Actions.h"
#include "model/player/Rewards.h"
#include "ui/screen/FrameRanges.h"
#include "ui/screen/LevelXViewLogic.h"

namespace zorvy {
namespace {

constexpr int kReels = 3;

// When the find effect opens and when the multiplied amounts show, for a pair and for three of a kind.
constexpr double kPairFind = 0.1;
constexpr double kPairShown = 1.0;
constexpr double kTripleFind = 0.7;
constexpr double kTripleShown = 1.7;
/// The tag of the reveal's steps, which closing cancels.
constexpr int kRevealTag = 6501;
// Both ranges lie on the layout's one timeline without overlapping, and frame 0, where a pull
// without a match rests, is outside both.
constexpr FrameRange kSixTimes{5, 50};
constexpr FrameRange kThirtyTimes{55, 100};

// The format receives the matched count first and the factor second: three equal amounts of a kind
// give "3" and "30".
std::string noteOf(const std::string& format, const SlotSpin& spin) {
    return BroadcastManager::concatStr(format, {std::to_string(spin.matchedCount), std::to_string(spin.factor)});
}

// Works on a copy, so the spin keeps its plain count and drawing it twice cannot multiply it
// twice. A count of 100 with factor 6 shows 600; with factor 0 it stays 100.
void showSymbol(Comp_ItemIconNode& icon, const SlotSpin::Symbol& symbol, bool multiplied) {
    Reward shown = symbol.reward;
    if (multiplied) shown.count = symbol.shown();
    icon.UpdateInfo(shown);
}

}  // namespace

LA_SuperDoubleFind::LA_SuperDoubleFind(int freeTimes, int cost, SlotSpin spin, std::function<void()> again)
    : ViewBaseLogic("limitActivity/LimitActivity_SuperDoubleFind", SECOND_LYAER),
      freeTimes_(freeTimes),
      cost_(cost),
      spin_(std::move(spin)),
      again_(std::move(again)) {}

void LA_SuperDoubleFind::onOpen() {
    // The result stands at once over the reels that roll behind it, and goes as quickly.
    if (LevelXViewLogic* frame = getFrame()) {
        frame->openAction = Level3View_quick.show;
        frame->closeAction = Level3View_quick.hide;
    }
    // The label's own text is the format, so it must be read before the note overwrites it further
    // down.
    tipsFormat_ = text("tips").getString();
    button("Button_2_1").setVisible(freeTimes_ == 0);
    button("Button_2").setVisible(freeTimes_ > 0);
    text("Text_15").setString(std::to_string(cost_));
    // A tap beside the popup closes it only once the close controls are usable. The frame sets its own handler
    // after this opening, so this one follows it.
    after(0, [this] {
        if (LevelXViewLogic* frame = getFrame())
            frame->setOnBGClick([this] {
                if (unlocked_) closeView();
            });
    });
    onClick("Button_2", [this] { closeThenAgain(); });
    onClick("Button_2_1", [this] { closeThenAgain(); });
    onClick("Button_3", [this] { closeView(); });
    // After the handlers, which make their buttons touchable.
    button("Button_2_1").setEnabled(false);
    // Button_2 is left usable, so a free pull may cut the reveal short; onClose then cancels what
    // remains of it.
    button("Button_3").setEnabled(false);
    unlocked_ = false;

    for (int i = 0; i < kReels; ++i) {
        Comp_ItemIconNode& icon = itemIcon(node(fmt::format("ProjectNode_{}", i + 1)));
        icon.setAllowClick(false);
        const bool present = i < std::ssize(spin_.symbols);
        icon.setVisible(present);
        if (present) showSymbol(icon, spin_.symbols[i], false);
    }
    text("tips").setString(spin_.matchedCount > 1 ? noteOf(tipsFormat_, spin_) : "");

    // Both times count from the opening, and the second delay is their difference: a pair waits
    // 0.1 s and then 0.9 s, three of a kind 0.7 s and then 1.0 s.
    double find = kPairFind;
    double shown = kPairShown;
    switch (spin_.factor) {
        // With nothing to reveal, this returns before any sequence is built, so the unlocking has
        // to happen here.
        case 0: gotoFrameAndPause(0); return unlock();
        case 2: break;
        default:
            playByName(spin_.factor == 30 ? kThirtyTimes : kSixTimes);
            find = kTripleFind;
            shown = kTripleShown;
    }
    const auto markMatches = guard([this] {
        for (int i = 0; i < std::ssize(spin_.symbols) && i < kReels; ++i) {
            // Symbols outside the match have factor 0 and get no effect: with a pair on the first
            // and third reels, the second stays bare.
            if (spin_.symbols[i].factor > 0)
                openEffect(node(fmt::format("ProjectNode_{}", i + 1)), Effect::EffectSuperDoubleFind);
        }
    });
    const auto reveal = guard([this] {
        showMultiplied();
        unlock();
    });
    // Both steps are the popup's own actions, so they end with it, and whatever waits for the popup to stand still
    // waits for its buttons to unlock too.
    getView().runAction(
        act::tagged(kRevealTag, act::sequence(act::delay(static_cast<float>(find)), act::call(markMatches),
                                              act::delay(static_cast<float>(shown - find)), act::call(reveal))));
}

void LA_SuperDoubleFind::onClose() {
    getView().stopActionByTag(kRevealTag);
}

// Redraws the unmatched symbols too, which is harmless because shown() returns their plain count.
void LA_SuperDoubleFind::showMultiplied() {
    for (int i = 0; i < std::ssize(spin_.symbols) && i < kReels; ++i)
        showSymbol(itemIcon(node(fmt::format("ProjectNode_{}", i + 1))), spin_.symbols[i], true);
}

void LA_SuperDoubleFind::unlock() {
    button("Button_2_1").setEnabled(true);
    button("Button_3").setEnabled(true);
    unlocked_ = true;
}

void LA_SuperDoubleFind::closeThenAgain() {
    // The closing callback holds a copy instead of the popup itself, since it runs once the popup
    // has closed and its members may be gone.
    std::function<void()> again = again_;
    closeView([again] {
        if (again) again();
    });
}

LA_SuperDoubleFindMoreNode::LA_SuperDoubleFindMoreNode()
    : ViewBaseLogic("limitActivity/LimitActivity_SuperDouble10Node") {}

void LA_SuperDoubleFindMoreNode::UpdateInfo(const SlotSpin& spin, int) {
    // Read once only: on a second call the label may hold a filled-in note, which would no longer
    // work as a format.
    if (noteFormat_.empty()) noteFormat_ = text("Text_23").getString();
    for (int i = 0; i < kReels; ++i) {
        Comp_ItemIconNode& icon = itemIcon(node(fmt::format("ProjectNode_{}", i + 1)));
        icon.setAllowClick(false);
        const bool present = i < std::ssize(spin.symbols);
        icon.setVisible(present);
        if (present) showSymbol(icon, spin.symbols[i], true);
    }
    text("Text_23").setVisible(spin.matchedCount > 1);
    if (spin.matchedCount > 1) text("Text_23").setString(noteOf(noteFormat_, spin));
}

LA_SuperDoubleFindMoreLogic::LA_SuperDoubleFindMoreLogic(std::string againText, int cost, std::function<void()> again,
                                                         std::vector<SlotSpin> spins, int freeTimes)
    : ViewBaseLogic("limitActivity/LimitActivity_killwolfReward2Layer", SECOND_LYAER),
      againText_(std::move(againText)),
      cost_(cost),
      again_(std::move(again)),
      freeTimes_(freeTimes),
      spins_(std::move(spins)) {}

void LA_SuperDoubleFindMoreLogic::onOpen() {
    text("txt_again").setString(againText_);
    text("txt_cost").setString(std::to_string(cost_));
    Button& free = button("Button_1_free");
    free.setCaption(againText_);
    free.setVisible(freeTimes_ > 0);
    // The paid button needs both a callback and no free pulls left, so it never stands beside the
    // free one.
    button("Button_1").setVisible(freeTimes_ <= 0 && again_ != nullptr);
    const auto drawAgain = [this] {
        std::function<void()> again = again_;
        closeView([again] {
            if (again) again();
        });
    };
    onClick(free, drawAgain);
    onClick("Button_1", drawAgain);
    onClick("Button_2", [this] { closeView(); });
    rows_ = make<TableViewLogic<SlotSpin, LA_SuperDoubleFindMoreNode>>(
        *this, "list", ListSettings{.gap = 4, .emptyNote = "txt_empty"});
    rows_->reloadData(spins_);
}

void LA_SuperDoubleFindMoreLogic::onClose() {
    // The list exists only once onOpen has reached its end, hence the test.
    if (rows_) rows_->close();
}

}  // namespace zorvy
