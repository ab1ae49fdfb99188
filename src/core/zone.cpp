#include "core/zone.h"

#include <algorithm>
#include <vector>

#include "core/math.h"

namespace StoneFinchGames::CommonLib {

namespace {

constexpr Fix kOne = Fix::One;
// 1.0001: the margin that keeps the unit circle just outside a contact.
constexpr Fix kContactMargin{65543};
// The tolerance of the projection on an edge: -1.0 / 10000 and 1.0 / 10000 by the Fix-by-integer quotient.
constexpr int32_t kBelowEdgeRaw = -6;
constexpr int32_t kBeyondEdgeRaw = 7;
constexpr int32_t kMaxContactResolutions = 256;

FixVec2 scaled(FixVec2 p, FixVec2 s) {
    return {p.x * s.x, p.y * s.y};
}

// One edge in the space where the ellipse is the unit circle: its scaled ends, unit normal, length and unit
// direction. They depend only on the points and the radius, so one call computes them once.
struct ScaledEdge {
    FixVec2 a, b, n, u;
    Fix length;
    bool valid = false;  // false for two equal points: no length and no side
};

void scale_edges(const Array<FixVec2>& points, FixVec2 inv, std::vector<ScaledEdge>& edges) {
    const int32_t count = points.Length();
    const FixVec2* pts = points.data();
    edges.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        ScaledEdge& e = edges[static_cast<size_t>(i)];
        e.a = scaled(pts[i], inv);
        e.b = scaled(pts[i + 1 < count ? i + 1 : 0], inv);
        const FixVec2 perp(e.b.y - e.a.y, e.a.x - e.b.x);
        e.valid = !perp.get_IsZero();
        if (!e.valid) continue;
        const Fix pl = perp.get_magnitude();
        e.n = FixVec2(perp.x / pl, perp.y / pl);
        const FixVec2 ed = e.b - e.a;
        e.length = ed.get_magnitude();
        e.u = FixVec2(ed.x / e.length, ed.y / e.length);
    }
}

// One contact resolution in unit-circle space, repeated on the corrected step until nothing is met or the
// shared counter reaches its limit (a recursion in form, run as a loop). True when the first pass met an
// edge.
bool resolve_contacts(const std::vector<ScaledEdge>& edges, FixVec2 inv, const FixEllipse_s& e, FixVec2& step,
                      int32_t& counter, FixVec2& normalSum) {
    bool met = false;
    const FixVec2 P = scaled(e.position, inv);
    for (;;) {
        const FixVec2 D = scaled(step, inv);
        const FixVec2 T = P + D;
        Fix best = Fix::MaxValue;
        bool found = false;
        FixVec2 C, N, edgeNormal;
        for (const ScaledEdge& edge : edges) {
            if (!edge.valid) continue;
            const FixVec2 n = edge.n;
            if ((D.x * n.x + D.y * n.y).raw > 0) continue;
            const FixVec2 A = edge.a;
            const Fix t = edge.u.x * (T.x - A.x) + edge.u.y * (T.y - A.y);
            FixVec2 c, cn;
            if (t.raw < kBelowEdgeRaw || t > edge.length + Fix(kBeyondEdgeRaw)) {
                c = t.raw >= 0 ? edge.b : A;
                cn = T - c;
            } else {
                c = A + FixVec2(edge.u.x * t, edge.u.y * t);
                cn = n;
            }
            const Fix d = (T - c).get_magnitude_can_be_zero();
            if (d < kOne && d < best) {
                best = d;
                C = c;
                N = cn;
                edgeNormal = n;
                found = true;
            }
        }
        if (!found) return met;

        // A target exactly on a corner has no direction from it: the edge's own normal pushes it out.
        const FixVec2 push = N.get_IsZero() ? edgeNormal : N.get_normalized();
        FixVec2 R = C + push * kContactMargin;
        normalSum += N;
        const FixVec2 V = R - P;
        const Fix v = (R.x - T.x) * V.x + (R.y - T.y) * V.y;
        if (v.raw > 7) {
            const Fix k = v / V.get_magnitude();
            R = R - V.get_normalized() * k;
        }
        step = FixVec2((R.x - P.x) / inv.x, (R.y - P.y) / inv.y);
        met = true;
        counter = wrap::add(counter, 1);
        if (counter >= kMaxContactResolutions) return true;
    }
}

bool strictly_inside_triangle(FixVec2 p, FixVec2 a, FixVec2 b, FixVec2 c) {
    return math::is_convex(p, a, b) && math::is_convex(p, b, c) && math::is_convex(p, c, a);
}

}  // namespace

Zone_s::Zone_s(const Rect_s& rect) {
    const float w = rect.width * 0.5f;
    const float h = rect.height * 0.5f;
    const float x = rect.x;
    const float y = rect.y;
    pointArray = Array<FixVec2>{FixVec2(Vec2(x - w, y - h)), FixVec2(Vec2(x - w, y + h)),
                                FixVec2(Vec2(x + w, y + h)), FixVec2(Vec2(x + w, y - h))};
}

FixVec2 Zone_s::point_at(int32_t i) const {
    const int32_t count = pointArray.Length();
    if (count == 0) throw_index_out_of_range();  // a zone without points has no point to give
    return pointArray[wrap::add(i, count) % count];
}

Zone_s Zone_s::create_clone() const {
    if (!pointArray) return Zone_s();
    return Zone_s(Array<FixVec2>::from(pointArray.begin(), pointArray.end()));
}

bool Zone_s::simulate_collision(const FixEllipse_s& startEllipse, FixVec2& displacement,
                                FixVec2& normal) const {
    normal = FixVec2::zero;
    const FixVec2 movement = displacement;
    if (pointArray.length_or_zero() == 0 || movement.get_IsZero()) return false;
    if (startEllipse.radius.x.raw == 0 || startEllipse.radius.y.raw == 0) return false;
    FixEllipse_s ellipse = startEllipse;
    const FixVec2 inv(kOne / ellipse.radius.x, kOne / ellipse.radius.y);
    // A radius of one raw step has an inverse beyond the range, which wraps to 0: no unit-circle space.
    if (inv.x.raw == 0 || inv.y.raw == 0) return false;
    const Fix h = fixbox::half(ellipse.radius.get_magnitude());
    // At least one sub-step: a move too small to show in the quotient still makes one.
    int32_t n = static_cast<int32_t>(Fix::Ceiling(movement.get_magnitude() / h));
    // A count whose rounding up wraps takes no step: the ellipse does not move.
    if (n < 0) {
        displacement = FixVec2::zero;
        return false;
    }
    if (n < 1) n = 1;
    const Fix nf = Fix::from_int(n);
    FixVec2 step(movement.x / nf, movement.y / nf);
    displacement = FixVec2::zero;
    int32_t counter = 0;
    thread_local std::vector<ScaledEdge> edges;  // scratch, reused by every call on this thread
    scale_edges(pointArray, inv, edges);
    for (int32_t i = 0; i < n; ++i) {
        const bool met = resolve_contacts(edges, inv, ellipse, step, counter, normal);
        displacement += step;
        ellipse.position += step;
        if (met) {
            if (!normal.get_IsZero()) normal.normalize();
            return true;
        }
    }
    return false;
}

BoundingBox2d_s Zone_s::get_bounds() const {
    if (pointArray.length_or_zero() == 0) return BoundingBox2d_s::zero;
    BoundingBox2d_s b{Vec2(pointArray[0])};
    for (const FixVec2& p : pointArray) b.add_point(Vec2(p));
    return b;
}

FixBoundingBox2d_s Zone_s::get_fixBounds() const {
    if (pointArray.length_or_zero() == 0) return FixBoundingBox2d_s::zero;
    FixBoundingBox2d_s b(pointArray[0]);
    for (const FixVec2& p : pointArray) {
        b.min = b.min.get_min(p);
        b.max = b.max.get_max(p);
    }
    return b;
}

void Zone_s::translate(FixVec2 v) {
    for (FixVec2& p : pointArray) p += v;
}

Zone_s Zone_s::get_inverted() const {
    if (!pointArray) return Zone_s();
    const int32_t count = pointArray.Length();
    Array<FixVec2> r = Array<FixVec2>::New(count);
    for (int32_t i = 0; i < count; ++i) r[i] = pointArray[count - 1 - i];
    return Zone_s(r);
}

void Zone_s::add_potential_collision_lines(SegmentList& lineList, const FixBoundingBox2d_s& bb, uint32_t uid,
                                           int32_t zoneId, FixVec2 offset, bool inverseNormals,
                                           bool flipX) const {
    const int32_t count = pointArray.length_or_zero();
    if (count == 0) return;
    const FixVec2 scale(flipX ? -kOne : kOne, kOne);
    const bool reverse = inverseNormals != flipX;
    for (int32_t i = 0; i < count; ++i) {
        const FixVec2 a = pointArray[i] * scale + offset;
        const FixVec2 b = pointArray[(i + 1) % count] * scale + offset;
        if (a == b) continue;
        if (!(bb.min.x <= Fix::Max(a.x, b.x) && bb.min.y <= Fix::Max(a.y, b.y) &&
              Fix::Min(a.x, b.x) <= bb.max.x && Fix::Min(a.y, b.y) <= bb.max.y))
            continue;
        const FixVec2 v1 = reverse ? b : a;
        const FixVec2 v2 = reverse ? a : b;
        lineList.add(FixLineSegment2d_s(v1, v2, FixVec2::zero, uid, zoneId, false));
    }
}

bool Zone_s::IsNormalInward() const {
    const int32_t count = pointArray.length_or_zero();
    if (count == 0) return false;
    const Fix eight = Fix::from_int(8);
    Fix sum;
    for (int32_t i = 0; i < count; ++i) {
        const FixVec2 p0 = pointArray[i];
        const FixVec2 p1 = pointArray[(i + 1) % count];
        const Fix x0 = p0.x / eight, y0 = p0.y / eight, x1 = p1.x / eight, y1 = p1.y / eight;
        sum = sum + (x1 - x0) * (y0 + y1);
    }
    return sum.raw > 0;
}

bool Zone_s::is_point_inside(FixVec2 p) const {
    const int32_t count = pointArray.length_or_zero();
    if (count == 0) return false;
    int32_t w = 0;
    for (int32_t i = 0; i < count; ++i) {
        FixVec2 a = pointArray[i];
        FixVec2 b = pointArray[(i + 1) % count];
        int32_t s = 1;
        if (a.y > b.y) {
            const FixVec2 t = a;
            a = b;
            b = t;
            s = -1;
        }
        if (!(a.y < p.y && p.y <= b.y)) continue;
        const bool aBelow = a.x < p.x;
        const bool bBelow = b.x < p.x;
        if (!aBelow && !bBelow) continue;
        if ((aBelow && bBelow) || a.x + ((p.y - a.y) / (b.y - a.y)) * (b.x - a.x) < p.x) w += s;
    }
    return w != 0;
}

Array<FixVec2> Zone_s::get_triangulated() {
    if (_triangleArray) return _triangleArray;
    const int32_t count = pointArray.length_or_zero();
    if (count < 3) {
        _triangleArray = Array<FixVec2>::New(0);
        return _triangleArray;
    }
    std::vector<FixVec2> poly(pointArray.begin(), pointArray.end());
    if (!IsNormalInward()) std::reverse(poly.begin(), poly.end());
    std::vector<FixVec2> tris;
    tris.reserve(static_cast<size_t>(3 * (count - 2)));
    std::vector<bool> convex(poly.size());
    for (size_t k = 0; k < poly.size(); ++k) {
        const size_t m = poly.size();
        convex[k] = math::is_convex(poly[(k + m - 1) % m], poly[k], poly[(k + 1) % m]);
    }
    auto ear_is_empty = [this](FixVec2 a, FixVec2 b, FixVec2 c) {
        for (const FixVec2& p : pointArray)
            if (strictly_inside_triangle(p, a, b, c)) return false;
        return true;
    };
    size_t j = 0;
    size_t last = poly.size() - 1;
    while (poly.size() > 2) {
        const size_t m = poly.size();
        const size_t i0 = j % m, i1 = (j + 1) % m, i2 = (j + 2) % m, ip = (j + m - 1) % m, i3 = (j + 3) % m;
        if (m == 3) {
            tris.insert(tris.end(), poly.begin(), poly.end());
            poly.clear();
        } else if (j == last) {
            // A full turn without an ear: drop a point so the clipping always ends.
            if (math::is_convex(poly[i0], poly[i1], poly[i2])) {
                tris.push_back(poly[i0]);
                tris.push_back(poly[i1]);
                tris.push_back(poly[i2]);
            }
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i0));
            convex.erase(convex.begin() + static_cast<std::ptrdiff_t>(i0));
            last = poly.size() - 1;
        } else if (convex[i1] && ear_is_empty(poly[i0], poly[i1], poly[i2])) {
            tris.push_back(poly[i0]);
            tris.push_back(poly[i1]);
            tris.push_back(poly[i2]);
            convex[i0] = math::is_convex(poly[ip], poly[i0], poly[i2]);
            convex[i2] = math::is_convex(poly[i0], poly[i2], poly[i3]);
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i1));
            convex.erase(convex.begin() + static_cast<std::ptrdiff_t>(i1));
            last = j % poly.size();
            j = (j + 1) % poly.size();
        } else {
            j = (j + 1) % m;
        }
    }
    _triangleArray = Array<FixVec2>::from(tris.begin(), tris.end());
    return _triangleArray;
}

Array<FixVec2> Zone_s::triangulated_naive() const {
    const int32_t count = pointArray.length_or_zero();
    if (count < 3) return Array<FixVec2>::New(0);
    Array<FixVec2> r = Array<FixVec2>::New(3 * (count - 2));
    for (int32_t i = 0; i <= count - 3; ++i) {
        r[3 * i] = pointArray[0];
        r[3 * i + 1] = pointArray[i + 1];
        r[3 * i + 2] = pointArray[i + 2];
    }
    return r;
}

Zone_s Zone_s::get_scaled(FixVec2 center, FixVec2 scale) const {
    Zone_s z = get_inverted();
    for (FixVec2& p : z.pointArray) p = center + (p - center) * scale;
    return z;
}

Zone_s Zone_s::get_rotated(FixVec2 center, Fix angle) const {
    Zone_s z = create_clone();
    for (FixVec2& p : z.pointArray) p = center + (p - center).get_rotated_radians(angle);
    return z;
}

}  // namespace StoneFinchGames::CommonLib
