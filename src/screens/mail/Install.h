#pragma once

namespace zorvy {

/// Registers the mailbox, and the popup in which a message is written.
void installMail();

}  // namespace zorvy
