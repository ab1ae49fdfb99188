#pragma once
// The record writer and reader, derived from the member tables (core/record_table.h).
//
// Writing: a record's message holds, for a type with subtypes, the part of the object's subtype under
// the subtype's tag first (nested the same way below it), then the type's own members in ascending
// field number. Value members (numbers, booleans, enumerations, value records) are always written; null
// strings, records and collections are left out; repeated members are one field per element, never
// packed.
//
// Reading (two family lines): a type without subtypes reads its fields into the given instance or a new
// one; a type with subtypes reads each subtype's part under its tag, turning an instance of the base
// into an instance of the announced subtype by a merge (or, for a family flagged
// `subtype_tag_replaces`, replacing any other object by a new one that keeps only the base members).
// The subtype is found in one step both ways: from the exact run-time type when writing, from the
// field number when reading. A repeated member's run replaces the collection (a byte array travels as
// one bytes field);
// packed runs of numbers are accepted. An abstract type never creates an instance of its own.
//
// Everything here is expanded per type at compile time: no member is looked up by name.
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/dictionary.h"
#include "core/enum_info.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "model/wire/proto_reader.h"
#include "model/wire/proto_writer.h"
#include "model/wire/wire_errors.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::DescribedEnum;
using CommonLib::Dictionary;
using CommonLib::EnumTraits;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::Record;
using CommonLib::RecordTraits;
using CommonLib::RepeatedTraits;
using CommonLib::RepeatedType;
using CommonLib::String;
using wire::ProtoReader;
using wire::ProtoWriter;
using wire::WireType;

namespace record_io {

// The .NET-style full name of the run-time type of an object (registry name when registered).
String runtime_full_name(const std::type_info& t);
// "No parameterless constructor found for " + the type's own name (ProtoException).
[[noreturn]] void throw_cannot_create(const char* full_name, const ProtoReader* reader);
// "Unexpected sub-type: " + full name (InvalidOperationException).
[[noreturn]] void throw_unexpected_subtype(const std::type_info& actual);
// "Unable to cast object of type '<from>' to type '<to>'." (InvalidCastException).
[[noreturn]] void throw_invalid_cast(const String& from, const String& to);
// The read met the tag of a subtype while holding an instance of a sibling subtype.
[[noreturn]] void throw_sibling_subtype(const ProtoReader& reader, const String& held, const char* announced);

template <class T>
struct is_ptr : std::false_type {};
template <class T>
struct is_ptr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};
template <class T>
struct is_dictionary : std::false_type {};
template <class K, class V>
struct is_dictionary<Dictionary<K, V>> : std::true_type {
    using key = K;
    using mapped = V;
};

template <class T>
concept ClassRecordPtr = is_ptr<T>::value && Record<typename is_ptr<T>::element>;
template <class T>
concept ValueRecord = Record<T> && !is_ptr<T>::value;
template <class T>
concept NarrowInt = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t>;
// Values that a packed run may carry.
template <class T>
concept Packable = std::is_arithmetic_v<T> || DescribedEnum<T>;

// Hooks: a table may name its own writer and field reader of the type's own part where its format
// cannot be expressed as members: static void write_hook(const T&, ProtoWriter&) writes the own part;
// static bool read_field_hook(T&, int32_t field, ProtoReader&) reads one field whose header was read
// and answers false for a field it does not declare (which is then skipped).
template <class T>
concept HasWriteHook = requires(const T& v, ProtoWriter& w) {
    RecordTraits<T>::write_hook(v, w);
};
template <class T>
concept HasReadHook = requires(T& v, int32_t f, ProtoReader& r) {
    { RecordTraits<T>::read_field_hook(v, f, r) } -> std::convertible_to<bool>;
};

template <class T>
constexpr WireType wire_type_of() {
    if constexpr (std::is_same_v<T, float>)
        return WireType::Fixed32;
    else if constexpr (std::is_same_v<T, double>)
        return WireType::Fixed64;
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return WireType::Variant;
    else
        return WireType::String;
}

// --- enumerations ---

template <DescribedEnum E>
inline void write_enum_value(ProtoWriter& w, E v) {
    const auto raw = static_cast<int32_t>(v);
    if (!CommonLib::enum_info<E>().is_declared(raw)) w.ThrowEnumException(EnumTraits<E>::full_name, raw);
    w.WriteInt32(raw);
}

template <DescribedEnum E>
inline E read_enum_value(ProtoReader& r) {
    const int32_t raw = r.ReadInt32();
    if (!CommonLib::enum_info<E>().is_declared(raw)) r.ThrowEnumException(EnumTraits<E>::full_name, raw);
    return static_cast<E>(raw);
}

// --- forward declarations of the record engines ---

template <Record T>
void write_part(const T& v, ProtoWriter& w);
template <Record T>
Ptr<T> read_part(Ptr<T> value, ProtoReader& r);
template <Record T>
void write_value(const T& v, ProtoWriter& w);
template <Record T>
void read_value(T& v, ProtoReader& r);

// Writes a class record as its family root's message (subtype parts first).
template <Record T>
void write_class_body(const T& v, ProtoWriter& w) {
    using R = CommonLib::record_root_t<T>;
    write_part<R>(static_cast<const R&>(v), w);
}

// Reads a class record declared as T through its family root's reader; the result must be a T.
template <Record T>
Ptr<T> read_class_body(Ptr<T> current, ProtoReader& r) {
    using R = CommonLib::record_root_t<T>;
    if constexpr (std::is_same_v<R, T>) {
        return read_part<T>(std::move(current), r);
    } else {
        Ptr<R> result = read_part<R>(Ptr<R>(std::move(current)), r);
        Ptr<T> typed = std::dynamic_pointer_cast<T>(result);
        if (!typed) throw_invalid_cast(runtime_full_name(typeid(*result)), RecordTraits<T>::full_name);
        return typed;
    }
}

// The address that identifies an object whatever class it is seen through.
template <class T>
const void* object_identity(const T& v) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(&v);
    else
        return &v;
}
// The text that names an object in the writer's recursion error: its run-time type's full name.
template <class T>
String object_text(const void* object) {
    return runtime_full_name(typeid(*static_cast<const T*>(object)));
}

// --- one value under a field number ---

template <class V>
void write_field(int32_t n, const V& v, ProtoWriter& w);

template <class V>
void write_element(int32_t n, const V& v, ProtoWriter& w) {
    write_field(n, v, w);
}

template <class V>
void write_field(int32_t n, const V& v, ProtoWriter& w) {
    if constexpr (std::is_same_v<V, bool>) {
        w.WriteFieldHeader(n, WireType::Variant);
        w.WriteBoolean(v);
    } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int16_t>) {
        w.WriteFieldHeader(n, WireType::Variant);
        w.WriteInt32(v);
    } else if constexpr (std::is_same_v<V, uint32_t> || std::is_same_v<V, uint8_t> ||
                         std::is_same_v<V, uint16_t>) {
        w.WriteFieldHeader(n, WireType::Variant);
        w.WriteUInt32(v);
    } else if constexpr (std::is_same_v<V, int64_t>) {
        w.WriteFieldHeader(n, WireType::Variant);
        w.WriteInt64(v);
    } else if constexpr (std::is_same_v<V, uint64_t>) {
        w.WriteFieldHeader(n, WireType::Variant);
        w.WriteUInt64(v);
    } else if constexpr (std::is_same_v<V, float>) {
        w.WriteFieldHeader(n, WireType::Fixed32);
        w.WriteSingle(v);
    } else if constexpr (std::is_same_v<V, double>) {
        w.WriteFieldHeader(n, WireType::Fixed64);
        w.WriteDouble(v);
    } else if constexpr (DescribedEnum<V>) {
        w.WriteFieldHeader(n, WireType::Variant);
        write_enum_value(w, v);
    } else if constexpr (std::is_same_v<V, String>) {
        if (v.IsNull()) return;
        w.WriteFieldHeader(n, WireType::String);
        w.WriteString(v.view());
    } else if constexpr (std::is_same_v<V, Array<uint8_t>>) {
        // A byte array is one bytes field (length-delimited), not one field per byte.
        if (v.IsNull()) return;
        w.WriteFieldHeader(n, WireType::String);
        auto tok = w.StartSubItem();
        if (v.Length() > 0) w.WriteBytes(&v[0], static_cast<size_t>(v.Length()));
        w.EndSubItem(tok);
    } else if constexpr (RepeatedType<V>) {
        using RT = RepeatedTraits<V>;
        using E = typename RT::element_type;
        if (RT::is_null(v)) return;
        RT::for_each(v, [&](const E& e) {
            if constexpr (is_ptr<E>::value || std::is_same_v<E, String>) {
                bool null_elem;
                if constexpr (std::is_same_v<E, String>)
                    null_elem = e.IsNull();
                else
                    null_elem = !e;
                if (null_elem) {
                    if (RT::skips_null_elements) return;
                    CommonLib::throw_null_reference();
                }
            }
            write_element(n, e, w);
        });
    } else if constexpr (ClassRecordPtr<V>) {
        if (!v) return;
        w.WriteFieldHeader(n, WireType::String);
        // The object itself opens its sub-message: the writer's recursion check sees it.
        auto tok = w.StartSubItem(object_identity(*v), &object_text<typename is_ptr<V>::element>, v.get());
        write_class_body(*v, w);
        w.EndSubItem(tok);
    } else if constexpr (ValueRecord<V>) {
        w.WriteFieldHeader(n, WireType::String);
        auto tok = w.StartSubItem();
        write_value(v, w);
        w.EndSubItem(tok);
    } else if constexpr (is_dictionary<V>::value) {
        if (v.IsNull()) return;
        for (const auto& kv : v) {
            w.WriteFieldHeader(n, WireType::String);
            auto tok = w.StartSubItem();
            write_field(1, kv.Key, w);
            write_field(2, kv.Value, w);
            w.EndSubItem(tok);
        }
    } else {
        static_assert(sizeof(V) == 0, "no record form for this member type");
    }
}

template <class V>
void read_scalar(V& target, ProtoReader& r) {
    if constexpr (std::is_same_v<V, bool>)
        target = r.ReadBoolean();
    else if constexpr (std::is_same_v<V, int32_t>)
        target = r.ReadInt32();
    else if constexpr (std::is_same_v<V, uint32_t>)
        target = r.ReadUInt32();
    else if constexpr (std::is_same_v<V, int64_t>)
        target = r.ReadInt64();
    else if constexpr (std::is_same_v<V, uint64_t>)
        target = r.ReadUInt64();
    else if constexpr (std::is_same_v<V, float>)
        target = r.ReadSingle();
    else if constexpr (std::is_same_v<V, double>)
        target = r.ReadDouble();
    else if constexpr (std::is_same_v<V, uint8_t>)
        target = r.ReadByte();
    else if constexpr (std::is_same_v<V, uint16_t>)
        target = r.ReadUInt16();
    else if constexpr (std::is_same_v<V, int16_t>)
        target = r.ReadInt16();
    else if constexpr (DescribedEnum<V>)
        target = read_enum_value<V>(r);
    else
        static_assert(sizeof(V) == 0, "not a scalar");
}

// Reads the value of the field whose header was just read into `target`. `reuse_dictionary` is set for
// the value of a map entry only.
template <class V>
void read_field(V& target, ProtoReader& r, bool reuse_dictionary = false) {
    (void)reuse_dictionary;
    if constexpr (std::is_arithmetic_v<V> || DescribedEnum<V>) {
        read_scalar(target, r);
    } else if constexpr (std::is_same_v<V, String>) {
        target = r.ReadString();
    } else if constexpr (std::is_same_v<V, Array<uint8_t>>) {
        // The field's bytes replace the array; an empty field gives an empty array.
        const std::vector<uint8_t> bytes = r.ReadBytes();
        target = Array<uint8_t>::from(bytes.begin(), bytes.end());
    } else if constexpr (RepeatedType<V>) {
        using RT = RepeatedTraits<V>;
        using E = typename RT::element_type;
        const int32_t n = r.FieldNumber();
        std::vector<E> elements;
        if constexpr (Packable<E>) {
            if (r.GetWireType() == WireType::String) {
                auto tok = r.StartSubItem();
                r.SetWireType(wire_type_of<E>());
                while (r.HasSubValue()) {
                    E e{};
                    read_scalar(e, r);
                    elements.push_back(e);
                    r.SetWireType(wire_type_of<E>());
                }
                r.EndSubItem(tok);
                target = RT::from_vector(std::move(elements));
                return;
            }
        }
        do {
            E e{};
            read_field(e, r);
            elements.push_back(std::move(e));
        } while (r.TryReadFieldHeader(n));
        target = RT::from_vector(std::move(elements));
    } else if constexpr (ClassRecordPtr<V>) {
        using T = typename is_ptr<V>::element;
        auto tok = r.StartSubItem();
        Ptr<T> result = read_class_body<T>(target, r);
        r.EndSubItem(tok);
        if (result) target = std::move(result);
    } else if constexpr (ValueRecord<V>) {
        auto tok = r.StartSubItem();
        read_value(target, r);
        r.EndSubItem(tok);
    } else if constexpr (is_dictionary<V>::value) {
        using K = typename is_dictionary<V>::key;
        using M = typename is_dictionary<V>::mapped;
        const int32_t n = r.FieldNumber();
        // A map entry's value that is itself a dictionary is filled, not replaced: every element of
        // every run of the entry's field 2 goes into the one dictionary (created on the first run).
        const bool fill_in_place = reuse_dictionary;
        V map = fill_in_place && !target.IsNull() ? target : V::New();
        do {
            K key{};
            M value{};
            auto tok = r.StartSubItem();
            int32_t f;
            while ((f = r.ReadFieldHeader()) > 0) {
                if (f == 1) {
                    read_field(key, r);
                } else if (f == 2) {
                    if constexpr (is_dictionary<M>::value)
                        read_field(value, r, true);
                    else
                        read_field(value, r);
                } else {
                    r.SkipField();
                }
            }
            r.EndSubItem(tok);
            if constexpr (std::is_same_v<K, String>) {
                if (key.IsNull())
                    throw CommonLib::ArgumentNullException("Value cannot be null. (Parameter 'key')");
            }
            map.Add(key, std::move(value));
        } while (r.TryReadFieldHeader(n));
        target = std::move(map);
    } else {
        static_assert(sizeof(V) == 0, "no record form for this member type");
    }
}

// --- members of a table ---

template <class Owner, class D>
void write_member(const D& d, const Owner& o, ProtoWriter& w) {
    write_field(d.tag, d.get(o), w);
}

template <class Owner, class D>
void read_member(const D& d, Owner& o, ProtoReader& r) {
    if constexpr (D::is_property) {
        typename D::value_type tmp = d.get(o);
        read_field(tmp, r);
        d.set(o, std::move(tmp));
    } else {
        read_field(d.ref(o), r);
    }
}

template <Record T, size_t... I>
void write_own_members_sorted(const T& v, ProtoWriter& w, std::index_sequence<I...>) {
    [[maybe_unused]] static constexpr auto order = CommonLib::own_members_by_tag<T>();
    (write_member(std::get<order[I]>(RecordTraits<T>::members), v, w), ...);
}

template <Record T>
void write_own_members(const T& v, ProtoWriter& w) {
    static_assert(CommonLib::own_tags_are_distinct<T>(),
                  "a record's members and subtypes need distinct positive field numbers");
    if constexpr (HasWriteHook<T>) {
        RecordTraits<T>::write_hook(v, w);
    } else {
        write_own_members_sorted(v, w, std::make_index_sequence<CommonLib::own_member_count<T>()>());
    }
}

// Reads field `f` into the member of T that carries it; false when T declares no such field.
template <Record T>
bool read_own_field(T& v, int32_t f, ProtoReader& r) {
    if constexpr (HasReadHook<T>) return RecordTraits<T>::read_field_hook(v, f, r);
    bool done = false;
    std::apply(
        [&](const auto&... m) { (void)((m.tag == f ? (read_member(m, v, r), done = true) : false) || ...); },
        RecordTraits<T>::members);
    return done;
}

// --- value records ---

template <Record T>
void write_value(const T& v, ProtoWriter& w) {
    write_own_members(v, w);
}

template <Record T>
void read_value(T& v, ProtoReader& r) {
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0)
        if (!read_own_field(v, f, r)) r.SkipField();
}

// --- class records ---

template <Record T>
Ptr<T> create_record(const ProtoReader* r) {
    if constexpr (RecordTraits<T>::is_abstract || std::is_abstract_v<T>) {
        throw_cannot_create(RecordTraits<T>::full_name, r);
    } else if constexpr (requires { RecordTraits<T>::create(); }) {
        return RecordTraits<T>::create();
    } else {
        return CommonLib::make<T>();
    }
}

// --- subtype dispatch tables (one per type with subtypes, built once) ---

template <Record T>
constexpr size_t subtype_count() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(RecordTraits<T>::subtypes)>>;
}

template <Record T>
constexpr auto subtype_tags() {
    std::array<int32_t, subtype_count<T>()> tags{};
    size_t i = 0;
    CommonLib::for_each_subtype<T>([&](const auto& s) { tags[i++] = s.tag; });
    return tags;
}

template <Record T>
constexpr int32_t max_subtype_tag() {
    int32_t m = 0;
    for (int32_t t : subtype_tags<T>()) m = t > m ? t : m;
    return m;
}

// From a field number to the place of the subtype that carries it in T's subtype list (-1 for none):
// an array indexed by the field number.
template <Record T>
constexpr auto subtype_index_by_tag() {
    constexpr auto tags = subtype_tags<T>();
    std::array<int16_t, max_subtype_tag<T>() + 1> index{};
    for (auto& e : index) e = -1;
    for (size_t i = 0; i < tags.size(); ++i) index[tags[i]] = static_cast<int16_t>(i);
    return index;
}

// Writes v, whose exact run-time type is S, under S's tag.
template <Record T, class S>
void write_exact_subtype(const T& v, int32_t tag, ProtoWriter& w) {
    w.WriteFieldHeader(tag, WireType::String);
    auto tok = w.StartSubItem();
    write_part<S>(static_cast<const S&>(v), w);
    w.EndSubItem(tok);
}

// The writer and tag of each direct subtype, found from the exact run-time type of the object; absent
// when the object is of no direct subtype exactly (an instance of T, or of a class further down).
template <Record T>
struct SubtypeWriter {
    void (*write)(const T&, int32_t, ProtoWriter&);
    int32_t tag;
};

// Built with one expansion over the subtype list (no per-index lookups into a long tuple).
template <Record T>
const std::unordered_map<const std::type_info*, SubtypeWriter<T>>& exact_subtype_writers() {
    // Keyed by the address of the class's type descriptor (one per class in this statically linked
    // program); a miss falls back to the subtype tests, so the table only ever speeds the answer up.
    static const std::unordered_map<const std::type_info*, SubtypeWriter<T>> table = [] {
        std::unordered_map<const std::type_info*, SubtypeWriter<T>> m;
        CommonLib::for_each_subtype<T>([&](const auto& s) {
            using S = typename std::remove_cvref_t<decltype(s)>::type;
            m.emplace(&typeid(S), SubtypeWriter<T>{&write_exact_subtype<T, S>, s.tag});
        });
        return m;
    }();
    return table;
}

template <Record T>
void write_part(const T& v, ProtoWriter& w) {
    if constexpr (CommonLib::record_has_subtypes<T>()) {
        const auto& writers = exact_subtype_writers<T>();
        const auto it = writers.find(&typeid(v));
        if (it != writers.end()) {
            it->second.write(v, it->second.tag, w);
            write_own_members(v, w);
            return;
        }
    }
    bool matched = false;
    CommonLib::for_each_subtype<T>([&](const auto& s) {
        using S = typename std::remove_cvref_t<decltype(s)>::type;
        if (matched) return;
        if (const S* p = dynamic_cast<const S*>(&v)) {
            matched = true;
            w.WriteFieldHeader(s.tag, WireType::String);
            auto tok = w.StartSubItem();
            write_part<S>(*p, w);
            w.EndSubItem(tok);
        }
    });
    if constexpr (std::is_polymorphic_v<T>) {
        if (!matched && typeid(v) != typeid(T)) throw_unexpected_subtype(typeid(v));
    }
    write_own_members(v, w);
}

// Writes `from` as a record of its family and reads the bytes back into `to` (the merge that turns an
// instance of a base into an instance of one of its subtypes, carrying the base's members over).
template <Record R>
void merge_into(const R& from, const Ptr<R>& to) {
    // Merges start fresh readers and writers; their own nesting is bounded here.
    static thread_local int32_t merge_depth = 0;
    if (merge_depth >= 16) throw wire::ProtoFormatError("Maximum nesting depth exceeded", 0, 0);
    struct Guard {
        Guard() { ++merge_depth; }
        ~Guard() { --merge_depth; }
    } guard;
    ProtoWriter w;
    write_part<R>(from, w);
    ProtoReader r2(w.buffer());
    read_part<R>(to, r2);
}

// The family flag `subtype_tag_replaces` (on the type that lists the subtypes, or inherited from one
// of its record bases): at the tag of a subtype S while holding an object that is not an S — an
// instance of the base or of a sibling subtype — the reader makes a new S and carries over only the
// members of the tables of T and its bases, with no merge of the held object's message (which would
// meet the sibling's tag again). The held object is left as it was. Without the flag, an instance of
// the base is merged into the new S and a sibling is an error.
template <Record T>
constexpr bool subtype_tag_replaces() {
    if constexpr (requires { RecordTraits<T>::subtype_tag_replaces; })
        return RecordTraits<T>::subtype_tag_replaces;
    else if constexpr (!std::is_void_v<CommonLib::record_base_t<T>>)
        return subtype_tag_replaces<CommonLib::record_base_t<T>>();
    else
        return false;
}

template <Record T>
constexpr size_t member_count_with_bases() {
    if constexpr (std::is_void_v<CommonLib::record_base_t<T>>)
        return CommonLib::own_member_count<T>();
    else
        return CommonLib::own_member_count<T>() + member_count_with_bases<CommonLib::record_base_t<T>>();
}

template <Record T>
void write_members_with_bases(const T& v, ProtoWriter& w) {
    if constexpr (!std::is_void_v<CommonLib::record_base_t<T>>)
        write_members_with_bases<CommonLib::record_base_t<T>>(v, w);
    write_own_members(v, w);
}

template <Record T>
bool read_field_with_bases(T& v, int32_t f, ProtoReader& r) {
    if (read_own_field<T>(v, f, r)) return true;
    if constexpr (!std::is_void_v<CommonLib::record_base_t<T>>)
        return read_field_with_bases<CommonLib::record_base_t<T>>(v, f, r);
    else
        return false;
}

// Carries the members of T's table and its bases' from `from` into `to`, as they travel on the wire.
template <Record T>
void carry_base_members(const T& from, T& to) {
    if constexpr (member_count_with_bases<T>() > 0) {
        ProtoWriter w;
        write_members_with_bases<T>(from, w);
        ProtoReader r2(w.buffer());
        int32_t f;
        while ((f = r2.ReadFieldHeader()) > 0)
            if (!read_field_with_bases<T>(to, f, r2)) r2.SkipField();
    } else {
        (void)from;
        (void)to;
    }
}

// At the tag of subtype S inside T's message: makes `cur` an instance of S and reads S's part into it.
template <Record T, class SDesc>
void read_subtype_part(const SDesc& s, Ptr<T>& cur, ProtoReader& r) {
    using S = typename SDesc::type;
    (void)s;
    Ptr<S> target;
    if (cur) {
        target = std::dynamic_pointer_cast<S>(cur);
        if (!target) {
            if constexpr (RecordTraits<S>::is_abstract || std::is_abstract_v<S>) {
                throw_cannot_create(RecordTraits<S>::full_name, &r);
            } else {
                using R = CommonLib::record_root_t<T>;
                if constexpr (subtype_tag_replaces<T>()) {
                    // A new object of S; of the held object only the members of T and its bases are
                    // carried over, never its subtype part.
                    target = create_record<S>(&r);
                    carry_base_members<T>(static_cast<const T&>(*cur), static_cast<T&>(*target));
                } else {
                    if (typeid(*cur) != typeid(T)) {
                        // An instance of a sibling subtype: no merge can turn it into S (the merge would
                        // meet the sibling's tag again without end). Input from peers must not loop.
                        throw_sibling_subtype(r, runtime_full_name(typeid(*cur)), RecordTraits<S>::full_name);
                    }
                    target = create_record<S>(&r);
                    merge_into<R>(static_cast<const R&>(*cur), Ptr<R>(target));
                }
            }
        }
    }
    auto tok = r.StartSubItem();
    target = read_part<S>(std::move(target), r);
    r.EndSubItem(tok);
    cur = std::move(target);
}

template <Record T, class S>
void read_subtype_as(Ptr<T>& cur, ProtoReader& r) {
    read_subtype_part<T>(CommonLib::SubtypeDesc<S>{0}, cur, r);
}

template <Record T>
using SubtypeReader = void (*)(Ptr<T>&, ProtoReader&);

// The readers of the subtypes in table order, built with one expansion over the subtype list.
template <Record T>
constexpr auto subtype_readers() {
    return std::apply(
        [](const auto&... s) {
            return std::array<SubtypeReader<T>, sizeof...(s)>{
                &read_subtype_as<T, typename std::remove_cvref_t<decltype(s)>::type>...};
        },
        RecordTraits<T>::subtypes);
}

// At field f: when f is the tag of a subtype, reads that subtype's part (an index, then a call).
template <Record T>
bool read_subtype_tag(int32_t f, Ptr<T>& cur, ProtoReader& r) {
    static constexpr auto readers = subtype_readers<T>();
    if constexpr (max_subtype_tag<T>() <= 4096) {
        static constexpr auto index = subtype_index_by_tag<T>();
        if (f < 0 || static_cast<size_t>(f) >= index.size() || index[f] < 0) return false;
        readers[index[f]](cur, r);
        return true;
    } else {
        static constexpr auto tags = subtype_tags<T>();
        for (size_t i = 0; i < tags.size(); ++i) {
            if (tags[i] == f) {
                readers[i](cur, r);
                return true;
            }
        }
        return false;
    }
}

template <Record T>
Ptr<T> read_part(Ptr<T> value, ProtoReader& r) {
    Ptr<T> cur = std::move(value);
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        if constexpr (CommonLib::record_has_subtypes<T>()) {
            if (read_subtype_tag<T>(f, cur, r)) continue;
        }
        if (!cur) cur = create_record<T>(&r);
        if (!read_own_field(*cur, f, r)) r.SkipField();
    }
    if (!cur) cur = create_record<T>(&r);
    return cur;
}

}  // namespace record_io

// --- the enumeration wire mapping (one value written or read on its own, as field 1) ---

// Writes an enumeration as a message of one field, field 1, varint. An undeclared value fails with
// "No wire-value is mapped to the enum <full name>.<value> at position <n>" after the header.
template <DescribedEnum E>
void write_enum(wire::ProtoWriter& w, E v) {
    w.WriteFieldHeader(1, wire::WireType::Variant);
    record_io::write_enum_value(w, v);
}
// Reads one enumeration value at the current field (its header already read). An undeclared value
// fails with "No <full name> enum is mapped to the wire-value <v>".
template <DescribedEnum E>
E read_enum(wire::ProtoReader& r) {
    return record_io::read_enum_value<E>(r);
}

}  // namespace StoneFinchGames::TheGame
