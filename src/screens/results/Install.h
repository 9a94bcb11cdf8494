#pragma once

namespace zorvy {

/// Registers the result screens of every battle type, the statistics and the share dialog.
void installResults();

}  // namespace zorvy
