#include "model/wire/proto_reader.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "model/wire/wire_errors.h"

namespace StoneFinchGames::TheGame::wire {

namespace {
const char* const k_wire_type_text =
    "Invalid wire-type; this usually means you have over-written a file without truncating or setting the "
    "length; see https://stackoverflow.com/q/2152978/23354";
}

void ProtoReader::throw_eof() const {
    throw WireEndOfStream(position_);
}
void ProtoReader::throw_wire_type() const {
    ThrowFormat(k_wire_type_text);
}
void ProtoReader::ThrowFormat(const String& message) const {
    throw ProtoFormatError(message, position_, field_number_);
}

bool ProtoReader::read_varint32(uint32_t& out, bool trim_negative, bool allow_end) {
    const int64_t avail = length() - position_;
    if (avail <= 0) {
        if (allow_end) return false;
        throw_eof();
    }
    const uint8_t* p = data_.data() + position_;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (i >= avail) throw_eof();
        const uint32_t chunk = p[i];
        value |= (chunk & 0x7F) << (7 * i);
        if ((chunk & 0x80) == 0) {
            position_ += i + 1;
            out = value;
            return true;
        }
    }
    if (avail < 5) throw_eof();
    const uint32_t chunk = p[4];
    value |= chunk << 28;  // only four bits of this byte fit
    if ((chunk & 0xF0) == 0) {
        position_ += 5;
        out = value;
        return true;
    }
    // The ten-byte form of a negative int32: the sign-extended 64-bit varint.
    // A stream that ends inside it is an end-of-stream error, like any varint cut short.
    if (trim_negative && (chunk & 0xF0) == 0xF0) {
        for (int k = 5; k < 10; ++k) {
            if (k >= avail) throw_eof();
            if (p[k] != (k < 9 ? 0xFF : 0x01)) throw WireOverflow(position_);
        }
        position_ += 10;
        out = value;
        return true;
    }
    throw WireOverflow(position_);
}

uint64_t ProtoReader::read_varint64() {
    const int64_t avail = length() - position_;
    const uint8_t* p = data_.data() + position_;
    uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
        if (i >= avail) throw_eof();
        const uint64_t chunk = p[i];
        if (i == 9) {
            if ((chunk & ~uint64_t{1}) != 0) throw WireOverflow(position_);
            value |= chunk << 63;
            position_ += 10;
            return value;
        }
        value |= (chunk & 0x7F) << (7 * i);
        if ((chunk & 0x80) == 0) {
            position_ += i + 1;
            return value;
        }
    }
    throw WireOverflow(position_);  // not reached
}

uint32_t ProtoReader::read_fixed32() {
    if (length() - position_ < 4) throw_eof();
    uint32_t v;
    std::memcpy(&v, data_.data() + position_, 4);
    position_ += 4;
    return v;
}

uint64_t ProtoReader::read_fixed64() {
    if (length() - position_ < 8) throw_eof();
    uint64_t v;
    std::memcpy(&v, data_.data() + position_, 8);
    position_ += 8;
    return v;
}

void ProtoReader::skip_bytes(uint64_t n) {
    if (n > static_cast<uint64_t>(length() - position_)) {
        position_ = length();
        throw_eof();
    }
    position_ += static_cast<int64_t>(n);
}

uint32_t ProtoReader::read_length() {
    uint32_t n = 0;
    read_varint32(n, false, false);
    if (n > static_cast<uint64_t>(length() - position_)) {
        position_ = length();
        throw_eof();
    }
    return n;
}

int32_t ProtoReader::ReadFieldHeader() {
    if (block_end_ <= position_ || wire_type_ == WireType::EndGroup) return 0;
    uint32_t tag = 0;
    if (read_varint32(tag, false, true) && tag != 0) {
        wire_type_ = static_cast<WireType>(tag & 7);
        field_number_ = static_cast<int32_t>(tag >> 3);
        if (field_number_ < 1)
            ThrowFormat("Invalid field in source data: " + String(std::to_string(field_number_)));
    } else {
        wire_type_ = WireType::None;
        field_number_ = 0;
    }
    if (wire_type_ == WireType::EndGroup) {
        if (depth_ > 0) return 0;  // the end of the group being read
        ThrowFormat("Unexpected end-group in source data; this usually means the source data is corrupt");
    }
    return field_number_;
}

bool ProtoReader::TryReadFieldHeader(int32_t field_number) {
    if (block_end_ <= position_ || wire_type_ == WireType::EndGroup) return false;
    const int64_t saved = position_;
    uint32_t tag = 0;
    if (!read_varint32(tag, false, true)) return false;
    if (static_cast<int32_t>(tag >> 3) == field_number) {
        const auto wt = static_cast<WireType>(tag & 7);
        if (wt != WireType::EndGroup) {
            wire_type_ = wt;
            field_number_ = field_number;
            return true;
        }
    }
    position_ = saved;
    return false;
}

int32_t ProtoReader::ReadInt32() {
    switch (wire_type_) {
        case WireType::Variant: {
            uint32_t v = 0;
            read_varint32(v, true, false);
            return static_cast<int32_t>(v);
        }
        case WireType::Fixed32:
            return static_cast<int32_t>(read_fixed32());
        case WireType::Fixed64: {
            const auto v = static_cast<int64_t>(read_fixed64());
            if (v < INT32_MIN || v > INT32_MAX) throw WireOverflow(position_);
            return static_cast<int32_t>(v);
        }
        default:
            throw_wire_type();
    }
}

uint32_t ProtoReader::ReadUInt32() {
    switch (wire_type_) {
        case WireType::Variant: {
            uint32_t v = 0;
            read_varint32(v, false, false);
            return v;
        }
        case WireType::Fixed32:
            return read_fixed32();
        case WireType::Fixed64: {
            const uint64_t v = read_fixed64();
            if (v > UINT32_MAX) throw WireOverflow(position_);
            return static_cast<uint32_t>(v);
        }
        default:
            throw_wire_type();
    }
}

int64_t ProtoReader::ReadInt64() {
    switch (wire_type_) {
        case WireType::Variant:
            return static_cast<int64_t>(read_varint64());
        case WireType::Fixed32:
            return static_cast<int32_t>(read_fixed32());
        case WireType::Fixed64:
            return static_cast<int64_t>(read_fixed64());
        default:
            throw_wire_type();
    }
}

uint64_t ProtoReader::ReadUInt64() {
    switch (wire_type_) {
        case WireType::Variant:
            return read_varint64();
        case WireType::Fixed32:
            return read_fixed32();
        case WireType::Fixed64:
            return read_fixed64();
        default:
            throw_wire_type();
    }
}

bool ProtoReader::ReadBoolean() {
    switch (ReadUInt32()) {
        case 0:
            return false;
        case 1:
            return true;
        default:
            ThrowFormat("Unexpected boolean value");
    }
}

float ProtoReader::ReadSingle() {
    switch (wire_type_) {
        case WireType::Fixed32: {
            const uint32_t bits = read_fixed32();
            float f;
            std::memcpy(&f, &bits, 4);
            return f;
        }
        case WireType::Fixed64: {
            // A finite double that rounds to a float infinity is an overflow; one that rounds to the
            // largest float is that float. Rounded here by hand: converting an out-of-range double is
            // undefined.
            const double d = ReadDouble();
            constexpr double max_float = std::numeric_limits<float>::max();
            constexpr double overflow_from = max_float + 0x1p103;  // half a float step above the largest
            if (std::isfinite(d) && std::fabs(d) > max_float) {
                if (std::fabs(d) >= overflow_from) throw WireOverflow(position_);
                return static_cast<float>(std::copysign(max_float, d));
            }
            return static_cast<float>(d);  // in range, or an infinity or NaN that stays one
        }
        default:
            throw_wire_type();
    }
}

double ProtoReader::ReadDouble() {
    switch (wire_type_) {
        case WireType::Fixed32:
            return ReadSingle();
        case WireType::Fixed64: {
            const uint64_t bits = read_fixed64();
            double d;
            std::memcpy(&d, &bits, 8);
            return d;
        }
        default:
            throw_wire_type();
    }
}

String ProtoReader::ReadString() {
    if (wire_type_ != WireType::String) throw_wire_type();
    const uint32_t n = read_length();
    if (n == 0) return String("");
    const char* p = reinterpret_cast<const char*>(data_.data() + position_);
    position_ += n;
    // Invalid UTF-8 becomes U+FFFD as the runtime's decoder does.
    return String(CommonLib::utf32_to_utf8(CommonLib::utf8_to_utf32(std::string_view(p, n))));
}

std::vector<uint8_t> ProtoReader::ReadBytes() {
    if (wire_type_ != WireType::String) throw_wire_type();
    const uint32_t n = read_length();
    const uint8_t* p = data_.data() + position_;
    position_ += n;
    return std::vector<uint8_t>(p, p + n);
}

uint8_t ProtoReader::ReadByte() {
    const uint32_t v = ReadUInt32();
    if (v > 0xFF) throw WireOverflow(position_);
    return static_cast<uint8_t>(v);
}

uint16_t ProtoReader::ReadUInt16() {
    const uint32_t v = ReadUInt32();
    if (v > 0xFFFF) throw WireOverflow(position_);
    return static_cast<uint16_t>(v);
}

int16_t ProtoReader::ReadInt16() {
    const int32_t v = ReadInt32();
    if (v < -32768 || v > 32767) throw WireOverflow(position_);
    return static_cast<int16_t>(v);
}

ProtoReader::SubItemToken ProtoReader::StartSubItem() {
    switch (wire_type_) {
        case WireType::String: {
            const uint32_t n = read_length();
            if (depth_ >= max_depth) ThrowFormat("Maximum nesting depth exceeded");
            const int64_t last_end = block_end_;
            block_end_ = position_ + n;
            ++depth_;
            wire_type_ = WireType::None;
            return SubItemToken{last_end};
        }
        default:
            throw_wire_type();
    }
}

void ProtoReader::EndSubItem(SubItemToken token) {
    if (token.previous_end < position_) ThrowFormat("Sub-message not read entirely");
    if (block_end_ != position_ && block_end_ != INT64_MAX) ThrowFormat("Sub-message not read correctly");
    block_end_ = token.previous_end;
    --depth_;
    wire_type_ = WireType::None;
}

void ProtoReader::SkipField() {
    switch (wire_type_) {
        case WireType::Fixed32:
            skip_bytes(4);
            break;
        case WireType::Fixed64:
            skip_bytes(8);
            break;
        case WireType::String:
            position_ += read_length();
            break;
        case WireType::Variant:
            read_varint64();
            break;
        case WireType::StartGroup: {
            const int32_t original = field_number_;
            if (depth_ >= max_depth) ThrowFormat("Maximum nesting depth exceeded");
            ++depth_;
            while (ReadFieldHeader() > 0) SkipField();
            --depth_;
            if (wire_type_ == WireType::EndGroup && field_number_ == original) {
                wire_type_ = WireType::None;
                return;
            }
            throw_wire_type();
        }
        default:
            throw_wire_type();
    }
    wire_type_ = WireType::None;
}

void ProtoReader::ThrowEnumException(std::string_view enum_full_name, int32_t value) const {
    ThrowFormat("No " + String(enum_full_name) + " enum is mapped to the wire-value " +
                String(std::to_string(value)));
}

}  // namespace StoneFinchGames::TheGame::wire
