// The modes that can be played a few times a day.
#pragma once

namespace zorvy::route {

struct DailyEvents {
    enum class Kind { Any, Gold, Tech };

    Kind kind = Kind::Any;
};

/// The way into the oil-field guard from the main menu.
struct Guard {};

}  // namespace zorvy::route
