/*
 * Sets up the models and the services around them in one fixed sequence. The sequence is the
 * contract: it decides who hears a message first, so a later model can read what an earlier one
 * has just taken from the same message. Lines are therefore not free to be sorted or grouped.
 */
#include "app/Models.h"

#include "components/marquee/MainBrodcastList.h"
#include "core/AudioManager.h"
#include "core/GameHandler.h"
#include "model/account/AccountData.h"
#include "model/account/LoginHelperLogic.h"
#include "model/account/RoleCreation.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/activity/ActivityAnswers.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/ContendData.h"
#include "model/arena/EscortData.h"
#include "model/arena/GrabTreasureData.h"
#include "model/arena/MineData.h"
#include "model/battle/BattleManager.h"
#include "model/campwar/CampwarCDHelper.h"
#include "model/campwar/CampwarManager.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ExploitsData.h"
#include "model/fleet/FleetAnswers.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/ShipRedNoticeManager.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsData.h"
#include "model/gear/WorkShopData.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/guild/GuildWarData.h"
#include "model/modes/AnswerData.h"
#include "model/modes/ExpeditionData.h"
#include "model/modes/GlobalArenaData.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/modes/GuardManage.h"
#include "model/modes/ModeAnswers.h"
#include "model/modes/PveData.h"
#include "model/modes/TournamentData.h"
#include "model/modes/WorldBossData.h"
#include "model/player/APNSHelper.h"
#include "model/player/AwardCenterData.h"
#include "model/player/BagData.h"
#include "model/player/MailData.h"
#include "model/player/NextFunctionData.h"
#include "model/player/OilRecoverManager.h"
#include "model/player/PlayerData.h"
#include "model/player/RandomShopData.h"
#include "model/player/Shop.h"
#include "model/player/TaskData.h"
#include "model/player/Timekeeping.h"
#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "model/social/FriendManage.h"
#include "model/social/SocialAnswers.h"
#include "model/tutorial/GuideFunManager.h"
#include "model/tutorial/GuideManager.h"
#include "net/HeartBeatManager.h"
#include "net/MessageCache.h"
#include "sdk/ChannelSdk.h"
#include "ui/screen/WidgetListenerManager.h"

namespace zorvy {

// To place a new model, find the models that its listeners read and put it below them. A wrong
// place shows no error: the listener merely works with the values from before the message.
void initModels() {
    // What is set up from here down to GuideFunManager hears a message before PlayerData does, so
    // a listener there still sees the player's old state.
    HeartBeatManager::get().initNetListener();
    WidgetListenerManager::get().init();
    GameHandler::get().init();
    AudioManager::get().init();
    GuideManager::get().init();
    GuideFunManager::get().init();
    // The player's own state comes first, since the other models read it.
    PlayerData::get().init();
    ScoutPlayerData::get().init();
    TankInfo::get().init();
    // An example of the order at work: if PlayerData and BagData both listen for one message, the
    // player's part is already up to date when the bag's listener runs.
    BagData::get().init();
    Shop::get().init();
    FormationData::get().init();
    BattleTankListData::get().init();
    PartsData::get().init();
    MedalData::get().init();
    PveData::get().init();
    // Comes after FormationData and BattleTankListData, so its listeners find both already updated
    // by a message they share.
    TeamViewManager::get().init();
    GrabTreasureData::get().init();
    GuildInfo::get().init();
    ArenaManage::get().init();
    GuardManage::get().init();
    AwardCenterData::get().init();
    IllustratedData::get().init();
    FriendManage::get().init();
    ChatData::get().init();
    ChatManage::get().init();
    // An install() is a static call, unlike the init() calls on an instance, but its place counts
    // just the same. Here it follows FriendManage, ChatData and ChatManage, so what it registers
    // runs after their listeners.
    SocialAnswers::install();
    MailData::get().init();
    MainBrodcastList::get().init();
    ContendData::get().init();
    ActivityData::get().init();
    ActivityManager::get().init();
    OilRecoverManager::get().init();
    LimitActivityData::get().init();
    LimitActivityManager::get().init();
    // Below the four activity models for the same reason: they have taken in a message before
    // anything registered here reacts to it.
    ActivityAnswers::install();
    AccountData::get().init();
    ServerChoiceHelper::get().init();
    LoginHelperLogic::get().init();
    RoleCreation::get().init();
    TournamentData::get().init();
    MessageCache::get().init();
    AnswerData::get().init();
    ChannelSdk::install();
    APNSHelper::install();
    Timekeeping::get().init();
    TaskData::get().init();
    MineData::get().init();
    NextFunctionData::get().init();
    WorldBossData::get().init();
    TalentData::get().init();
    CaptainData::get().init();
    ScienceData::get().init();
    ExploitsData::get().init();
    GuildWarData::get().init();
    CampwarManager::get().init();
    CampwarCDHelper::get().init();
    GuildBossManager::get().init();
    GlobalArenaData::get().init();
    GlobalTournamentData::get().init();
    GuildRedPacketData::get().init();
    WorkShopData::get().init();
    ExpeditionData::get().init();
    CrewData::get().init();
    RandomShopData::get().init();
    EscortData::get().init();
    // Placed after TankInfo, PartsData, MedalData, CaptainData and CrewData, so for a message they
    // share it runs once their data is new.
    ShipRedNoticeManager::get().init();
    BattleManager::get().init();
    // These last two come after every model's init(), so whatever they register for a message runs
    // when all the models above have handled it. A model added below them would lose that.
    ModeAnswers::install();
    FleetAnswers::install();
}

}  // namespace zorvy
