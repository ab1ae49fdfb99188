#pragma once
// Writing and reading single records in tests: the bytes of a value record or of a class record (written
// as its family's root message), and reads from bytes into a given value or object.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/ptr.h"
#include "model/record_io.h"

namespace StoneFinchGames::TheGame::testing {

using WireBytes = std::vector<uint8_t>;

inline WireBytes wire_bytes(std::initializer_list<int> b) {
    WireBytes out;
    for (int v : b) out.push_back(static_cast<uint8_t>(v));
    return out;
}

template <class T>
WireBytes value_record_bytes(const T& v) {
    wire::ProtoWriter w;
    record_io::write_value(v, w);
    return w.take();
}

template <class T>
WireBytes class_record_bytes(const T& o) {
    wire::ProtoWriter w;
    record_io::write_class_body(o, w);
    return w.take();
}

template <class T>
T read_value_record(const WireBytes& b, T start = T{}) {
    wire::ProtoReader r(b);
    record_io::read_value(start, r);
    return start;
}

template <class T>
CommonLib::Ptr<T> read_class_record(const WireBytes& b, CommonLib::Ptr<T> current = nullptr) {
    wire::ProtoReader r(b);
    return record_io::read_class_body<T>(std::move(current), r);
}

// The bytes of `v` written as field `n` of a message.
template <class V>
WireBytes field_bytes(int32_t n, const V& v) {
    wire::ProtoWriter w;
    record_io::write_field(n, v, w);
    return w.take();
}

}  // namespace StoneFinchGames::TheGame::testing
