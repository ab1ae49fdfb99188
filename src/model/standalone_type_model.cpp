#include "model/standalone_type_model.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "core/exceptions.h"
#include "model/model_keys.h"
#include "model/record_io.h"
#include "model/wire/wire_errors.h"

namespace StoneFinchGames::TheGame {

namespace {
// Key to registered type, filled as types register (the registry grows while families load). Lookups
// read the table without a lock once it is up to date.
std::array<std::atomic<const TypeInfo*>, model_keys::key_count> g_bound{};
std::atomic<size_t> g_bound_seen{0};
std::mutex g_bound_mutex;

const TypeInfo* bound_type(int32_t key) {
    if (key < 0 || key >= model_keys::key_count) return nullptr;
    if (g_bound_seen.load(std::memory_order_acquire) != type_registry::count()) {
        std::lock_guard<std::mutex> lock(g_bound_mutex);
        const auto all = type_registry::all();
        for (size_t i = g_bound_seen.load(); i < all.size(); ++i) {
            const int32_t k = all[i]->own_key();
            if (k >= 0 && !g_bound[static_cast<size_t>(k)].load())
                g_bound[static_cast<size_t>(k)].store(all[i]);
        }
        g_bound_seen.store(all.size(), std::memory_order_release);
    }
    return g_bound[static_cast<size_t>(key)].load(std::memory_order_acquire);
}

[[noreturn]] void throw_no_table(const model_keys::KeyRow& row) {
    throw CommonLib::NotSupportedException("The record type " + String(row.name) + " (key " +
                                           String(std::to_string(row.key)) + ") has no member table");
}

String type_name_of(const Object& v) {
    const TypeInfo* t = v.runtime_type();
    return t ? t->full_name : String("null");
}

// The errors of damaged record bytes: the wire format's own errors, a stream cut short (the save keeps
// what was read before the cut) and a varint too long for its member. Not a wrong instance or type.
bool is_damaged_data(const CommonLib::Exception& e) {
    return dynamic_cast<const CommonLib::ProtoException*>(&e) ||
           dynamic_cast<const CommonLib::EndOfStreamException*>(&e) ||
           dynamic_cast<const wire::WireOverflow*>(&e);
}
}  // namespace

namespace StandaloneTypeModel {

int32_t GetKeyImpl(const TypeInfo* type) {
    if (!type) return -1;
    const int32_t own = type->own_key();
    if (own < 0) return -1;
    return model_keys::row_of_key(own)->lookup_key;
}

int32_t GetKeyImpl(const std::type_info& type) {
    return GetKeyImpl(type_registry::find(type));
}

const TypeInfo* TypeOfKey(int32_t key) {
    return bound_type(key);
}

void Serialize(int32_t key, const Object& value, wire::ProtoWriter& writer) {
    const model_keys::KeyRow* row = model_keys::row_of_key(key);
    if (!row) return;
    const TypeInfo* t = bound_type(key);
    if (!t || !t->write) throw_no_table(*row);
    if (!value) CommonLib::throw_null_reference();
    if (!t->accepts(value)) record_io::throw_invalid_cast(type_name_of(value), t->full_name);
    t->write(value, writer);
}

Object Deserialize(int32_t key, const Object& value, wire::ProtoReader& reader) {
    const model_keys::KeyRow* row = model_keys::row_of_key(key);
    if (!row) return Object();
    const TypeInfo* t = bound_type(key);
    if (!t || !t->read) throw_no_table(*row);
    if (value && t->is_class() && !t->accepts(value))
        record_io::throw_invalid_cast(type_name_of(value), t->full_name);
    return t->read(value, reader);
}

}  // namespace StandaloneTypeModel

namespace TypeModel {

void Serialize(wire::ProtoWriter& writer, const Object& value) {
    if (!value) throw CommonLib::ArgumentNullException("value");
    const TypeInfo* t = value.runtime_type();
    const int32_t key = StandaloneTypeModel::GetKeyImpl(t);
    if (key < 0)
        throw CommonLib::InvalidOperationException("Type is not expected, and no contract can be inferred: " +
                                                   (t ? t->full_name : String("null")));
    StandaloneTypeModel::Serialize(key, value, writer);
}

Object Deserialize(std::span<const uint8_t> data, const Object& value, const TypeInfo* type,
                   const ErrorCallback& on_error) {
    if (!type) {
        if (!value) throw CommonLib::ArgumentNullException("type");
        type = value.runtime_type();
    }
    wire::ProtoReader reader(data);
    try {
        const int32_t key = StandaloneTypeModel::GetKeyImpl(type);
        if (key < 0)
            throw CommonLib::InvalidOperationException(
                "Type is not expected, and no contract can be inferred: " + type->full_name);
        Object result;
        if (type->is_enum()) {
            // An enumeration on its own is field 1 of a message; the layer reads it itself.
            result = value;
            int32_t f;
            while ((f = reader.ReadFieldHeader()) > 0) {
                if (f == 1)
                    result = type->read(Object(), reader);
                else
                    reader.SkipField();
            }
            if (!result) result = type->create();
        } else {
            result = StandaloneTypeModel::Deserialize(key, value, reader);
        }
        if (!reader.at_end()) reader.ThrowFormat("Unconsumed buffer data");
        return result;
    } catch (const CommonLib::Exception& e) {
        if (!on_error || !is_damaged_data(e)) throw;
        const String text = "ProtoException when deserializing SaveGame: " + e.Message() +
                            "\nPosition: " + String(std::to_string(reader.position())) +
                            ", Length: " + String(std::to_string(reader.length())) + "\n";
        std::fprintf(stdout, "%s\n", text.c_str());
        on_error(text);
        return value;
    }
}

Object DeepClone(const Object& value) {
    if (!value) return Object();
    const TypeInfo* t = value.runtime_type();
    const int32_t key = StandaloneTypeModel::GetKeyImpl(t);
    if (key < 0 || t->is_enum()) return value;
    wire::ProtoWriter w;
    StandaloneTypeModel::Serialize(key, value, w);
    wire::ProtoReader r(w.buffer());
    return StandaloneTypeModel::Deserialize(key, Object(), r);
}

}  // namespace TypeModel
}  // namespace StoneFinchGames::TheGame
