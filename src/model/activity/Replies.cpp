/*
 * Turns a reply's result code into an optional toast and a yes or no that tells the handler
 * whether to stop.
 */
#include "model/activity/Replies.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/player/Lookup.h"

namespace zorvy {

void showCodeText(int code, CodeTexts texts) {
    if (const std::string_view key = nthName(code, texts); !key.empty()) showTips(getLang(key));
}

bool refused(int code, CodeTexts failures) {
    if (code == 0) return false;
    showCodeText(code, failures);
    return true;
}

}  // namespace zorvy
