#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exceptions.h"

#include "model/record_model.h"
#include "model/standalone_type_model.h"

namespace StoneFinchGames::TheGame::testing {

using Bytes = std::vector<uint8_t>;

// The record bytes of a class record written at the top level (its family root's message).
template <class T>
Bytes to_bytes(const Ptr<T>& o) {
    wire::ProtoWriter w;
    record_io::write_class_body(*o, w);
    return w.take();
}

// Reads a whole buffer as a record declared as T, into `into` when given.
template <class T>
Ptr<T> from_bytes(const Bytes& b, Ptr<T> into = nullptr) {
    wire::ProtoReader r(b);
    Ptr<T> result = record_io::read_class_body<T>(std::move(into), r);
    if (!r.at_end()) r.ThrowFormat("Unconsumed buffer data");
    return result;
}

template <class T>
Bytes value_bytes(const T& v) {
    wire::ProtoWriter w;
    record_io::write_value(v, w);
    return w.take();
}

// The message of the error that reading the buffer as a T raises, or "no error".
template <class T>
std::string read_error(const Bytes& b, Ptr<T> into = nullptr) {
    try {
        from_bytes<T>(b, std::move(into));
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

// The message of the error that writing the record raises, or "no error".
template <class T>
std::string write_error(const Ptr<T>& o) {
    try {
        to_bytes<T>(o);
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

// Whether `needle` stands somewhere in `haystack`, byte for byte.
inline bool contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

}  // namespace StoneFinchGames::TheGame::testing
