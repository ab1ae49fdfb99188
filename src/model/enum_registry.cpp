#include "model/enum_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/common_enums.h"
#include "core/easing.h"
#include "core/rules.h"
#include "engine/engine_enums.h"
#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

namespace {

// Filled by the registrations of every folder while the program starts, in key order.
std::vector<RegisteredEnum>& registered() {
    static std::vector<RegisteredEnum> list;
    return list;
}

}  // namespace

void detail::add_registered_enum(int32_t key, const CommonLib::EnumInfo* info, const TypeInfo* type) {
    auto& list = registered();
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const RegisteredEnum& e, int32_t k) { return e.key < k; });
    bool twice = it != list.end() && it->key == key;
    for (const auto& e : list) twice = twice || e.info == info;
    if (twice) {
        std::fprintf(stderr, "Enumeration registered twice: %d %.*s\n", key,
                     static_cast<int>(info->full_name.size()), info->full_name.data());
        std::abort();
    }
    list.insert(it, RegisteredEnum{key, info, type});
}

std::span<const RegisteredEnum> get_registered_enums() { return registered(); }

const CommonLib::EnumInfo* find_enum_by_key(int32_t key) {
    auto list = get_registered_enums();
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const RegisteredEnum& e, int32_t k) { return e.key < k; });
    return it != list.end() && it->key == key ? it->info : nullptr;
}

}  // namespace StoneFinchGames::TheGame

// The enumerations of the common and engine layers below the model; each game folder and the platform
// register their own.
namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1193, CommonLib::SpritePixelStyleEnum>,
    EnumKey<1209, CommonLib::ComparisonEnum>,
    EnumKey<1221, CommonLib::CombinationEnum>,
    EnumKey<1304, CommonLib::TextAlignEnum>,
    EnumKey<1305, CommonLib::TextVAlignEnum>,
    EnumKey<1312, CommonLib::CurveKeyTypeEnum>,
    EnumKey<1328, CommonLib::BoolOverrideEnum>,
    EnumKey<1336, CommonLib::xna::GraphicApiEnum>,
    EnumKey<1338, CommonLib::GamePadDisplayTypeEnum>,
    EnumKey<1343, CommonLib::KeyboardKeyEnum>)

}  // namespace StoneFinchGames::TheGame
