#include "screens/login/AccountViewLogic.h"

#include "core/Digest.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Prompts.h"
#include "core/events/AccountEvents.h"
#include "core/events/AnalyticsEvents.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "model/account/AccountData.h"
#include "screens/login/LoginViewLogic.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {

namespace {

int currentRegion() {
    return ServerChoiceHelper::getCurrentServer().id;
}

void rememberServer() {
    ServerChoiceHelper::saveRegionID(ServerChoiceHelper::getCurrentServer());
}

void showGuestNotice() {
    showTips(getLang("您当前是游客身份，请尽快绑定注册为正式用户！"));
}

}  // namespace

AccountViewLogic::AccountViewLogic() : ViewBaseLogic(channelLayout("account", "AccountView")) {}

void AccountViewLogic::initWebListener() {
    registerWebListener<web::AccountLogin>([this](const web::Account& account) {
        remember(account);
        showStartScreen();
    });
    registerWebListener<web::AccountRegister>(&AccountViewLogic::onRegistered);
    registerWebListener<web::AccountBind>(&AccountViewLogic::onRegistered);
    registerWebListener<web::TouristLogin>(&AccountViewLogic::onGuest);
    registerWebListener<web::GetRegionInfo>([this](const web::Region& region) {
        ServerChoiceHelper::setCurrentServer(region);
        rememberServer();
        setup();
    });
    registerWebListener<web::AccountQuickLogin>([this] {
        rememberServer();
        showGuestNotice();
        showStartScreen();
    });
    registerWebListener<web::AccountFind>([this] {
        goBack();
        showTips(getLang("account_info_3"));
    });
    registerWebListener<web::TouristBind>([this] {
        AccountData::markDeviceBound();
        realLand();
    });
}

void AccountViewLogic::onOpen() {
    node("img_logo").setVisible(Platform::get().isShowLogo());
    onClick("Button_15", [this] { goBack(); });
    onClick("Button_DL_01", [] { sendWebRequest(web::AccountQuickLogin{currentRegion()}); });
    onClick("Button_DL_02", [this] { showPanel(Panel::LOGIN); });
    onClick("Button_DL_03", [this] { showPanel(Panel::REGISTER); });
    onClick("Button_Tourist_Login", [] {
        postEvent(event::MultiPlatform_Login_Self{});
        sendWebRequest(web::TouristLogin{currentRegion()});
    });
    onClick("Button_DL_04", [this] { commitRegistration(); });
    onClick("Button_DL_05", [this] { logIn(); });
    onClick("forget_txt", [this] { showPanel(Panel::FIND); });
    onClick("sure_btn", [this] { findAccount(); });
    bindCurrentAccountPanel();
    showPanel(Panel::QUICK);

    const web::Region last = ServerChoiceHelper::getRegionIDByOpenID();
    if (last.name.empty()) return sendWebRequest(web::GetRegionInfo{}, {.autoRetry = true});
    ServerChoiceHelper::setCurrentServer(last);
    setup();
}

void AccountViewLogic::bindCurrentAccountPanel() {
    showMenu(AccountData::get().menuOpen);
    onClick("CheckBox_xlj_01", [this] { toggleMenu(); });
    onClick("Img_srk_06", [this] { toggleMenu(); });
    onClick("Img_srk_07", [this] {
        toggleMenu();
        AccountData::changeUser();
        showAccountNames();
    });
    onClick("Img_srk_08", [this] { showPanel(Panel::LOGIN); });
    onClick("Button_DL_06", [this] { enterGame(); });
    onClick("Button_DL_07", [this] { showPanel(Panel::REGISTER); });
}

void AccountViewLogic::setup() {
    AccountData::checkAccountEcho();
    if (AccountData::currentAccountId().empty()) return showPanel(Panel::QUICK);
    AccountData::get().hasChange = !AccountData::firstSlot().id.empty();
    showPanel(Panel::CHANGE);
}

void AccountViewLogic::showPanel(Panel panel) {
    for (int number = 1; number <= static_cast<int>(Panel::LOGIN); ++number) {
        node(fmt::format("Panel_DL_{:02}", number)).setVisible(number == static_cast<int>(panel));
    }
    node("Button_15").setVisible(panel != Panel::QUICK && panel != Panel::CHANGE);
    if (panel == Panel::CHANGE) showAccountNames();
}

void AccountViewLogic::goBack() {
    for (const char* field : {"Text_ZH_02", "Text_MM_02", "Text_QRMM_02"}) node<EditBox>(field).setText("");
    showPanel(AccountData::get().hasChange || !AccountData::guestId().empty() ? Panel::CHANGE : Panel::QUICK);
}

void AccountViewLogic::showAccountNames() {
    const bool bySlot = AccountData::get().hasChange;
    const auto nameOf = [bySlot](const AccountData::Slot& slot) {
        const bool namelessGuest = slot.name.empty() && (!bySlot || AccountData::checkIsVisitorByUID(slot.id));
        return namelessGuest ? getLang("游客10001") : slot.name;
    };
    text("Text_ZH_03").setString(nameOf(AccountData::firstSlot()));
    text("Text_ZH_04").setString(nameOf(AccountData::firstSlot()));
    text("Text_ZH_05").setString(bySlot ? nameOf(AccountData::secondSlot()) : "");
    showRegisterOrBind();
}

void AccountViewLogic::showRegisterOrBind() {
    constexpr float kRegisterFontSize = 20;
    constexpr float kBindFontSize = 19;
    const bool registered = AccountData::checkIsVisitor();
    Button& button = this->button("Button_DL_07");
    button.setCaption(getLang(registered ? "注册" : "绑定"));
    button.getLabel().setFontSize(registered ? kRegisterFontSize : kBindFontSize);
}

void AccountViewLogic::toggleMenu() {
    bool& open = AccountData::get().menuOpen;
    open = !open;
    showMenu(open);
}

void AccountViewLogic::showMenu(bool open) {
    node("Panel_xlt_01").setVisible(open);
    node("Button_DL_06").setVisible(!open);
    node("Button_DL_07").setVisible(!open);
    // Set last, so that a tap on the box itself ends with the box as the menu is.
    node<CheckBox>("CheckBox_xlj_01").setSelected(open);
}

std::string AccountViewLogic::typed(std::string_view field) {
    return node<EditBox>(field).getText();
}

void AccountViewLogic::logIn() {
    const std::string password = typed("Text_MM_02_1");
    if (!AccountData::checkLand(typed("Text_ZH_02_1"), password)) return;
    postEvent(event::MultiPlatform_Login_Self{});
    name_ = typed("Text_ZH_02_1");
    sendWebRequest(web::AccountLogin{name_, md5Hex(password)});
}

void AccountViewLogic::commitRegistration() {
    const std::string password = typed("Text_MM_02");
    if (!AccountData::checkRegister(typed("Text_ZH_02"), password, typed("Text_QRMM_02"))) return;
    name_ = typed("Text_ZH_02");
    if (const std::string guest = AccountData::guestId(); !guest.empty() && !AccountData::checkIsVisitor()) {
        sendWebRequest(web::AccountBind{guest, name_, md5Hex(password)});
    } else {
        sendWebRequest(web::AccountRegister{name_, md5Hex(password)});
    }
}

void AccountViewLogic::findAccount() {
    const web::AccountFind request{typed("content_1"), typed("content_2")};
    if (AccountData::checkCondition(request.account, AccountData::Field::Account) &&
        AccountData::checkEmail(request.mail)) {
        sendWebRequest(request);
    }
}

void AccountViewLogic::enterGame() {
    if (!AccountData::checkIsVisitor()) {
        if (!AccountData::isDeviceBound())
            return sendWebRequest(web::TouristBind{currentRegion(), AccountData::guestId()});
        showGuestNotice();
    }
    realLand();
}

void AccountViewLogic::realLand() {
    postEvent(event::MultiPlatform_Login_Self{});
    showStartScreen();
    if (AccountData::get().autoLogin) postEvent(event::Account_Auto_Login{});
}

void AccountViewLogic::remember(const web::Account& account) {
    AccountData::saveUser(account.openid, name_);
    rememberServer();
    AccountData::get().hasChange = true;
}

void AccountViewLogic::onRegistered(const web::Account& account) {
    remember(account);
    goBack();
    postEvent(event::Statistics_UserFunnel{event::Statistics_UserFunnel::Kind::join_complete});
}

void AccountViewLogic::onGuest(const web::Tourist& guest) {
    const bool formal = guest.kind == web::Tourist::Kind::BIND;
    AccountData::saveGuest(guest.openid, formal ? guest.account : getLang("游客%s", guest.nickname), formal);
    rememberServer();
    AccountData::get().hasChange = true;
    if (guest.kind == web::Tourist::Kind::NEW) AccountData::get().autoLogin = true;
    showPanel(Panel::CHANGE);
}

void AccountViewLogic::showStartScreen() {
    closeView();
    LoginViewLogic::show();
}

}  // namespace zorvy
