#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/TextClient.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Widget.h"

namespace zorvy {

class Label;
class SpriteFrame;
struct TextLayout;

/// Enter gives `Ended` and then `Return`; any other end of the editing gives only `Ended`.
enum class EditEvent { Began, Ended, Changed, Return };

/// A box that the player types a line of text into. What it holds is always valid UTF-8 without control characters.
class EditBox : public Widget, public TextClient {
public:
    explicit EditBox(Size size = {240, 48});
    ~EditBox() override;

    /// Cut to the length limit. It raises no event.
    void setText(std::string_view text);
    std::string getText() const;
    void setPlaceholder(std::string_view text);
    const std::string& getPlaceholder() const { return placeholder_; }
    /// In characters; 0 is no limit.
    void setMaxLength(int characters);
    void setPassword(bool password);
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
    /// Wraps the text from the top, where otherwise it moves sideways to keep the caret in view.
    void setMultiline(bool multiline);

    /// A box with a background keeps its text clear of the edges.
    void setBackground(std::string_view picture);
    void setFontSize(float size);
    void setFontColor(Color color);
    void setPlaceholderColor(Color color);
    void setAlignment(TextAlign align);

    void focus();
    bool isFocused() const { return focused_; }

    std::function<void(EditEvent)> onEvent;

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void focusChanged(bool focused) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    void update(float dt) override;
    void onExit() override;
    void onSizeChanged() override { refresh(); }
    void lookChanged() override { setGrey(!isBright()); }

private:
    void touched(TouchPhase phase, const Touch& touch) override;
    /// Puts in, at the caret, what the box accepts of the text; false when that is nothing.
    bool insert(std::string_view text);
    void raise(EditEvent event);
    void refresh();
    Rect getTextArea() const;
    /// The text as it is shown: masked, and with the composition at the caret.
    std::string getShownText() const;
    TextLayout layOutShownText() const;

    Ref<Node> clip_;
    Ref<Label> label_;
    std::shared_ptr<SpriteFrame> background_;
    std::u32string text_;
    std::u32string composition_;
    std::string placeholder_;
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 0;
    /// The top of the caret in the label, counted from its top left corner.
    Vec2 caretPoint_;
    Color fontColor_ = palette::text;
    Color placeholderColor_ = palette::muted;
    TextAlign align_ = TextAlign::Left;
    float blinkTime_ = 0;
    bool password_ = false;
    bool digitsOnly_ = false;
    bool multiline_ = false;
    bool focused_ = false;
};

}  // namespace zorvy
