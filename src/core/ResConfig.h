/*
 * Compile-time names for the font and the sound files, shared by whatever code includes them. Each
 * sound constant holds a complete relative path, so it can be used without joining it to the root.
 * The constants are inline, so every source file that includes them refers to the same objects.
 * Nothing here checks that a file exists: a misspelt path compiles and can only show itself at run
 * time.
 */
#pragma once

// The names of the sounds and the font, below a resource folder.

namespace zorvy::ResConfig {

// A font family name, spaces included, rather than a path like the constants below.
inline constexpr const char* FONT_NAME = "Noto Sans CJK SC";

// Ends in a slash, so a file name can be appended directly. The paths below spell the folder out
// again; changing this constant alone moves none of them.
inline constexpr const char* AUDIO_SOUND_ROOT = "sounds/";
// From here on, the file name is the constant's name without AUDIO_, in lower case:
// AUDIO_BATTLE_BOSS gives "battle_boss.mp3". The list is in alphabetical order. These are plain
// pointers, so == between two of them compares addresses; compare the text through
// std::string_view.
inline constexpr const char* AUDIO_BATTLE_BOSS = "sounds/battle_boss.mp3";
inline constexpr const char* AUDIO_BATTLE_CAMP_WAR = "sounds/battle_camp_war.mp3";
inline constexpr const char* AUDIO_BATTLE_CLICK = "sounds/battle_click.mp3";
inline constexpr const char* AUDIO_BATTLE_DEAD = "sounds/battle_dead.mp3";
inline constexpr const char* AUDIO_BATTLE_FIRE = "sounds/battle_fire.mp3";
inline constexpr const char* AUDIO_BATTLE_HIT = "sounds/battle_hit.mp3";
inline constexpr const char* AUDIO_BATTLE_LOSE = "sounds/battle_lose.mp3";
inline constexpr const char* AUDIO_BATTLE_MISS = "sounds/battle_miss.mp3";
inline constexpr const char* AUDIO_BATTLE_NORMAL = "sounds/battle_normal.mp3";
inline constexpr const char* AUDIO_BATTLE_PLANE = "sounds/battle_plane.mp3";
inline constexpr const char* AUDIO_BATTLE_PLANE_FLY = "sounds/battle_plane_fly.mp3";
inline constexpr const char* AUDIO_BATTLE_PVP = "sounds/battle_pvp.mp3";
inline constexpr const char* AUDIO_BATTLE_SKILL_2_BOOM = "sounds/battle_skill_2_boom.mp3";
inline constexpr const char* AUDIO_BATTLE_SKILL_2_FIRE = "sounds/battle_skill_2_fire.mp3";
inline constexpr const char* AUDIO_BATTLE_TORPEDO = "sounds/battle_torpedo.mp3";
inline constexpr const char* AUDIO_BATTLE_TORPEDO_HIT = "sounds/battle_torpedo_hit.mp3";
inline constexpr const char* AUDIO_BATTLE_WIN = "sounds/battle_win.mp3";
inline constexpr const char* AUDIO_BOX_OPEN = "sounds/box_open.mp3";
inline constexpr const char* AUDIO_CAMP_WAR_BLOOD = "sounds/camp_war_blood.mp3";
inline constexpr const char* AUDIO_CAMP_WAR_DETECT = "sounds/camp_war_detect.mp3";
inline constexpr const char* AUDIO_CLOSE_CLICK = "sounds/close_click.mp3";
inline constexpr const char* AUDIO_DOOR_CLOSE = "sounds/door_close.mp3";
inline constexpr const char* AUDIO_DOOR_OPEN = "sounds/door_open.mp3";
inline constexpr const char* AUDIO_FLASHCARD_ONCE = "sounds/flashcard_once.mp3";
inline constexpr const char* AUDIO_FLASHCARD_TEN = "sounds/flashcard_ten.mp3";
inline constexpr const char* AUDIO_MINE_START = "sounds/mine_start.mp3";
inline constexpr const char* AUDIO_NORMAL_BG = "sounds/normal_bg.mp3";
inline constexpr const char* AUDIO_NORMAL_CLICK = "sounds/normal_click.mp3";
inline constexpr const char* AUDIO_PARTS_BREAK = "sounds/parts_break.mp3";
inline constexpr const char* AUDIO_PARTS_REFORM = "sounds/parts_reform.mp3";
inline constexpr const char* AUDIO_PARTS_UPGRADE = "sounds/parts_upgrade.mp3";
inline constexpr const char* AUDIO_PLAYER_SOUND = "sounds/player_sound.mp3";
inline constexpr const char* AUDIO_PVE_MAP_BG = "sounds/pve_map_bg.mp3";
inline constexpr const char* AUDIO_TANK_RETIRE = "sounds/tank_retire.mp3";
inline constexpr const char* AUDIO_TANK_UPGRADE = "sounds/tank_upgrade.mp3";
inline constexpr const char* AUDIO_TOURNAMENT_BG = "sounds/tournament_bg.mp3";
inline constexpr const char* AUDIO_TOURNAMENT_FIRE = "sounds/tournament_fire.mp3";

}  // namespace zorvy::ResConfig
