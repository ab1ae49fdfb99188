#pragma once
// The packed data file "bigfile" and the byte forms shared with the texture packs.
//
// The whole file is one raw DEFLATE stream (RFC 1951, no header or trailer). Inflated, all little-endian:
//   int32 record count (0 or less: no records), then per record:
//   type name (text), path (text), int32 payload length, payload (the record's message).
// A text is its byte count (two per UTF-16 code unit) as an unsigned 7-bit-group integer (least
// significant group first, high bit set when another byte follows, at most 5 bytes), then UTF-16LE.
// Bytes after the last counted record are never read.
//
// The reader checks every count and length against the data: a file cut short or corrupt fails with an
// error naming the file, the record index and the path read so far, and a payload that is shorter than
// its length is never deserialized.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/str.h"
#include "model/type_info.h"

namespace StoneFinchGames::CommonLib::data_file {

using TheGame::Object;
using TheGame::TypeInfo;

// The error of a data file that cannot be read as one.
KELVARN_DECLARE_EXCEPTION(DataFileException, IOException, "System.IO.InvalidDataException")

// Texts and integers in the file's form.
void write_text(std::vector<uint8_t>& out, const String& text);
void write_int32(std::vector<uint8_t>& out, int32_t v);
void write_int64(std::vector<uint8_t>& out, int64_t v);

// Raw DEFLATE of a whole buffer, and its inverse. inflate_raw fails with DataFileException for a
// damaged stream; `limit` bounds the inflated size (0 = none).
std::vector<uint8_t> deflate_raw(std::span<const uint8_t> data, int level = 6);
std::vector<uint8_t> inflate_raw(std::span<const uint8_t> data, size_t limit = 0);
// Inflates into a fixed buffer; false when the output does not fit. `written` gets the bytes produced.
bool inflate_raw_into(std::span<const uint8_t> data, std::span<uint8_t> out, size_t& written);

// A reader over a byte source with the file's texts and integers. Reading past the end raises
// EndOfStreamException.
class ByteReader {
public:
    // `fill` copies up to n bytes into the buffer and returns how many it gave (0 at the end).
    using Source = std::function<size_t(uint8_t* buffer, size_t n)>;
    explicit ByteReader(Source source) : source_(std::move(source)) {}
    explicit ByteReader(std::span<const uint8_t> data);

    int32_t read_int32();
    int64_t read_int64();
    uint32_t read_7bit_count();
    String read_text();
    // Reads up to n bytes; returns how many were available.
    size_t read_some(uint8_t* out, size_t n);
    bool at_end();
    int64_t position() const { return position_; }

private:
    bool refill();
    Source source_;
    std::vector<uint8_t> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    int64_t position_ = 0;
    bool eof_ = false;
};

// A text longer than this many bytes is taken as corruption.
constexpr uint32_t max_text_bytes = 1u << 20;

struct RecordEntry {
    String typeName;
    String path;
    std::vector<uint8_t> payload;
};

// Reads the records of a packed data file in order and hands each to `on_record`. Every error names the
// file, the record index and the path when it is known.
void read_data_file(const String& filePath,
                    const std::function<void(int32_t index, RecordEntry& entry)>& on_record);

// Builds a packed data file from records made in code.
class DataFileWriter {
public:
    // Serializes the record (its run-time type names it) under the path.
    void add(const String& path, const Object& record);
    // A record whose bytes are given as they are.
    void add_raw(const String& typeName, const String& path, std::vector<uint8_t> payload);
    size_t count() const { return entries_.size(); }
    // The inflated bytes of the file (count and records).
    std::vector<uint8_t> inflated_bytes() const;
    // Writes the compressed file.
    void write(const String& filePath, int level = 6) const;

private:
    std::vector<RecordEntry> entries_;
};

// The record's message bytes as the data file holds them (the family root's message).
std::vector<uint8_t> serialize_record(const Object& record);
// Reads one record of `type` from all of `payload`.
Object deserialize_record(const TypeInfo* type, std::span<const uint8_t> payload);

void write_file_bytes(const String& filePath, std::span<const uint8_t> bytes);
std::vector<uint8_t> read_file_bytes(const String& filePath);

}  // namespace StoneFinchGames::CommonLib::data_file
