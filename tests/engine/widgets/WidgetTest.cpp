/*
 * Checks buttons, check boxes, images, progress bars and edit boxes by playing taps, keys and
 * typed text into the one Input. Handlers write what they hear into locals, which the tests
 * compare with the widget's own state, so the order of events is checked as well as the result.
 * What a widget looks like is read from its labels or, for the pressed button, from the recorded
 * vertices.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

class WidgetTest : public RunTest {
protected:
    Node& scene = Director::get().getScene();
    Input& input = Input::get();
};

TEST_F(WidgetTest, ADisabledButtonTakesNoTapAndGetsItsCaptionColourBack) {
    Button& button = scene.add<Button>("kit/button_plain", "确定");
    int clicks = 0;
    setOnClick(button, [&] { ++clicks; });
    button.setCaptionColors(std::nullopt, palette::muted);
    // Recolours the caption through the child itself and not through the button. The button must
    // remember this colour when it turns muted and bring it back when enabled.
    button.child<Label>("txt").setColor(palette::good);

    input.touchBegan({});
    EXPECT_TRUE(button.isPressed());
    // Disabled while the finger is down: the press is dropped at once, and lifting the finger must
    // not count as a click.
    button.setEnabled(false);
    input.touchEnded({});
    input.tap({});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(button.getLabel().getColor(), palette::muted);

    button.setEnabled(true);
    EXPECT_EQ(button.getLabel().getColor(), palette::good);
    // Unlike setEnabled, this does not keep the button from taking taps.
    button.setBright(false);
    input.tap({});
    EXPECT_EQ(clicks, 1);
}

// Held down, a button sinks a little about its middle, or as far as its screen asks.
TEST_F(WidgetTest, AHeldButtonShrinksAboutItsMiddle) {
    // Gives the smallest box around the vertices of the whole scene, so the button must be the
    // only thing drawn.
    const auto drawnBox = [] {
        DrawList list;
        list.recordScene();
        const Vertex& first = list.vertices().front();
        // Starts as a point on the first vertex. Starting from an empty box at the origin would
        // stretch the result to include the origin.
        Rect box{first.x, first.y, 0, 0};
        for (const Vertex& corner : list.vertices()) {
            const float left = std::min(box.x, corner.x);
            const float bottom = std::min(box.y, corner.y);
            box = {left, bottom, std::max(box.right(), corner.x) - left, std::max(box.top(), corner.y) - bottom};
        }
        return box;
    };
    // The empty value leaves the button at its default scale of .96, the other asks for .9.
    for (const std::optional<float> asked : {std::optional<float>(), std::optional(.9f)}) {
        const float scale = asked.value_or(.96f);
        Button& button = scene.add<Button>("kit/button_plain");
        button.setContentSize({200, 60});
        button.setAnchorPoint({.5f, .5f});
        button.setPosition({300, 200});
        if (asked) button.setPressedScale(*asked);
        const Rect normal = drawnBox();
        input.touchBegan({300, 200});
        const Rect held = drawnBox();
        input.touchEnded({300, 200});
        EXPECT_NEAR(held.width, normal.width * scale, .01) << scale;
        EXPECT_NEAR(held.height, normal.height * scale, .01) << scale;
        EXPECT_NEAR(held.center().x, normal.center().x, .01) << scale;
        EXPECT_NEAR(held.center().y, normal.center().y, .01) << scale;
        EXPECT_EQ(drawnBox(), normal) << "let go, it stands as before";
        // The next round would otherwise measure both buttons together.
        button.removeFromParent();
    }
}

TEST_F(WidgetTest, ACheckBoxFlipsAfterItsClickUnlessTheHandlerHasSetIt) {
    CheckBox& check = scene.add<CheckBox>("kit/check_off", "kit/check_on");
    std::vector<bool> seen;
    setOnClick(check, [&] { seen.push_back(check.isSelected()); });
    check.onChanged = [&](bool selected) { seen.push_back(selected); };
    input.tap({});
    // The click handler runs before the flip and still sees false; onChanged then reports the new
    // state.
    EXPECT_THAT(seen, ElementsAre(false, true));

    // The box is already selected, so this call changes no value. It must still count as the
    // handler's decision, or the flip would deselect the box.
    setOnClick(check, [&] { check.setSelected(true); });
    input.tap({});
    EXPECT_TRUE(check.isSelected());
}

TEST_F(WidgetTest, ImagesKeepTheirBoxAndBarsTheirRange) {
    ImageView& image = scene.add<ImageView>("icon/gold", Size(32, 40));
    image.setPicture("kit/button_plain");
    EXPECT_EQ(image.getContentSize(), Size(32, 40));

    ProgressBar& bar = scene.add<ProgressBar>();
    // NaN compares false with everything, so limiting by comparison alone could let it through; it
    // has to become 0.
    for (const auto& [given, kept] : {std::pair(NAN, 0.f), {INFINITY, 100.f}, {-5.f, 0.f}, {38.5f, 38.5f}}) {
        bar.setPercent(given);
        EXPECT_EQ(bar.getPercent(), kept);
    }
}

TEST_F(WidgetTest, AnEditBoxEditsWholeCharactersWithinItsLimit) {
    EditBox& edit = scene.add<EditBox>();
    std::vector<EditEvent> events;
    edit.onEvent = [&](EditEvent event) { events.push_back(event); };
    edit.setMaxLength(5);
    // Nothing has the focus yet, so this text must not reach the box. The tap that follows gives
    // it the focus.
    input.textEntered("ignored");
    input.tap({});

    input.textComposed("jian");
    // While a composition is open, its letters are not part of the text, and this key causes no
    // Changed event.
    input.keyPressed(Key::Backspace);
    EXPECT_EQ(edit.getText(), "");
    input.textEntered("舰\n队a\xFF😀太长");
    // The newline is dropped and the invalid byte becomes one character. That makes five with the
    // emoji, so the last two no longer fit.
    EXPECT_EQ(edit.getText(), "舰队a\uFFFD😀");
    // The box is full, so this changes nothing and sends no event.
    input.textEntered("满");
    input.keyPressed(Key::Left);
    // The cursor stands before the emoji, so this removes the replacement mark. Home and Delete
    // then remove the first character.
    input.keyPressed(Key::Backspace);
    input.keyPressed(Key::Home);
    input.keyPressed(Key::Delete);
    input.keyPressed(Key::Enter);
    EXPECT_EQ(edit.getText(), "队a😀");
    using enum EditEvent;
    // The three changes are the accepted text and the two deletions. Enter ends the editing before
    // it reports Return.
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Ended, Return));
}

TEST_F(WidgetTest, AnEditBoxLetsGoOfTheKeyboard) {
    // The Ref keeps the box alive after the last way has removed it from the scene, since its
    // focus is still checked then.
    const Ref<EditBox> edit = scene.add<EditBox>();
    bool typing = false;
    int backs = 0;
    // A box with a value means that text input is open, an empty one that it has ended.
    input.textInputChanged.connect([&](std::optional<Rect> box) { typing = box.has_value(); }).detach();
    input.backPressed.connect([&] { ++backs; }).detach();
    // Removal has to come last, because nothing puts the box back into the scene.
    const std::function<void()> ways[] = {
        [&] { input.keyPressed(Key::Back); },
        [&] {
            input.tap({500, 500});
        },
        [&] { edit->setVisible(false); },
        [&] { edit->removeFromParent(); },
    };
    for (const auto& leave : ways) {
        // Undoes the hiding of the round before.
        edit->setVisible(true);
        edit->focus();
        EXPECT_TRUE(typing);
        leave();
        nextFrame();
        EXPECT_FALSE(typing || edit->isFocused());
    }
    // The Back key that closed the edit box must not also count as going back; with no box in
    // focus it does.
    EXPECT_EQ(backs, 0);
    input.keyPressed(Key::Back);
    EXPECT_EQ(backs, 1);
}

TEST_F(WidgetTest, APasswordIsInNoLabelAndAnEmptyBoxShowsItsPlaceholder) {
    EditBox& edit = scene.add<EditBox>();
    // Relies on the label being the first child of the edit box's first child. Casting to a
    // reference throws if that arrangement changes.
    const Label& shown = dynamic_cast<Label&>(*edit.getChildren()[0]->getChildren()[0]);
    edit.setPassword(true);
    edit.setPlaceholder("口令");
    EXPECT_EQ(shown.getString(), "口令");
    EXPECT_EQ(shown.getColor(), palette::muted);
    edit.focus();
    input.textComposed("mi");
    // Letters still being composed are masked too, one dot for each.
    EXPECT_EQ(shown.getString(), "••");
    input.textComposed("");
    // With the composition gone the box is empty again and shows its placeholder, even while it
    // has the focus.
    EXPECT_EQ(shown.getString(), "口令");
    edit.setText("秘密1");
    // One dot per character, not per byte. The placeholder stays readable, and getText still
    // returns the real text.
    EXPECT_EQ(shown.getString(), "•••");
    EXPECT_EQ(shown.getColor(), palette::text);
    EXPECT_EQ(edit.getText(), "秘密1");
    // The Run must also be able to end in the middle of the typing.
    input.textComposed("mi");
}

}  // namespace
}  // namespace zorvy
