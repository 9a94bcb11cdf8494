#include "model/social/SocialReplies.h"

#include "core/Lang.h"
#include "core/Prompts.h"

namespace zorvy {

void showRefusal(std::string_view prefix, int code) {
    const std::string key = fmt::format("{}{}", prefix, code);
    showTips(hasLang(key) ? getLang(key) : getLang("操作失败(%s)", code));
}

}  // namespace zorvy
