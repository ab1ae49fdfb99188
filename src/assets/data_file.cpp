#include "assets/data_file.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "model/record_model.h"
#include "model/wire/proto_reader.h"
#include "model/wire/proto_writer.h"

namespace StoneFinchGames::CommonLib::data_file {

namespace {
constexpr size_t chunk_size = 64 * 1024;

String num(int64_t v) {
    return String(std::to_string(v));
}
}  // namespace

// --- writing forms ---

void write_int32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void write_int64(std::vector<uint8_t>& out, int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void write_text(std::vector<uint8_t>& out, const String& text) {
    const std::u16string units = text.IsNull() ? std::u16string() : text.to_utf16();
    uint32_t bytes = static_cast<uint32_t>(units.size() * 2);
    while (bytes >= 0x80) {
        out.push_back(static_cast<uint8_t>(bytes | 0x80));
        bytes >>= 7;
    }
    out.push_back(static_cast<uint8_t>(bytes));
    for (char16_t c : units) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
}

// --- raw deflate ---

std::vector<uint8_t> deflate_raw(std::span<const uint8_t> data, int level) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("deflateInit2 failed");
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const size_t produced = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw InvalidOperationException("deflate failed");
    out.resize(produced);
    return out;
}

std::vector<uint8_t> inflate_raw(std::span<const uint8_t> data, size_t limit) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) throw InvalidOperationException("inflateInit2 failed");
    std::vector<uint8_t> out;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const size_t have = out.size();
        out.resize(have + chunk_size);
        z.next_out = out.data() + have;
        z.avail_out = static_cast<uInt>(chunk_size);
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(have + chunk_size - z.avail_out);
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK || (z.avail_in == 0 && z.avail_out != 0)) {
            inflateEnd(&z);
            throw DataFileException("The compressed data is damaged or cut short");
        }
        if (limit && out.size() > limit) {
            inflateEnd(&z);
            throw DataFileException("The inflated data exceeds " + num(static_cast<int64_t>(limit)) +
                                    " bytes");
        }
    }
    inflateEnd(&z);
    return out;
}

bool inflate_raw_into(std::span<const uint8_t> data, std::span<uint8_t> out, size_t& written) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) throw InvalidOperationException("inflateInit2 failed");
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    written = z.total_out;
    inflateEnd(&z);
    if (rc == Z_STREAM_END) return true;
    if (rc == Z_BUF_ERROR && z.avail_out == 0) return false;
    throw DataFileException("The compressed data is damaged or cut short");
}

// --- byte reader ---

ByteReader::ByteReader(std::span<const uint8_t> data) {
    auto pos = std::make_shared<size_t>(0);
    source_ = [data, pos](uint8_t* buf, size_t n) {
        const size_t k = std::min(n, data.size() - *pos);
        if (k) std::memcpy(buf, data.data() + *pos, k);
        *pos += k;
        return k;
    };
}

bool ByteReader::refill() {
    if (eof_) return false;
    if (begin_ == end_) begin_ = end_ = 0;
    if (buffer_.size() < chunk_size) buffer_.resize(chunk_size);
    if (begin_ > 0 && end_ == buffer_.size()) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const size_t got = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
        eof_ = true;
        return false;
    }
    end_ += got;
    return true;
}

size_t ByteReader::read_some(uint8_t* out, size_t n) {
    size_t done = 0;
    while (done < n) {
        if (begin_ == end_ && !refill()) break;
        const size_t k = std::min(n - done, end_ - begin_);
        std::memcpy(out + done, buffer_.data() + begin_, k);
        begin_ += k;
        done += k;
    }
    position_ += static_cast<int64_t>(done);
    return done;
}

bool ByteReader::at_end() {
    return begin_ == end_ && !refill();
}

int32_t ByteReader::read_int32() {
    uint8_t b[4];
    if (read_some(b, 4) != 4) throw EndOfStreamException("Unable to read beyond the end of the stream.");
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}

int64_t ByteReader::read_int64() {
    uint8_t b[8];
    if (read_some(b, 8) != 8) throw EndOfStreamException("Unable to read beyond the end of the stream.");
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    return static_cast<int64_t>(v);
}

uint32_t ByteReader::read_7bit_count() {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b;
        if (read_some(&b, 1) != 1) throw EndOfStreamException("Unable to read beyond the end of the stream.");
        if (i == 4 && b > 0x0F)
            throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
        value |= uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) return value;
    }
    throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

String ByteReader::read_text() {
    const uint32_t bytes = read_7bit_count();
    if (bytes == 0) return String("");
    if (bytes % 2 != 0 || bytes > max_text_bytes)
        throw FormatException("Invalid text length " + num(bytes) + " at byte " + num(position_));
    std::vector<uint8_t> raw(bytes);
    if (read_some(raw.data(), bytes) != bytes)
        throw EndOfStreamException("Unable to read beyond the end of the stream.");
    std::u16string units(bytes / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    return String::from_utf16(units);
}

// --- the packed file ---

namespace {

// Streams the inflated bytes of a raw-deflate file.
class InflatingFile {
public:
    explicit InflatingFile(const String& path) : file_(path.str(), std::ios::binary) {
        if (!file_) throw FileNotFoundException("Could not find file '" + path + "'.");
        if (inflateInit2(&z_, -15) != Z_OK) throw InvalidOperationException("inflateInit2 failed");
        input_.resize(chunk_size);
    }
    ~InflatingFile() { inflateEnd(&z_); }
    InflatingFile(const InflatingFile&) = delete;
    InflatingFile& operator=(const InflatingFile&) = delete;

    size_t read(uint8_t* out, size_t n) {
        if (done_) return 0;
        z_.next_out = out;
        z_.avail_out = static_cast<uInt>(n);
        while (z_.avail_out > 0) {
            if (z_.avail_in == 0) {
                file_.read(reinterpret_cast<char*>(input_.data()),
                           static_cast<std::streamsize>(input_.size()));
                const auto got = static_cast<size_t>(file_.gcount());
                if (got == 0)
                    break;  // the stream ends without its final block: what came out is all there is
                z_.next_in = input_.data();
                z_.avail_in = static_cast<uInt>(got);
            }
            const int rc = inflate(&z_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                done_ = true;
                break;
            }
            if (rc != Z_OK && rc != Z_BUF_ERROR) throw DataFileException("The compressed data is damaged");
        }
        return n - z_.avail_out;
    }

private:
    std::ifstream file_;
    z_stream z_{};
    std::vector<uint8_t> input_;
    bool done_ = false;
};

[[noreturn]] void fail_at(const String& file, int32_t index, const String& path, const char* what,
                          const String& message) {
    String text = "Could not read the data file " + file + ": record " + num(index);
    if (!path.IsNull()) text = text + " (path \"" + path + "\")";
    text = text + ": " + what + ": " + message;
    throw DataFileException(text);
}

}  // namespace

void read_data_file(const String& filePath,
                    const std::function<void(int32_t index, RecordEntry& entry)>& on_record) {
    InflatingFile in(filePath);
    ByteReader reader([&](uint8_t* b, size_t n) { return in.read(b, n); });
    int32_t count;
    try {
        count = reader.read_int32();
    } catch (const Exception& e) {
        throw DataFileException("Could not read the data file " + filePath +
                                ": record count: " + e.Message());
    }
    RecordEntry entry;
    for (int32_t i = 0; i < count; ++i) {
        entry.typeName = String();
        entry.path = String();
        const char* stage = "type name";
        try {
            entry.typeName = reader.read_text();
            stage = "path";
            entry.path = reader.read_text();
            stage = "payload length";
            const int32_t length = reader.read_int32();
            if (length < 0) throw FormatException("Negative payload length " + num(length));
            stage = "payload";
            entry.payload.clear();
            // Grows with the data actually present, so a corrupt length cannot allocate beyond the file.
            size_t have = 0;
            while (have < static_cast<size_t>(length)) {
                const size_t step = std::min<size_t>(static_cast<size_t>(length) - have, 1 << 20);
                entry.payload.resize(have + step);
                const size_t got = reader.read_some(entry.payload.data() + have, step);
                have += got;
                if (got < step) break;
            }
            if (have < static_cast<size_t>(length))
                throw EndOfStreamException("The payload has " + num(static_cast<int64_t>(have)) + " of its " +
                                           num(length) + " bytes");
        } catch (const Exception& e) {
            fail_at(filePath, i, entry.path, stage, e.Message());
        }
        on_record(i, entry);
    }
}

std::vector<uint8_t> serialize_record(const Object& record) {
    if (!record) throw ArgumentNullException("record");
    const TypeInfo* root = TheGame::reflection::get_topmost_base_type(record.runtime_type());
    if (!root || !root->write)
        throw InvalidOperationException("Not a record type: " + record.runtime_type()->full_name);
    TheGame::wire::ProtoWriter w;
    root->write(record, w);
    return w.take();
}

Object deserialize_record(const TypeInfo* type, std::span<const uint8_t> payload) {
    const TypeInfo* root = TheGame::reflection::get_topmost_base_type(type);
    if (!root || !root->read)
        throw InvalidOperationException("Type is not expected, and no contract can be inferred: " +
                                        type->full_name);
    TheGame::wire::ProtoReader reader(payload);
    Object start;
    if (type != root) {
        if (!type->create) throw ProtoException("No parameterless constructor found for " + type->name);
        start = type->create();
    }
    Object result = root->read(start, reader);
    if (!reader.at_end()) reader.ThrowFormat("Unconsumed buffer data");
    if (!result) result = type->create ? type->create() : Object();
    return result;
}

void DataFileWriter::add(const String& path, const Object& record) {
    const TypeInfo* t = record.runtime_type();
    add_raw(TheGame::reflection::get_full_name_without_namespace(t, true, false), path,
            serialize_record(record));
}

void DataFileWriter::add_raw(const String& typeName, const String& path, std::vector<uint8_t> payload) {
    entries_.push_back(RecordEntry{typeName, path, std::move(payload)});
}

std::vector<uint8_t> DataFileWriter::inflated_bytes() const {
    std::vector<uint8_t> out;
    write_int32(out, static_cast<int32_t>(entries_.size()));
    for (const RecordEntry& e : entries_) {
        write_text(out, e.typeName);
        write_text(out, e.path);
        write_int32(out, static_cast<int32_t>(e.payload.size()));
        out.insert(out.end(), e.payload.begin(), e.payload.end());
    }
    return out;
}

void DataFileWriter::write(const String& filePath, int level) const {
    write_file_bytes(filePath, deflate_raw(inflated_bytes(), level));
}

void write_file_bytes(const String& filePath, std::span<const uint8_t> bytes) {
    std::ofstream f(filePath.str(), std::ios::binary | std::ios::trunc);
    if (!f) throw IOException("Could not write file '" + filePath + "'.");
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw IOException("Could not write file '" + filePath + "'.");
}

std::vector<uint8_t> read_file_bytes(const String& filePath) {
    std::ifstream f(filePath.str(), std::ios::binary);
    if (!f) throw FileNotFoundException("Could not find file '" + filePath + "'.");
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace StoneFinchGames::CommonLib::data_file
