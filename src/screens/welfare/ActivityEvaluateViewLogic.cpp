/*
 * A tap on the button tells the server of the rating and then opens the store page, without
 * waiting for a reply.
 */
#include "screens/welfare/ActivityEvaluateViewLogic.h"

#include "host/Browser.h"
#include "net/NetMessageSystem.h"
#include "net/WebInfo.h"
#include "protocol/system.pb.h"

namespace zorvy {
namespace {

void rate() {
    sendRequest(pb::DceFiveStarJudge{});
    const std::string& storePage = WebInfo::get().getWebInfo().update;
    // An address without a web scheme, an empty one included, opens nothing, though the request
    // has already gone out.
    if (storePage.starts_with("http://") || storePage.starts_with("https://")) Browser::get().openUrl(storePage);
}

}  // namespace

ActivityEvaluateViewLogic::ActivityEvaluateViewLogic() : ActivityTab("activity/Evaluate") {}

void ActivityEvaluateViewLogic::onOpen() {
    onClick("btn_go", rate);
}

}  // namespace zorvy
