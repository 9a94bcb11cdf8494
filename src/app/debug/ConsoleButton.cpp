/*
 * Loads the button's layout under the parent and returns its holder node; the inner node takes the
 * click and bears the caption as its name.
 */
#include "app/debug/ConsoleButton.h"

#include "engine/input/Clickable.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"

namespace zorvy {

Node& addConsoleButton(Node& parent, const std::string& caption, Vec2 position, std::function<void()> onClick) {
    const Ref<Node> holder = loadLayout("debug/ConsoleButton").root;
    holder->setPosition(position);
    parent.addChild(holder);
    holder->child<Label>("caption").setString(caption);
    Node& button = holder->child("button");
    // The name lets the button be found by its caption.
    button.setName(caption);
    setOnClick(button, std::move(onClick));
    return *holder;
}

}  // namespace zorvy
