#pragma once
// Errors of the record wire format. Messages are the wire library's own texts; the position where
// reading or writing stopped travels beside the message so that callers and logs can name it.
#include <cstdint>

#include "core/exceptions.h"

namespace StoneFinchGames::TheGame::wire {

using CommonLib::String;

// A malformed record stream or an impossible write (ProtoBuf.ProtoException).
class ProtoFormatError : public CommonLib::ProtoException {
public:
    ProtoFormatError(String message, int64_t position, int32_t field)
        : ProtoException(std::move(message)), position_(position), field_(field) {}
    int64_t position() const { return position_; }
    int32_t field() const { return field_; }

private:
    int64_t position_;
    int32_t field_;
};

// The stream ended inside a value (System.IO.EndOfStreamException).
class WireEndOfStream : public CommonLib::EndOfStreamException {
public:
    explicit WireEndOfStream(int64_t position)
        : EndOfStreamException("Attempted to read past the end of the stream."), position_(position) {}
    int64_t position() const { return position_; }

private:
    int64_t position_;
};

// A varint too long for its type (System.OverflowException).
class WireOverflow : public CommonLib::OverflowException {
public:
    explicit WireOverflow(int64_t position)
        : OverflowException("Arithmetic operation resulted in an overflow."), position_(position) {}
    int64_t position() const { return position_; }

private:
    int64_t position_;
};

}  // namespace StoneFinchGames::TheGame::wire
