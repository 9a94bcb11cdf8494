#pragma once

namespace zorvy {

/// Where event::MenuOpt_JumpView can lead the player.
enum class MenuJump {
    None,  ///< Leads nowhere.
    CampaignNor,
    CampaignNorList,
    CampaignAdv,
    AddRecource,
    Tank,
    Part,
    Medal,
    Vip,
    Military,
    Fight2,
    FriendRob,
    TechLevel,
    Contend3,
    Illustrate,
    MedalIllustrate,
    GoldSupply,
    OilSupply,
    Contend1,
    Contend2,
    Tournamnt,
    MineData,
    Campwar,
    WorldBoss,
    GlobalCampwar,
    Talent,
    TankTeam,
    CaptainIllustrate,
    GuildCost,
    GuildWar,
    GlobalArena,
    ShopSPY,
    ShopNor,
    MedalFight,
    Solider,
    Contend4,
    GetOil,
    PartBreak,
    Fight11,
    MedalSale,
    Fight12,
    GuildShop,
    changeShop3,
    TankMedal,
    TankTrain1,
    TankUpgrade1,
    TankRemould1,
    TankSkill1,
    CaptainShop,
    Captain,
    GlobalAreneShop,
    ChargeView,
    NormalStars,   ///< Where the top bar's normal stars are won.
    SpecialStars,  ///< Where its special stars are won.
};

}  // namespace zorvy
