#pragma once
// The record wire reader over a memory buffer: Protocol Buffers decoding with the behaviour and error
// texts of the wire library the records were first read with. Every length is checked against the
// data actually present, nesting depth is bounded, and each failure is a typed error that carries the
// position where reading stopped.
#include <cstdint>
#include <span>
#include <vector>
#include <string_view>

#include "core/str.h"
#include "model/wire/wire_type.h"

namespace StoneFinchGames::TheGame::wire {

using CommonLib::String;

class ProtoReader {
public:
    // Sub-messages and groups nest at most this deep in any input.
    static constexpr int32_t max_depth = 512;

    struct SubItemToken {
        int64_t previous_end;
    };

    explicit ProtoReader(std::span<const uint8_t> data) : data_(data) {}
    // The reader reads its buffer in place: a temporary buffer would be gone before the first read.
    explicit ProtoReader(std::vector<uint8_t>&&) = delete;

    // The next field number, or 0 at the end of the current message.
    int32_t ReadFieldHeader();
    // Consumes the next field header only when it carries `field_number`.
    bool TryReadFieldHeader(int32_t field_number);

    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    bool ReadBoolean();
    float ReadSingle();
    double ReadDouble();
    String ReadString();
    // A length-delimited field's bytes as they stand (a bytes member).
    std::vector<uint8_t> ReadBytes();
    // The narrow integer members: range-checked, an out-of-range value is an OverflowException.
    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int16_t ReadInt16();

    SubItemToken StartSubItem();
    void EndSubItem(SubItemToken token);
    // True while an open packed run (a length-delimited sub-item) has data left.
    bool HasSubValue() const { return position_ < block_end_; }

    void SkipField();
    // Raises "No <full name> enum is mapped to the wire-value <v>".
    [[noreturn]] void ThrowEnumException(std::string_view enum_full_name, int32_t value) const;
    [[noreturn]] void ThrowFormat(const String& message) const;

    int32_t FieldNumber() const { return field_number_; }
    WireType GetWireType() const { return wire_type_; }
    // Sets the wire type of the values that follow (used for the elements of a packed run).
    void SetWireType(WireType t) { wire_type_ = t; }
    int64_t position() const { return position_; }
    int64_t length() const { return static_cast<int64_t>(data_.size()); }
    int32_t depth() const { return depth_; }
    // True when every byte has been consumed.
    bool at_end() const { return position_ >= length(); }

private:
    [[noreturn]] void throw_eof() const;
    [[noreturn]] void throw_wire_type() const;
    // Reads a 32-bit varint; returns false only for an empty remainder when `allow_end`.
    bool read_varint32(uint32_t& out, bool trim_negative, bool allow_end);
    uint64_t read_varint64();
    uint32_t read_fixed32();
    uint64_t read_fixed64();
    void skip_bytes(uint64_t n);
    // The length of a length-delimited value; an end-of-stream error when fewer bytes follow.
    uint32_t read_length();

    std::span<const uint8_t> data_;
    int64_t position_ = 0;
    int64_t block_end_ = INT64_MAX;
    int32_t depth_ = 0;
    int32_t field_number_ = 0;
    WireType wire_type_ = WireType::None;
};

}  // namespace StoneFinchGames::TheGame::wire
