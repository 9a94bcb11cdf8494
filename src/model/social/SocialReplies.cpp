/*
 * Passes a refusal's key prefix and code unchanged to showCodeTips.
 */
#include "model/social/SocialReplies.h"

#include "core/Prompts.h"

namespace zorvy {

void showRefusal(std::string_view prefix, int code) {
    showCodeTips(prefix, code);
}

}  // namespace zorvy
