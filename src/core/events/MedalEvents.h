/*
 * Tells about medals through the type of a struct, which is often empty. Those that carry a pb
 * message hold a raw pointer to a class only forward-declared here, so they do not own it.
 */
#pragma once

// Events about medals.

namespace pb {
class DseEquipMedal;
class DseMedal;
class DseMedalEat;
}  // namespace pb

namespace zorvy::event {

struct MedalSynthesisItem {};
struct MedalListUpdate {};

struct MedalExplor {
    const pb::DseMedal* reply = nullptr;
};

struct MedalEat {
    const pb::DseMedalEat* reply = nullptr;
};

struct Medal_LocatingScene {};
struct MedalAutoSelectUpgrade {};
struct Medal_ShowListView {};
struct MedalEquip_SendMSG {};

// The reply is null unless the sender fills it in.
struct MedalEquip_AcceptMSG {
    const pb::DseEquipMedal* reply = nullptr;
};

struct Medal_SwitchPanel {};
struct Medal_UnEquip {};
struct TeamMedalView_OpenView {};
struct TeamMedalView_CloseView {};
struct MedalView_CloseView {};
struct Medal_Reform_Update {};

struct Medal_Explore_One {
    int templateId = 0;
};

struct Medal_Diamond_one_Close {};
struct changeBattleMedal {};
struct MedalUpdate {};

}  // namespace zorvy::event
