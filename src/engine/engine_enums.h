#pragma once
// Enumerations of the engine framework.
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::CommonLib {

namespace xna {
// The graphics driver with which the framework starts.
enum class GraphicApiEnum : int32_t { Default = 0, OpenGL = 1, D3D11 = 2, Vulkan = 3, GMNX = 4 };
}  // namespace xna

}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<xna::GraphicApiEnum> {
    static constexpr EnumMember members[] = {
        {"Default", 0}, {"OpenGL", 1}, {"D3D11", 2}, {"Vulkan", 3}, {"GMNX", 4}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.xna+GraphicApiEnum";
};

}  // namespace StoneFinchGames::CommonLib
