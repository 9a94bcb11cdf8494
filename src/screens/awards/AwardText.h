// The words on an award's card.
#pragma once

#include <string>

namespace pb {
class AwardData;
}

namespace zorvy {

struct AwardText {
    std::string title;
    std::string description;
};

/// Both are empty for an unknown kind of award, and the description for one that lacks its parameters.
AwardText describeAward(const pb::AwardData& award);

}  // namespace zorvy
