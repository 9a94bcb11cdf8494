#pragma once

// Events about the skill effects of a battle.

namespace zorvy {
struct BulletRecord;
struct SkillRecord;
}  // namespace zorvy

namespace zorvy::event {

struct Battle_Skill_Play {
    const SkillRecord* skill = nullptr;
};

struct Battle_Skill_1_Show_Tank {};
struct Battle_Skill_1_Show_Mask {};
struct Battle_Skill_1_Hide_All {};

struct Battle_Skill_End {
    bool clear = false;  ///< Every running effect vanishes at once.
};

struct Battle_Skill_Bg {
    enum class Opt { preOut };
    Opt opt = Opt::preOut;
};

struct Battle_Bullet {
    const BulletRecord* bullet = nullptr;
};

struct Battle_Skill_2_Start {};

struct Battle_Skill_2_NextFx {
    enum class From { fire, power, proj, big_skill };
    From from = From::fire;
    int bullet = 0;  ///< For `proj`: which of the salvo, from 0.
};

struct Battle_Skill_2_End {};
struct Battle_Skill_3_Show_Tank {};
struct Battle_Skill_3_Fire_End {};
struct Battle_Skill_3_Hide_Tank {};

}  // namespace zorvy::event
