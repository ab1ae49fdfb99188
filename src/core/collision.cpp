#include "core/collision.h"

#include "core/math.h"

namespace StoneFinchGames::CommonLib::math {

namespace {

constexpr Fix kOne = Fix::One;

// (v + 1) >> 1 in 64 bits.
constexpr Fix half(Fix v) {
    return Fix(wrap::low32((static_cast<int64_t>(v.raw) + 1) >> 1));
}

FixVec2 half2(FixVec2 v) {
    return {half(v.x), half(v.y)};
}

FixVec2 per_component_div(FixVec2 a, FixVec2 b) {
    return {a.x / b.x, a.y / b.y};
}

// A segment whose squared length rounds to 0 (shorter than about 0.0028 units): its projection has no
// direction, so it would act as an endless line through its point, and its normal may be zero. The
// collision routines skip it. The square is taken in 64 bits so that a long segment never wraps to 0.
bool too_short(const FixLineSegment2d_s& s) {
    const int64_t dx = static_cast<int64_t>(s.v2.x.raw) - s.v1.x.raw;
    const int64_t dy = static_cast<int64_t>(s.v2.y.raw) - s.v1.y.raw;
    return ((dx * dx + 32768) >> 16) + ((dy * dy + 32768) >> 16) == 0;
}

// Floor-like: 4 |n.y| > |n.x| (raws).
bool floor_like(const FixLineSegment2d_s& s) {
    return s.IsVertical();
}

}  // namespace

Fix point_segment_distance(FixVec2 p, FixVec2 a, FixVec2 b, FixVec2& n, FixVec2& c) {
    if (a.x == b.x && ((a.y < p.y && p.y < b.y) || (b.y < p.y && p.y < a.y))) {
        c = FixVec2(a.x, p.y);
        return (p.x - a.x) * n.x;
    }
    FixVec2 sa = a, sb = b, sp = p;
    const Fix limit = Fix::from_int(180);
    while (abs(sa.x - sb.x) + abs(sa.y - sb.y) > limit) {
        sa = half2(sa);
        sb = half2(sb);
        sp = half2(sp);
    }
    const FixVec2 ab = sb - sa;
    const Fix den = ab.dot(ab);
    // A segment too short for its squared length to show has its closest point at a.
    const Fix t = den.raw == 0 ? Fix::Zero : (sp - sa).dot(ab) / den;
    if (t.raw < 0)
        c = a;
    else if (t > kOne)
        c = b;
    else
        c = a + (b - a) * t;
    if (t.raw < 0 || t > kOne) {
        const FixVec2 d = p - c;
        // On the end point itself the direction is unknown: the segment normal stays.
        if (!d.get_IsZero()) n = d.get_normalized();
    }
    return (p - c).dot(n);
}

void scale_collisions(SegmentList& lineList, FixVec2 scale) {
    const int32_t count = lineList.Count();
    FixLineSegment2d_s* s = lineList.Array().data();
    for (int32_t i = 0; i < count; ++i) {
        s[i].v1 = s[i].v1 * scale;
        s[i].v2 = s[i].v2 * scale;
        const FixVec2 n = per_component_div(s[i].n, scale);
        s[i].n = n.get_IsZero() ? n : n.get_normalized();
    }
}

bool new_simulate_collision(const FixEllipse_s& startEllipse, FixVec2& displacement, SegmentList& lineList,
                            const List<ContactPoint_s>& contactList, Fix noSlidingThreshold,
                            int32_t maxIteration) {
    if (lineList.Count() == 0 || displacement.get_IsZero()) return false;
    const FixVec2 radius = startEllipse.radius;
    // A shape with no extent on an axis has no unit-circle space: it does not collide.
    if (radius.x.raw == 0 || radius.y.raw == 0) return false;
    const FixVec2 inv(kOne / radius.x, kOne / radius.y);
    // A radius of one raw step has an inverse beyond the range, which wraps to 0: no unit-circle space either.
    if (inv.x.raw == 0 || inv.y.raw == 0) return false;
    scale_collisions(lineList, inv);
    FixVec2 s = startEllipse.position * inv;
    const FixVec2 d = displacement * inv;
    if (d.get_IsZero()) return false;
    const int32_t steps = static_cast<int32_t>(Fix::Ceiling(d.get_magnitude()));
    // A length whose rounding up wraps gives no sub-step: the shape does not move.
    if (steps <= 0) {
        displacement = FixVec2::zero;
        return false;
    }
    const FixVec2 step(d.x / steps, d.y / steps);
    displacement = FixVec2::zero;
    bool result = false;
    int32_t iter = maxIteration;
    for (int32_t i = 0; i < steps; ++i) {
        FixVec2 v = step;
        result |= simulate_collision_internal(s, v, lineList, iter, contactList, noSlidingThreshold, radius);
        displacement += v * radius;
        s += v;
    }
    if (contactList) {
        for (ContactPoint_s& cp : contactList) {
            cp.position = cp.position * radius;
            cp.normal = cp.normal * radius;
        }
    }
    return result;
}

bool simulate_collision_internal(FixVec2 start, FixVec2& displacement, SegmentList& lineList, int32_t& iter,
                                 const List<ContactPoint_s>& contactList, Fix noSlidingThreshold,
                                 FixVec2 toScreen) {
    // Each correction re-runs on the corrected displacement while the shared budget lasts (a recursion in
    // form, run as a loop); the answer is whether the first step met a segment.
    bool corrected = false;
    for (;;) {
        if (displacement.get_IsZero()) return corrected;
        FixVec2 end = start + displacement;
        Fix best = Fix::MaxValue;
        bool found = false;
        FixVec2 contact, normal;
        uint32_t uid = 0;
        int32_t zoneId = 0;
        const int32_t count = lineList.Count();
        const FixLineSegment2d_s* segs = lineList.Array().data();
        for (int32_t i = 0; i < count; ++i) {
            const FixLineSegment2d_s& seg = segs[i];
            if (displacement.dot(seg.n).raw > 0 || too_short(seg)) continue;
            FixVec2 n = seg.n;
            FixVec2 c;
            const Fix dist = point_segment_distance(end, seg.v1, seg.v2, n, c);
            if (dist >= kOne || dist >= best) continue;
            if (!seg.isInfinite && -dist >= kOne) continue;
            best = dist;
            contact = c;
            normal = n;
            uid = seg.uid;
            zoneId = seg.zoneId;
            found = true;
        }
        if (!found) return corrected;

        const FixVec2 dir = displacement.get_normalized();
        const Fix k = normal.dot(dir);
        FixVec2 corr;
        bool sliding;
        // A normal square to the motion cannot stop it (the quotient by k would divide by zero): it slides.
        if (k < noSlidingThreshold && k.raw != 0) {
            corr = (dir / k) * (kOne - best);
            sliding = false;
        } else {
            const FixVec2 q = (contact + normal - end) * toScreen;
            const FixVec2 m = per_component_div(normal, toScreen).get_normalized_can_be_zero();
            corr = per_component_div(m * m.dot(q), toScreen);
            sliding = true;
        }
        corr = corr * kCollisionCorrection;
        end += corr;
        if (contactList) contactList.Add(ContactPoint_s{contact, normal, uid, zoneId, sliding});

        // The corrected motion is never longer, in level space, than the requested one.
        const FixVec2 A = displacement * toScreen;
        const FixVec2 B = (end - start) * toScreen;
        if (A.dot(B).raw > 0) {
            const Fix lb = B.get_magnitude();
            const Fix la = A.get_magnitude();
            if (lb > la) end = start + per_component_div((B / lb) * la, toScreen);
        }
        displacement = end - start;
        corrected = true;
        const int32_t old = iter;
        iter = wrap::sub(old, 1);
        if (old <= 0) return true;
    }
}

bool intersect_ellipses(const FixEllipse_s& a, const FixEllipse_s& b, FixVec2* contactPoint) {
    if (contactPoint) {
        *contactPoint =
            FixVec2(half(a.position.x) + half(b.position.x), half(a.position.y) + half(b.position.y));
    }
    const Fix rx = a.radius.x + b.radius.x;
    const Fix ry = a.radius.y + b.radius.y;
    if (rx.raw == 0 || ry.raw == 0) return false;  // two shapes without extent never overlap
    const FixVec2 s(b.position.x / rx - a.position.x / rx, b.position.y / ry - a.position.y / ry);
    return s.get_magnitude() < kOne;
}

bool ellipses_collision(const FixEllipse_s& a, const FixEllipse_s& b, FixVec2& dispA, FixVec2& dispB,
                        bool squashedCircle) {
    dispA = FixVec2::zero;
    dispB = FixVec2::zero;
    if (squashedCircle) {
        if (!intersect_ellipses(a, b)) return false;
        if (a.radius.x.raw == 0 || a.radius.y.raw == 0 || b.radius.x.raw == 0 || b.radius.y.raw == 0)
            return false;
        FixVec2 d = b.position - a.position;
        Fix g;
        if (d.get_IsZero()) {
            d = FixVec2::UnitX;
            g = Fix::Zero;
        } else {
            g = d.get_magnitude();
            d.normalize();
        }
        const Fix ra =
            (per_component_div(d, a.radius).get_normalized_can_be_zero() * a.radius).get_magnitude();
        const Fix rb =
            (per_component_div(d, b.radius).get_normalized_can_be_zero() * b.radius).get_magnitude();
        const Fix t = ra + rb - g;
        dispA = -d * t;
        dispB = d * t;
        return true;
    }
    FixVec2 bp = b.position;
    if (a.position == bp) bp.x = bp.x + Fix(kSamePositionNudgeRaw);
    const Fix rx = a.radius.x + b.radius.x;
    const Fix ry = a.radius.y + b.radius.y;
    if (rx.raw == 0 || ry.raw == 0) return false;
    const FixVec2 s(a.position.x / rx - bp.x / rx, a.position.y / ry - bp.y / ry);
    const Fix t = kOne - s.get_magnitude_can_be_zero();
    if (t.raw <= 0) return false;
    const FixVec2 u(s.x * ry, s.y * rx);
    const FixVec2 dir = u.get_IsZero() ? FixVec2::UnitX : u.get_normalized();
    dispA = (dir * t) * a.radius;
    dispB = (-dir * t) * b.radius;
    return true;
}

void contract_collisions(SegmentList& lineList, FixVec2 offset) {
    const int32_t count = lineList.Count();
    if (count == 0) return;
    const Fix hx = offset.x;
    const Fix hy = offset.y;
    auto seg = [&lineList](int32_t i) -> FixLineSegment2d_s& { return lineList.Array()[i]; };
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = (i + 1) % count;
        if (seg(i).v2 == seg(j).v1 && floor_like(seg(i)) == floor_like(seg(j)))
            seg(j).isContigousWithPrevious = true;
    }
    for (int32_t i = 0; i < count; ++i) {
        const FixLineSegment2d_s cur = seg(i);
        const FixVec2 n = cur.n;
        FixVec2 v1 = cur.v1;
        FixVec2 v2 = cur.v2;
        if (n.x.raw < 0) {
            v1.x = v1.x - hx;
            v2.x = v2.x - hx;
        } else if (n.x.raw > 0) {
            v1.x = v1.x + hx;
            v2.x = v2.x + hx;
        }
        const FixLineSegment2d_s prev = seg((i - 1 + count) % count);
        const FixLineSegment2d_s next = seg((i + 1) % count);
        if (floor_like(cur)) {
            if (n.y.raw < 0) {
                v1.y = v1.y - hy;
                v2.y = v2.y - hy;
            } else if (n.y.raw > 0) {
                v1.y = v1.y + hy;
                v2.y = v2.y + hy;
            }
            if (!floor_like(prev) && (prev.n.x * n.x).raw > 0)
                lineList.add(FixLineSegment2d_s(v1, FixVec2(v1.x * 2, v1.y * 2) - v2, n, 0, -1, false));
            if (!floor_like(next) && (n.x * next.n.x).raw > 0)
                lineList.add(FixLineSegment2d_s(v2, FixVec2(v2.x * 2, v2.y * 2) - v1, n, 0, -1, false));
        }
        if (cur.isContigousWithPrevious) {
            const FixVec2 p2 = prev.v2;
            const FixVec2 g(v1.y - p2.y, p2.x - v1.x);
            if (g.dot(n).raw > 0) {
                FixLineSegment2d_s cap(p2, v1, g.get_normalized(), 0, -1, false);
                cap.isContigousWithPrevious = true;
                lineList.add(cap);
            }
        }
        seg(i).v1 = v1;
        seg(i).v2 = v2;
    }
}

void simulate_camera_collision_side_scroller(SegmentList& lineList, FixVec2 pos, Fix sizeX, const Fix& sizeY,
                                             FixVec2& displacement, bool isVerticalScrolling) {
    const Fix two = Fix::from_int(2);
    Fix hx = sizeX / two;
    Fix hy = sizeY / two;
    if (isVerticalScrolling) {
        const int32_t count = lineList.Count();
        for (int32_t i = 0; i < count; ++i) {
            FixLineSegment2d_s& s = lineList.Array()[i];
            s.v1.swapXY();
            s.v2.swapXY();
            s.n.swapXY();
        }
        pos.swapXY();
        displacement.swapXY();
        const Fix t = hx;
        hx = hy;
        hy = t;
    }
    contract_collisions(lineList, FixVec2(hx, hy));
    for (int pass = 0; pass < 2; ++pass) {
        FixVec2 t = pos + displacement;
        Fix lowX = Fix::MinValue, highX = Fix::MaxValue, lowY = Fix::MinValue, highY = Fix::MaxValue;
        const int32_t count = lineList.Count();
        const FixLineSegment2d_s* segs = lineList.Array().data();
        for (int32_t i = 0; i < count; ++i) {
            const FixLineSegment2d_s& s = segs[i];
            const Fix x1 = s.v1.x, y1 = s.v1.y, x2 = s.v2.x, y2 = s.v2.y;
            if (pass == 0) {
                if (floor_like(s)) continue;
                if (!(Fix::Min(y1, y2) <= t.y && t.y <= Fix::Max(y1, y2))) continue;
                const Fix x = (x1 == x2 || y1 == y2) ? x1 : x1 + ((x2 - x1) * (t.y - y1)) / (y2 - y1);
                if (s.n.x.raw < 0 && x < highX) highX = x;
                if (s.n.x.raw > 0 && x > lowX) lowX = x;
            } else {
                if (!floor_like(s)) continue;
                if (!(Fix::Min(x1, x2) <= t.x && t.x <= Fix::Max(x1, x2))) continue;
                const Fix y = (y1 == y2 || x1 == x2) ? y1 : y1 + (y2 - y1) * ((t.x - x1) / (x2 - x1));
                if (s.n.y.raw < 0 && y < highY) highY = y;
                if (s.n.y.raw > 0 && y > lowY) lowY = y;
            }
        }
        if (highY < lowY)
            t.y = half(highY) + half(lowY);
        else
            t.y = Fix::Clamp(t.y, lowY, highY);
        if (highX < lowX)
            t.x = half(lowX) + half(highX);
        else
            t.x = Fix::Clamp(t.x, lowX, highX);
        if (t != pos + displacement) displacement = t - pos;
    }
    if (isVerticalScrolling) displacement.swapXY();
}

bool is_convex(FixVec2 a, FixVec2 b, FixVec2 c) {
    return ((b.y - a.y) * (c.x - b.x) - (b.x - a.x) * (c.y - b.y)).raw > 0;
}

bool is_point_on_triangle(const Array<FixVec2>& triangles, FixVec2 point) {
    const int32_t n = triangles.length_or_zero();
    for (int32_t k = 0; k + 2 < n; k += 3) {
        const FixVec2 a = triangles[k], b = triangles[k + 1], c = triangles[k + 2];
        if (is_convex(point, a, b) && is_convex(point, b, c) && is_convex(point, c, a)) return true;
    }
    return false;
}

}  // namespace StoneFinchGames::CommonLib::math
