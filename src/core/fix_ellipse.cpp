#include "core/fix_ellipse.h"

namespace StoneFinchGames::CommonLib {

bool FixEllipse_s::is_point_inside(FixVec2 point) const {
    if (radius.x.raw == 0 || radius.y.raw == 0) return false;
    const FixVec2 q((point.x - position.x) / radius.x, (point.y - position.y) / radius.y);
    return q.get_magnitude().raw <= 65536;
}

Fix FixEllipse_s::get_radius(FixVec2 direction) const {
    if (direction.get_IsZero() || radius.x.raw == 0 || radius.y.raw == 0) return Fix::Zero;
    FixVec2 q(direction.x / radius.x, direction.y / radius.y);
    const Fix m = q.get_magnitude();
    if (m.raw == 0) return Fix::Zero;  // a direction too small to show after the quotients
    q = FixVec2(q.x / m, q.y / m);
    q = FixVec2(q.x * radius.x, q.y * radius.y);
    return q.get_magnitude();
}

FixVec2 FixLineSegment2d_s::compute_normal(FixVec2 v1, FixVec2 v2) {
    const FixVec2 d(v2.y - v1.y, v1.x - v2.x);
    if (d.get_IsZero()) return FixVec2::zero;
    const Fix m = d.get_magnitude();
    return {d.x / m, d.y / m};
}

FixLineSegment2d_s::FixLineSegment2d_s(FixVec2 v1_, FixVec2 v2_, FixVec2 n_, uint32_t uid_, int32_t zoneId_,
                                       bool infinite)
    : v1(v1_),
      v2(v2_),
      n(n_.get_IsZero() ? compute_normal(v1_, v2_) : n_),
      uid(uid_),
      zoneId(zoneId_),
      isContigousWithPrevious(false),
      isInfinite(infinite) {}

ListOfStruct<FixLineSegment2d_s>& FixLineSegment2d_s::TempList() {
    thread_local ListOfStruct<FixLineSegment2d_s> list(16);
    list.clear();
    return list;
}

}  // namespace StoneFinchGames::CommonLib
