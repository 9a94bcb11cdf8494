/*
 * Trains a ship's four figures and lets the player keep or drop the outcome. The ship's own train
 * data holds both the kept values and the last result, so the screen stores no result itself;
 * hasResult() decides from that data whether there is something to decide on. train() checks the
 * costs and asks for a new result, and decide() settles the pending one. Replies about a ship
 * other than the one last trained are ignored.
 */
#include "screens/fleet/TankTrainViewLogic.h"

#include "core/ExplainId.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/fleet/VipRights.h"

namespace zorvy {

namespace {

constexpr int kTenTimes = 10;

// The result is a new total, not a difference. With 120 kept, a result of 112 and a cap of 200,
// the bar stands at 60 percent, the text reads 120/200 and the change is -8 in the bad colour.
// Without a result the change text is empty.
void showTraining(Node& line, int kept, std::optional<int> result, int cap) {
    line.child<ProgressBar>("bar").setPercent(cap > 0 ? 100.f * static_cast<float>(kept) / static_cast<float>(cap) : 0);
    line.child<Label>("txt_bar").setString(fmt::format("{}/{}", kept, cap));
    // Widened to 64 bits so that the subtraction can't overflow.
    const std::int64_t change = std::int64_t{result.value_or(kept)} - kept;
    Label& label = line.child<Label>("txt_change");
    label.setString(result ? fmt::format("{:+}", change) : "");
    label.setColor(change > 0 ? palette::good : change < 0 ? palette::bad : palette::muted);
}

}  // namespace

TankTrainViewLogic::TankTrainViewLogic(const route::TankTrain& wanted)
    : ShipPage("fleet/TankTrainView", wanted.from, wanted.sid) {}

void TankTrainViewLogic::initNetListener() {
    registerNetListener<pb::DseTrain>([this](const pb::DseTrain& reply) {
        if (reply.has_tankid() && reply.tankid() != askedSid_) return;
        report(reply.res(), "训练完成", {"战舰不存在", "未满足条件", "训练材料不足"});
    });
}

void TankTrainViewLogic::bindControls() {
    showTopBar("战舰训练", BaseInfoHelper::TRAIN);
    kinds_ =
        make<TabGroup>(*this, std::vector<std::string>{"kind_1", "kind_2", "kind_3"}, [this](int) { refreshView(); });
    onGuidedClick(node("btn_start"), [this] { train(false); });
    onGuidedClick(node("btn_save"), [this] { decide(true); });
    onClick("btn_ten", [this] { train(true); });
    onClick("btn_drop", [this] { decide(false); });
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::TANK_TRAIN}); });
}

bool TankTrainViewLogic::hasResult() const {
    const pb::TrainData& training = ship().train();
    // One positive value among the four is enough; the others may be zero and still belong to the
    // result.
    return training.lasthp() > 0 || training.lastattack() > 0 || training.lastfiredef() > 0 ||
           training.lastexpldef() > 0;
}

std::vector<Cost> TankTrainViewLogic::costs(int times) const {
    // Rows of the training table are numbered from 1, tabs from 0. The request in train() adds the
    // same 1.
    const TrainDataTemplate& kind = TrainDataTemplate::findOrBlank(kinds_->getSelected() + 1);
    std::vector costs{costOf({RewardKind::Item, kind.costItem, kind.costItemCount * times})};
    // A kind may cost the item alone. Where it has a currency, anything but gold is charged as
    // diamonds.
    if (kind.costType != TrainCurrency::None) {
        const RewardKind currency = kind.costType == TrainCurrency::Gold ? RewardKind::Gold : RewardKind::Diamond;
        costs.push_back(costOf({currency, 0, kind.costCredit * times}));
    }
    return costs;
}

void TankTrainViewLogic::showShip() {
    const pb::TrainData& training = ship().train();
    const TrainCaps caps = TankAttribute::getTrainMaxInfoByData(ship().level());
    // The four lines show a change together or not at all. Once a result exists, a value of 0
    // counts as well: with 50 kept it reads -50.
    const auto result = [this](int value) { return hasResult() ? std::optional(value) : std::nullopt; };
    showTraining(node("train_hp"), training.hp(), result(training.lasthp()), caps.hp);
    showTraining(node("train_attack"), training.attack(), result(training.lastattack()), caps.attack);
    showTraining(node("train_fireDef"), training.firedef(), result(training.lastfiredef()), caps.fireDef);
    showTraining(node("train_explosionDef"), training.expldef(), result(training.lastexpldef()), caps.explosionDef);
    // The price shown is for one training; the tenfold price is worked out in train() when that
    // button is tapped.
    showCosts(node("costs"), costs(1));
    button("btn_save").setBright(hasResult());
    button("btn_drop").setBright(hasResult());
}

std::vector<GuidedViewLogic::Target> TankTrainViewLogic::guideTargets() {
    return {{{GuideType::TankView_Training_MakeSure}, &node("btn_start")},
            {{GuideType::TankView_Training_Save}, &node("btn_save")}};
}

void TankTrainViewLogic::train(bool ten) {
    if (ten && !checkVipRight(&VipTemplate::autoTrainTen)) return;
    // Ten trainings must be covered in full: a kind that takes 3 items needs 30. The first cost
    // that falls short picks the dialog, and the item comes before the currency.
    for (const Cost& cost : costs(ten ? kTenTimes : 1)) {
        if (cost.isCovered()) continue;
        if (cost.price.type == RewardKind::Item) return open(route::PopJump{route::PopJump::JUMP_TainBoom});
        return cost.price.type == RewardKind::Gold ? showGoldDlg() : showPayDlg();
    }
    askedSid_ = ship().id();
    TankInfo::get().reqTankTrain(askedSid_, kinds_->getSelected() + 1, ten);
}

void TankTrainViewLogic::decide(bool save) {
    if (!hasResult()) return showTips(getLang("请先进行训练"));
    pb::DceSaveTrain request;
    request.set_tankid(ship().id());
    // Dropping is sent as a request without the save field, so both buttons share one message.
    if (save) request.set_save(true);
    sendRequest(request, {.onlySend = true});
}

}  // namespace zorvy
