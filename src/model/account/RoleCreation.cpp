#include "model/account/RoleCreation.h"

#include "core/Config.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/Tutorial.h"
#include "core/events/AccountEvents.h"
#include "core/events/AnalyticsEvents.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "protocol/player.pb.h"

namespace zorvy {

namespace {
constexpr int kNameTaken = 1;
}

void RoleCreation::init() {
    registerNetListener<pb::DseCreateRole>([this](const pb::DseCreateRole& reply) { onCreateReply(reply.res()); });
}

void RoleCreation::reqCreateRole(const std::string& name, int headCode, int camp) {
    name_ = name;
    headCode_ = headCode;
    pb::DceCreateRole request;
    request.set_name(name);
    request.set_head(headCode);
    request.set_camp(camp);
    sendRequest(request);
}

void RoleCreation::onCreateReply(int result) {
    const std::string name = std::exchange(name_, {});
    if (name.empty()) return;
    if (result != 0) {
        // Only a code above 0 has the general text; one below 0 that the tables do not word refuses in silence.
        const std::string key = fmt::format("bename_error_{}", result);
        if (hasLang(key)) {
            showTips(getLang(key));
        } else if (result > 0) {
            showTips(getLang("创建角色 失败 ") + std::to_string(result));
        }
        // The name may be taken by this very role, when the reply to an earlier request was lost.
        if (result == kNameTaken && PlayerData::get().createrole) goOn();
        return;
    }
    postEvent(event::Statistics_UserFunnel{event::Statistics_UserFunnel::Kind::character_complete});
    postEvent(event::Statistics_CreateRole{});
    postEvent(event::BeName_Close{});
    ServerChoiceHelper::get().saveRoleNameAndIcon(name, IconInfo::getHeadImage(headCode_));
    goOn();
    // The name-first way through leaves the store untold of the new role.
    if (Config::get().roleCreation == Config::RoleCreation::NameFirst) return;
    SDKManager::get().createPlayer();
    SDKManager::get().doSdkUserInfo(RoleReport::Created);
}

void RoleCreation::goOn() {
    PlayerData::get().createrole = true;
    Tutorial::get().onRoleCreated([] { postEvent(event::CampChoose_Close{}); });
}

}  // namespace zorvy
