#pragma once
// Body assets (characters, projectiles, balls, destroyables, hazards, activables) can carry further bodies
// spawned with them: IBodyData is what such an asset offers, ChildBodyData one body it carries, placed
// at an offset from its parent.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class ChildBodyData;

// The body-asset interface. It holds nothing of its own.
class IBodyData {
public:
    virtual ~IBodyData() = default;
    virtual CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const = 0;
    virtual void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) = 0;
};

class ChildBodyData {
public:
    virtual ~ChildBodyData() = default;
    CommonLib::AssetRef_s<IBodyData> data;
    CommonLib::FixVec3 offset;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::IBodyData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.IBodyData";
    static constexpr bool is_abstract = true;
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::ChildBodyData> : RecordDefaults {
    using C = TheGame::ChildBodyData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ChildBodyData";
    static constexpr int32_t copy_index = 181;
    static constexpr auto members = std::make_tuple(field(1, "data", &C::data), field(2, "offset", &C::offset));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ChildBodyData)
