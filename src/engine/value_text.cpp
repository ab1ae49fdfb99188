// The text forms of the core value types (vectors, boxes, rectangles, colours): their fields in order,
// packed one space apart by `utils::pack_to_string` and read back by `utils::unpack_from_string`, which
// also accepts commas. They live here, beside the packed-text helpers, because floats are written as their
// shortest round-trip text.
#include "core/color.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/vec.h"
#include "engine/text.h"

namespace StoneFinchGames::CommonLib {

String Vec2::ToString() const {
    return utils::pack_to_string(x, y);
}
void Vec2::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y);
}

String Vec3::ToString() const {
    return utils::pack_to_string(x, y, z);
}
void Vec3::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y, z);
}

String Vec4::ToString() const {
    return utils::pack_to_string(x, y, z, w);
}
void Vec4::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y, z, w);
}

String BoundingBox2d_s::ToString() const {
    return utils::pack_to_string(min.x, min.y, max.x, max.y);
}
void BoundingBox2d_s::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, min.x, min.y, max.x, max.y);
}

String Rect_s::ToString() const {
    return utils::pack_to_string(x, y, width, height);
}
void Rect_s::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y, width, height);
}

String IntVec2::ToString() const {
    return utils::pack_to_string(x, y);
}
void IntVec2::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y);
}

String IntVec3::ToString() const {
    return utils::pack_to_string(x, y, z);
}
void IntVec3::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y, z);
}

String IntRect_s::ToString() const {
    return utils::pack_to_string(x, y, width, height);
}
void IntRect_s::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, x, y, width, height);
}

String Color_s::ToString() const {
    return utils::pack_to_string(r, g, b, a);
}
void Color_s::yaml_deserialize(const String& text) {
    utils::unpack_from_string(text, r, g, b, a);
}

}  // namespace StoneFinchGames::CommonLib
