#pragma once
// CodeBuff: the abstract base of the behaviours that code attaches to a body (a body's codeBuffList).
// Its record is exactly one subtype part: the base has no member of its own, and a message without a
// kind's tag cannot create a buff. The kinds are declared with the script functions that attach them.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class CodeBuff {
public:
    virtual ~CodeBuff() = default;
};

// The kinds (declared in script/code_buffs.h).
namespace code_buffs {
class ResetIgnoresOnLand;
}  // namespace code_buffs
namespace code_buffs::chr_fire_burn {
class BurnBuff;
}
namespace code_buffs::chr_fire_aura {
class Buff;
}
namespace code_buffs::chr_delay_spawn {
class Buff;
}
namespace code_buffs::chr_lightning {
class Buff;
}
namespace code_buffs::chr_crystal_armor {
class Buff;
}
namespace code_buffs::chr_crystal {
class Buff;
}
namespace code_buffs::chr_jump_cliff {
class Buff;
}
namespace code_buffs::for_function {
class Buff;
}
namespace code_buffs::chr_splashbubble {
class SplashBubbleBuff;
}
namespace code_buffs::chr_wavedash {
class WaveBuff;
}
namespace code_buffs::chr_life_decay {
class DecayBuff;
}
namespace code_buffs::chr_airForce {
class AirForceBuff;
}
namespace code_buffs::chr_sonic_boom {
class SonicBoomChargeBuff;
}
namespace code_buffs::initialize_shop {
class Buff;
}
namespace code_buffs::chr_apply_unstable {
class UnstableBuff;
}
namespace code_buffs::chr_projectile_anchor {
class AnchorProjectileBuff;
}
namespace code_buffs::chr_tether {
class Buff;
}
namespace code_buffs::chr_function_after_not_attacking {
class Buff;
}
namespace code_buffs::tevor_staff_charge {
class StaffChargeBuff;
}
namespace code_buffs::dwarf_lock_on {
class Buff;
}
namespace code_buffs::chr_mimic_creator {
class Buff;
}
namespace code_buffs::chr_stat_distance_function {
class TrailBuff;
}
namespace code_buffs::chr_dash_iframe {
class Buff;
}

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::CodeBuff> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CodeBuff";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 64;
    static constexpr std::tuple<> members{};
    // The kinds, in the order the writer tests them.
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::code_buffs::ResetIgnoresOnLand>(70),
        subtype<TheGame::code_buffs::chr_fire_burn::BurnBuff>(172),
        subtype<TheGame::code_buffs::chr_fire_aura::Buff>(185),
        subtype<TheGame::code_buffs::chr_delay_spawn::Buff>(196),
        subtype<TheGame::code_buffs::chr_lightning::Buff>(197),
        subtype<TheGame::code_buffs::chr_crystal_armor::Buff>(198),
        subtype<TheGame::code_buffs::chr_crystal::Buff>(199),
        subtype<TheGame::code_buffs::chr_jump_cliff::Buff>(202),
        subtype<TheGame::code_buffs::for_function::Buff>(218),
        subtype<TheGame::code_buffs::chr_splashbubble::SplashBubbleBuff>(229),
        subtype<TheGame::code_buffs::chr_wavedash::WaveBuff>(230),
        subtype<TheGame::code_buffs::chr_life_decay::DecayBuff>(231),
        subtype<TheGame::code_buffs::chr_airForce::AirForceBuff>(232),
        subtype<TheGame::code_buffs::chr_sonic_boom::SonicBoomChargeBuff>(235),
        subtype<TheGame::code_buffs::initialize_shop::Buff>(238),
        subtype<TheGame::code_buffs::chr_apply_unstable::UnstableBuff>(244),
        subtype<TheGame::code_buffs::chr_projectile_anchor::AnchorProjectileBuff>(251),
        subtype<TheGame::code_buffs::chr_tether::Buff>(252),
        subtype<TheGame::code_buffs::chr_function_after_not_attacking::Buff>(273),
        subtype<TheGame::code_buffs::tevor_staff_charge::StaffChargeBuff>(276),
        subtype<TheGame::code_buffs::dwarf_lock_on::Buff>(277),
        subtype<TheGame::code_buffs::chr_mimic_creator::Buff>(294),
        subtype<TheGame::code_buffs::chr_stat_distance_function::TrailBuff>(393),
        subtype<TheGame::code_buffs::chr_dash_iframe::Buff>(403));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CodeBuff)
