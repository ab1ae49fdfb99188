#include "model/wire/proto_writer.h"

#include <cstring>
#include <string>

#include "model/wire/wire_errors.h"

namespace StoneFinchGames::TheGame::wire {

void ProtoWriter::put_varint64(uint64_t v) {
    while (v >= 0x80) {
        buf_.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    buf_.push_back(static_cast<uint8_t>(v));
}

void ProtoWriter::WriteFieldHeader(int32_t field_number, WireType wire_type) {
    if (field_number < 1)
        throw ProtoFormatError("Invalid field-number: " + String(std::to_string(field_number)), position(),
                               field_number);
    wire_type_ = wire_type;
    put_varint64((static_cast<uint64_t>(static_cast<uint32_t>(field_number)) << 3) |
                 static_cast<uint32_t>(wire_type));
}

void ProtoWriter::WriteInt32(int32_t value) {
    if (wire_type_ == WireType::Fixed32) {
        WriteBytes(reinterpret_cast<const uint8_t*>(&value), 4);  // little-endian host
    } else if (wire_type_ == WireType::Fixed64) {
        const int64_t v = value;
        WriteBytes(reinterpret_cast<const uint8_t*>(&v), 8);
    } else {
        // A negative value takes its sign-extended 64-bit form: ten bytes.
        put_varint64(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteUInt32(uint32_t value) {
    if (wire_type_ == WireType::Fixed32)
        WriteBytes(reinterpret_cast<const uint8_t*>(&value), 4);
    else
        put_varint64(value);
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteInt64(int64_t value) {
    if (wire_type_ == WireType::Fixed64)
        WriteBytes(reinterpret_cast<const uint8_t*>(&value), 8);
    else
        put_varint64(static_cast<uint64_t>(value));
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteUInt64(uint64_t value) {
    if (wire_type_ == WireType::Fixed64)
        WriteBytes(reinterpret_cast<const uint8_t*>(&value), 8);
    else
        put_varint64(value);
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteSingle(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteBytes(reinterpret_cast<const uint8_t*>(&bits), 4);
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    WriteBytes(reinterpret_cast<const uint8_t*>(&bits), 8);
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteString(std::string_view utf8) {
    put_varint64(utf8.size());
    WriteBytes(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
    wire_type_ = WireType::None;
}

void ProtoWriter::WriteBytes(const uint8_t* data, size_t n) {
    if (n) buf_.insert(buf_.end(), data, data + n);
}

ProtoWriter::SubItemToken ProtoWriter::StartSubItem(const void* instance, ObjectText text, const void* object) {
    if (depth_ >= max_depth) throw ProtoFormatError("Maximum nesting depth exceeded", position(), 0);
    if (depth_ + 1 > recursion_check_depth) {
        if (instance) {
            for (size_t i = 0; i < recursion_stack_.size(); ++i) {
                if (recursion_stack_[i] != instance) continue;
                const size_t offset = recursion_stack_.size() - i;
                throw ProtoFormatError("Possible recursion detected (offset: " + String(std::to_string(offset)) +
                                           " level(s)): " + (text ? text(object) : String("")),
                                       position(), 0);
            }
        }
        recursion_stack_.push_back(instance);
    }
    ++depth_;
    wire_type_ = WireType::None;
    // One byte is reserved for the length; a longer length shifts the content when the item ends.
    SubItemToken t{buf_.size()};
    buf_.push_back(0);
    return t;
}

void ProtoWriter::EndSubItem(SubItemToken token) {
    if (depth_ > recursion_check_depth && !recursion_stack_.empty()) recursion_stack_.pop_back();
    --depth_;
    const uint64_t len = buf_.size() - token.start - 1;
    uint8_t tmp[10];
    size_t n = 0;
    uint64_t v = len;
    while (v >= 0x80) {
        tmp[n++] = static_cast<uint8_t>(v | 0x80);
        v >>= 7;
    }
    tmp[n++] = static_cast<uint8_t>(v);
    if (n > 1) buf_.insert(buf_.begin() + static_cast<std::ptrdiff_t>(token.start) + 1, n - 1, 0);
    std::memcpy(buf_.data() + token.start, tmp, n);
    wire_type_ = WireType::None;
}

void ProtoWriter::ThrowEnumException(std::string_view enum_full_name, int32_t value) const {
    throw ProtoFormatError("No wire-value is mapped to the enum " + String(enum_full_name) + "." +
                               String(std::to_string(value)) + " at position " +
                               String(std::to_string(position())),
                           position(), 0);
}

}  // namespace StoneFinchGames::TheGame::wire
