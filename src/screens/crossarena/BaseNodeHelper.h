#pragma once

#include <functional>
#include <string_view>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Gives one node of a screen's layout a logic of its own, which is never stacked and ends with its screen. Every
/// handler it registers belongs to the screen.
class BaseNodeHelper {
public:
    using Handler = std::function<void(BaseNodeHelper& self, Node& tapped, ViewBaseLogic& screen)>;

    BaseNodeHelper(Node& view, ViewBaseLogic& parentLogic) : _view(view), _parentLogic(parentLogic) {}
    virtual ~BaseNodeHelper() = default;
    BaseNodeHelper(const BaseNodeHelper&) = delete;
    BaseNodeHelper& operator=(const BaseNodeHelper&) = delete;

    /// Finds the children and binds the taps. The owner calls it right after construction.
    virtual void onOpen() {}

    Node& getView() const { return _view; }
    /// A named node below the wrapped one.
    Node* getChildByName(std::string_view name) const { return _view.findChild(name); }
    /// A missing handler makes the tap do nothing.
    void addClickEventListenerByName(std::string_view name, Handler handler);

protected:
    Node& _view;
    ViewBaseLogic& _parentLogic;
};

}  // namespace zorvy
