#pragma once
// The record wire writer: Protocol Buffers encoding into a growable memory buffer, with the
// behaviour of the wire library the records were first written with (length-delimited
// sub-messages, 10-byte negative int32 varints, the enumeration write error).
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/str.h"
#include "model/wire/wire_type.h"

namespace StoneFinchGames::TheGame::wire {

using CommonLib::String;

class ProtoWriter {
public:
    // Writers nest at most this deep; a deeper record graph is refused rather than overflowing the stack.
    static constexpr int32_t max_depth = 512;

    struct SubItemToken {
        size_t start;  // index of the reserved length byte
    };

    ProtoWriter() = default;

    void WriteFieldHeader(int32_t field_number, WireType wire_type);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteUInt64(uint64_t value);
    void WriteBoolean(bool value) { WriteUInt32(value ? 1u : 0u); }
    void WriteSingle(float value);
    void WriteDouble(double value);
    // UTF-8 bytes with a varint length prefix; the caller writes the field header first.
    void WriteString(std::string_view utf8);
    void WriteBytes(const uint8_t* data, size_t n);

    // The text that names an object in the recursion error (given the object as its record type).
    using ObjectText = String (*)(const void* object);
    // Beyond this many open sub-messages, an object handed to StartSubItem is checked against the objects
    // opened beyond that depth: opening one of them again is a recursion.
    static constexpr int32_t recursion_check_depth = 25;

    // Opens a length-delimited sub-message after its field header; EndSubItem writes its length. A class
    // record is opened with the object's identity (its most derived address), the text that names it and
    // the object as the text function takes it;
    // once more than recursion_check_depth sub-messages are open, opening an object that is already open
    // beyond that depth fails with "Possible recursion detected (offset: <n> level(s)): <text>", n being
    // how many checked levels up it was opened.
    SubItemToken StartSubItem(const void* instance = nullptr, ObjectText text = nullptr,
                              const void* object = nullptr);
    void EndSubItem(SubItemToken token);

    // Raises "No wire-value is mapped to the enum <full name>.<value> at position <n>".
    [[noreturn]] void ThrowEnumException(std::string_view enum_full_name, int32_t value) const;

    // Bytes written so far (what the wire library calls its position).
    int64_t position() const { return static_cast<int64_t>(buf_.size()); }
    const std::vector<uint8_t>& buffer() const { return buf_; }
    std::vector<uint8_t> take() { return std::move(buf_); }
    int32_t depth() const { return depth_; }

private:
    void put_varint64(uint64_t v);
    WireType wire_type_ = WireType::None;
    int32_t depth_ = 0;
    std::vector<const void*> recursion_stack_;  // the objects opened beyond recursion_check_depth
    std::vector<uint8_t> buf_;
};

}  // namespace StoneFinchGames::TheGame::wire
