#pragma once

#include <string>

#include "core/TextPiece.h"

namespace pb {
class MailData;
}

namespace zorvy {

/// A mail of the mailbox in words.
struct MailText {
    std::string title;
    TextPieces content;
};

/// A mail whose row is unknown has an empty title and content.
MailText describeMail(const pb::MailData& mail);

}  // namespace zorvy
