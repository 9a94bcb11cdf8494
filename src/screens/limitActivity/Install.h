#pragma once

namespace zorvy {

/// The screens of the limited draws that the activity hub opens.
void installLimitActivity();

}  // namespace zorvy
