/*
 * Asks for a text and gives it to the callback of the button pressed. Both buttons go through
 * answer, so the left callback receives the typed text as well.
 */
#include "ui/prompts/CommonInputBoxViewLogic.h"

#include "core/Lang.h"
#include "engine/widgets/EditBox.h"

namespace zorvy {

CommonInputBoxViewLogic::CommonInputBoxViewLogic(route::InputBox options)
    : ViewBaseLogic("common/MessageView", SECOND_LYAER), options_(std::move(options)) {}

void CommonInputBoxViewLogic::onOpen() {
    button("Button_1").setCaption(getLang("取 消"));
    button("Button_2").setCaption(getLang("确 认"));
    onClick("Button_1", [this] { answer(options_.cbL); });
    onClick("Button_2", [this] { answer(options_.cbR); });

    text("txt_name").setString(options_.title);
    // Without a colour the title keeps that of the layout.
    if (options_.titleColor) text("txt_name").setColor(*options_.titleColor);
    EditBox& input = node<EditBox>("TextField_1");
    input.setMaxLength(options_.maxLen);
    input.setPlaceholder(options_.placehold);
    input.setText(options_.text);
}

std::string CommonInputBoxViewLogic::getValue() {
    return node<EditBox>("TextField_1").getText();
}

void CommonInputBoxViewLogic::answer(const std::function<void(const std::string&)>& callback) {
    // Read before closing, while the text field still belongs to an open view.
    const std::string value = getValue();
    // The exit starts first, so that a screen which the callback opens is not taken along.
    closeView();
    // With an empty callback the button merely closes the box.
    if (callback) callback(value);
}

}  // namespace zorvy
