#include "screens/login/BenameView.h"

#include "components/effects/Effects.h"
#include "core/Analytics.h"
#include "core/Camp.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/AccountEvents.h"
#include "model/account/RoleCreation.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/text/SensitiveWordManager.h"
#include "protocol/player.pb.h"
#include "screens/login/NameField.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

namespace {

using NameCheck::kHeadsPerCamp;

constexpr FrameRange TL_ChooseHeadOpenAni{0, 89};
constexpr int kHeadChangeCost = 300;
constexpr double kTypingInterval = 0.02;
constexpr float kChosenHeadShift = 40;

}  // namespace

BenameView::BenameView(int camp, bool isChangHead)
    : ViewBaseLogic(channelLayout("campChoose", "PlayerCreat_choosehead")),
      camp_(isCamp(camp) ? camp : CAMP_ID::HONOR),
      isChangHead_(isChangHead) {
    fullScene = true;
}

void BenameView::initNetListener() {
    registerNetListener<pb::DseResetHead>([this](const pb::DseResetHead& reply) { onHeadChanged(reply.res()); });
}

void BenameView::onOpen() {
    onClick("btn_back", [this] { onESCClicked(); });
    onClick("btn_quxiao", [this] { onESCClicked(); });
    onClick("btn_queding", [this] { confirmHeadChange(); });
    onClick("btn_Createroles", [this] { create(); });
    onClick("btn_dice", [this] {
        pulse(node("btn_dice"));
        rollName();
    });
    node("Panel_name").setVisible(!isChangHead_);
    node("img_changehead_bg").setVisible(isChangHead_);
    cutWhenEditingEnds(node<EditBox>("TextField_name")).setVisible(false);
    rollName();

    const auto [title, emblem] = IconInfo::getCampImage(camp_);
    image("img_zhenying").setPicture(title);
    image("img_campflag").setPicture(emblem);
    image("img_person").setPicture(fmt::format("campChoose_person_{}_1.png", camp_));
    showHeads();
    openDecorations();

    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "createParticle") onEntranceEnded();
    });
    playByName(TL_ChooseHeadOpenAni);
}

void BenameView::onESCClicked() {
    closeView();
    postEvent(event::CampChoose_Show{});
}

void BenameView::showHeads() {
    for (int index = 1; index <= kHeadsPerCamp; ++index) {
        image(fmt::format("img_head{}", index)).setPicture(IconInfo::getChooseHeadImage(camp_, index));
        onClick(fmt::format("CheckBox_{}", index), [this, index] { chooseHead(index, true); });
    }
    if (Config::get().roleCreation == Config::RoleCreation::CampFirstWithCards) showHeadCards();
}

void BenameView::showHeadCards() {
    node("Panel_heads").setVisible(false);
    for (int index = 1; index <= kHeadsPerCamp; ++index) {
        auto& card = openChild<ViewBaseLogic>(node(fmt::format("card_{}", index)), "campChoose/PlayerCreat_headNode");
        card.image("img_frame").setPicture(fmt::format("new_person_info_bg{}.png", camp_));
        // Only the small heads of the first camp are kept under each other's names; a card shows the very portrait
        // that choosing it gives.
        card.image("role_pic").setPicture(IconInfo::getRolePortrait(camp_ * 10 + index));
        onClick(card.getView(), [this, index] { chooseHead(index, true); });
        cards_.emplace_back(card);
    }
}

void BenameView::openDecorations() {
    openEffect(node("animNode"), Effect::EffectPlayerCreat_choosehead_anim);
    openEffect(node("animNode2"), Effect::EffectPlayerCreat_choosehead_anim1);
    openEffect(node("animNode1"), Effect::EffectPlayerCreat_choosehead_anim2);
    for (int index = 1; index <= kHeadsPerCamp; ++index) {
        glows_.emplace_back(
            openEffect(node(fmt::format("animNode{}3", index)), Effect::EffectPlayerCreat_choosehead_anim3));
    }
    markChosenHead();
}

void BenameView::onEntranceEnded() {
    choosable_ = true;
    CCX::createAroundParticleTo(node("btn_Createroles"));
    chooseHead(1, false);
    node("TextField_name").setVisible(true);
}

void BenameView::chooseHead(int index, bool tapped) {
    if (!choosable_) return;
    selectHead_ = index;
    markChosenHead();

    Sprite& portrait = image("img_person");
    const auto swap = [&portrait, picture = fmt::format("campChoose_person_{}_{}.png", camp_, index)] {
        portrait.setPicture(picture);
    };
    portrait.stopAllActions();
    portrait.runAction(act::sequence(tapped ? act::fadeOut(.05f) : act::show(), act::call(swap), act::fadeIn(1)));
    rollName();
    typeDescription();
}

void BenameView::markChosenHead() {
    for (int index = 1; index <= kHeadsPerCamp; ++index) {
        const bool chosen = index == selectHead_;
        Button& box = button(fmt::format("CheckBox_{}", index));
        box.setSelected(chosen);
        box.setPositionX(box.getContentSize().width / 2 + (chosen ? kChosenHeadShift : 0));
        glows_[index - 1]->setVisible(chosen);
        if (cards_.empty()) continue;
        ViewBaseLogic& card = *cards_[index - 1];
        card.node("Panel_5").setVisible(!chosen);
        CCX::removeAroundParticleFrom(card.getView());
        if (chosen) CCX::createAroundParticleWith(card.getView(), static_cast<CCX::AroundStyle>(10 + camp_), true);
    }
    if (highlight_) highlight_->closeView();
    highlight_ = openEffect(node(fmt::format("animNode{}4", selectHead_)), Effect::EffectPlayerCreat_choosehead_anim4);
}

void BenameView::typeDescription() {
    unschedule(typing_);
    text("txt_1_1").setString("");
    const std::string description = getLang(fmt::format("PlayerCreat_choosehead_{}_{}", camp_, selectHead_));
    typing_ = every(kTypingInterval, [this, description, shown = 0]() mutable {
        const std::string part = SensitiveWordManager::strCutOut(description, ++shown);
        text("txt_1_1").setString(part);
        if (part == description) unschedule(typing_);
    });
}

void BenameView::rollName() {
    node<EditBox>("TextField_name").setText(NameCheck::getPlayerSexByIdx(selectHead_));
}

void BenameView::create() {
    pulse(node("btn_Createroles"));
    const auto name = NameCheck::checkRoleName(node<EditBox>("TextField_name").getText());
    if (name && NameCheck::checkLength(*name))
        RoleCreation::get().reqCreateRole(*name, camp_ * 10 + selectHead_, camp_);
}

void BenameView::confirmHeadChange() {
    askToConfirm(getLang("是否消耗300钻石更改头像？"), [head = PlayerData::get().camp * 10 + selectHead_] {
        if (PlayerData::get().cash < kHeadChangeCost) return showTips(getLang("钻石不足"));
        pb::DceResetHead request;
        request.set_newhead(head);
        sendRequest(request);
    });
}

void BenameView::onHeadChanged(int result) {
    constexpr std::array kRefusals{"头像Id错误", "头像和阵营不匹配", "钻石不足"};
    if (result != 0) {
        if (result >= 1 && result <= std::ssize(kRefusals)) showTips(getLang(kRefusals[result - 1]));
        return;
    }
    showTips(getLang("更换成功"));
    ServerChoiceHelper::get().checkRoleData();
    Analytics::get().setEconomyData("修改玩家头像(钻石)", kHeadChangeCost, 1);
    closeView();
}

}  // namespace zorvy
