#pragma once

#include <vector>

#include "engine/input/TouchListener.h"

namespace zorvy {

/// The node component that holds a node's touch listeners, the oldest first.
struct ListenerList : Object {
    std::vector<Ref<TouchListener>> listeners;
};

}  // namespace zorvy
