// Registers the core value types with the record model so that their keys bind and their names resolve.
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/machine_id.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame::detail {

using namespace CommonLib;

void register_core_types() {
    register_all<Fix, FixVec2, FixVec3, FixBoundingBox3d_s, Zone_s, Vec2, Vec3, Vec4, BoundingBox2d_s, Rect_s,
                 IntVec2, IntVec3, IntRect_s, Color_s, RandomGenerator, DataEnum_s, FixModifier_s,
                 ImmutableArray_s<int32_t>, KeyValue_s<uint32_t, bool>, DicoList<uint32_t, bool>,
                 KeyValue_s<uint32_t, Fix>, DicoList<uint32_t, Fix>, KeyValue_s<DataEnum_s, Fix>,
                 DicoList<DataEnum_s, Fix>, MachineId_s>();
}

}  // namespace StoneFinchGames::TheGame::detail
