#pragma once

// The function switches, and the state of the welfare centre and the limited activities.

#include <string>

namespace zorvy::sandbox {

/// Switches an activity or a feature on, from the start of today for that many days.
void switchOn(int group, int days, const std::string& parameters = {});
/// Ends every open record of the group now.
void switchOff(int group);
/// Ends every open record of every group now, as at the close of a season.
void switchAllOff();
/// Moves the end of the group's open records to that many seconds from now.
void setTimeLeft(int group, int seconds);

}  // namespace zorvy::sandbox
