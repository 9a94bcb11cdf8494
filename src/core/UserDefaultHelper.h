/*
 * Gives typed access to remembered settings by plain name, and keeps one record per name used in
 * this run. The first use of a name, whether a reading or a writing, fixes the key it is stored
 * under, so the order of first use, login and account binding matters. The fallbacks are kept in
 * the same record but are settled by readings alone.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

/// The settings that the device remembers between runs.
/// A name first used after the web login belongs to that player; one used before belongs to the device.
class UserDefaultHelper : public Service<UserDefaultHelper> {
public:
    // The text of a constant goes into the hash that forms the stored key. Changing a text
    // therefore cuts the setting off from values stored earlier, while renaming a constant does
    // not. Names outside this list work too.
    struct KEY {
        static constexpr const char* MUSIC_VOLUME = "music_volume";
        static constexpr const char* SOUND_VOLUME = "sound_volume";
        static constexpr const char* BASE_SCENE_ID = "base_scene_id";
        static constexpr const char* BATTLE_SPEED = "battle_speed";
        static constexpr const char* GUIDE_KEY = "guide_key_";
        // Stored without a UID at all times, so it can be read before a player is known.
        static constexpr const char* OPEN_ID = "open_id";
        static constexpr const char* REGION_ID = "region_id";
        static constexpr const char* FIRSTENTER_STAGE = "firstenter_stage";
        static constexpr const char* VISITOR_ID = "visitor_id";
        static constexpr const char* OPEN_TWO_ID = "open_two_id";
        static constexpr const char* USER_ONE = "user_one";
        static constexpr const char* USER_TWO = "user_two";
        static constexpr const char* OIL_PUSH = "oil_push";
        static constexpr const char* SUPPLY_PUSH = "supply_push";
        static constexpr const char* OCCUPATION_PUSH = "occupation_push";
        static constexpr const char* IOS_REGISTER = "ios_register";
        // The capitals matter, since the hash tells them from small letters.
        static constexpr const char* OPEN_FIRSTRECHARGETIPS = "open_firstRechargeTips";
        static constexpr const char* CHAT_FROM_UID = "chat_from_uid";
        // In this and the next two, the constant and its text are spelt differently; only the text
        // reaches the store.
        static constexpr const char* CHAT_CAMP_EDN_TIME = "chat_camp_end_time";
        static constexpr const char* CHAT_GUILD_EDN_TIME = "chat_guild_end_time";
        static constexpr const char* CHAT_PRIVATE_EDN_TIME = "chat_private_end_time";
        static constexpr const char* MAIL_FROM_UID = "mail_from_uid";
        static constexpr const char* MAIL_ITEM_FLAG = "mail_item_flag";
        static constexpr const char* GLOBAL_CAMP_WAR_CAMP = "global_camp_war_camp";
        static constexpr const char* ANSWER_NEXT = "answer_next";
        // Like OPEN_ID, not tied to a player.
        static constexpr const char* BIND_DEVICE = "bind_device";
        static constexpr const char* BATTLE_FIRST_FAILED = "battle_first_failed";
        static constexpr const char* GUILDWAR_NOTICE = "guildwar_notice";
        static constexpr const char* IOS_ALERT_BIND = "ios_alert_bind";
        static constexpr const char* GLOBALARENA_LOCK = "globalarena_lock";
        static constexpr const char* GUIDE_GUARD_FIRST = "guide_guard_first";
        static constexpr const char* GUIDE_ARMY_CREDIT_FIRST = "guide_army_credit_first";
        static constexpr const char* GUIDE_ENGINEER_FIRST = "guide_engineer_first";
        static constexpr const char* GUIDE_MEDAL_FIRST = "guide_medal_first";
        static constexpr const char* GUIDE_CAPTAIN_FIRST = "guide_captain_first";
        static constexpr const char* GUIDE_GLOBALARENA_FIRST = "guide_globalarena_first";
        static constexpr const char* GUIDE_GUILD_FIRST = "guide_guild_first";
        static constexpr const char* GUIDE_REDPARTS_FIRST = "guide_redparts_first";
        static constexpr const char* GUIDE_TANKSTORE_FIRST = "guide_tankstore_first";
        static constexpr const char* GUIDE_TANKSELL_FIRST = "guide_tanksell_first";
        static constexpr const char* GUIDE_GOLDMINE_FIRST = "guide_goldmine_first";
        static constexpr const char* WORKSHOP_AUTO_UPGRADE = "workshop_auto_upgrade";
        static constexpr const char* WORKSHOP_FIRST_ACHIEVEMENT = "workshop_first_achievement";
        static constexpr const char* GUIDE_CREW_FIRST = "guide_crew_first";
        static constexpr const char* SWITCH_ACCOUNT = "switch_account";
        static constexpr const char* ROLE_LEVEL = "role_level";
    };

    // While nothing is stored, the fallback of a name's first reading stands for the rest of the run.
    int getInteger(std::string_view name, int fallback = 1);
    // The fallback is copied when it is kept, so the view need only last for the call.
    std::string getString(std::string_view name, std::string_view fallback = "");
    bool getBool(std::string_view name, bool fallback = true);

    // Writing leaves a kept fallback as it is, but counts as a first use and so settles whose
    // setting it is.
    void setInteger(std::string_view name, int value);
    void setString(std::string_view name, std::string_view value);
    void setBool(std::string_view name, bool value);

    /// While a request to bind an account is under way, new names belong to the device.
    void setBindingPending(bool pending) { bindingPending_ = pending; }

private:
    // Created with the key alone; each fallback stays empty until the first reading of its type.
    struct Setting {
        // The MD5 of the name, with the UID and an underscore in front for a player's setting. It
        // is not worked out again, so a later change of UID does not reach it.
        std::string storedKey;
        // One fallback per type, so reading a name as a number does not settle its fallback as
        // text.
        std::optional<int> integerFallback;
        std::optional<std::string> textFallback;
        std::optional<bool> boolFallback;
    };

    // Finds the record or creates it. The reference stays valid as the map grows, because std::map
    // does not move its entries.
    Setting& setting(std::string_view name);

    // Keyed by the plain name, not the hash. The transparent comparison lets a string_view be
    // looked up without building a string.
    std::map<std::string, Setting, std::less<>> settings_;
    // Looked at only when a name is new; changing it does not move names already in the map.
    bool bindingPending_ = false;
};

}  // namespace zorvy
