#pragma once
// Binds record tables to the type registry and the keyed model: type_info_of<T>() builds a type's
// TypeInfo (names, base, subtypes, model key and the engine entry points) on first use. A family's
// .cpp registers its types with KELVARN_REGISTER_TYPES so that lookups by name find them and the keyed
// operations reach them; the templates of the engines are instantiated there.
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/enum_info.h"
#include "core/exceptions.h"
#include "core/record_table.h"
#include "model/record_io.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame {

namespace detail {
// Splits a full name into namespace, name path and own name.
void set_type_names(TypeInfo& info, const char* full_name);
[[noreturn]] void throw_unbox_cast(const TypeInfo* from, const TypeInfo* to);
const TypeInfo* int32_type_info();

template <class T>
const TypeInfo* info_fn() {
    return type_info_of<T>();
}

template <class Tuple>
struct type_arg_fns;
template <class... A>
struct type_arg_fns<std::tuple<A...>> {
    static std::vector<const TypeInfo* (*)()> get() { return {&info_fn<A>...}; }
};

template <class T>
TypeInfo* make_record_info() {
    using Tr = RecordTraits<T>;
    using R = CommonLib::record_root_t<T>;
    auto* info = new TypeInfo();
    info->cpp_type = typeid(T);
    set_type_names(*info, Tr::full_name);
    if constexpr (requires { typename Tr::type_arguments; })
        info->type_argument_fns = type_arg_fns<typename Tr::type_arguments>::get();
    info->kind = Tr::is_value_type ? TypeKind::Value : TypeKind::Class;
    info->is_abstract = Tr::is_abstract || std::is_abstract_v<T>;
    if constexpr (!std::is_void_v<typename Tr::base>) info->base_fn = &info_fn<typename Tr::base>;
    CommonLib::for_each_subtype<T>([&](const auto& s) {
        using S = typename std::remove_cvref_t<decltype(s)>::type;
        info->subtype_fns.emplace_back(s.tag, &info_fn<S>);
    });
    info->copy_index = Tr::copy_index;
    if constexpr (requires { Tr::display_name; }) info->display_name = String(Tr::display_name);
    if constexpr (requires { Tr::tag_display_name; }) info->tag_display_name = String(Tr::tag_display_name);
    if constexpr (Tr::is_value_type)
        info->value_ops_fn = [] { return CommonLib::value_ops<T>(); };
    else
        info->value_ops_fn = [] { return CommonLib::value_ops<Ptr<T>>(); };
    info->view_fn = [] { return &CommonLib::record_view<T>(); };
    if constexpr (Tr::is_value_type) {
        info->create = [] { return Object::box_value(T{}); };
        info->accepts = [](const Object& v) { return v.type == type_info_of<T>(); };
        info->write = [](const Object& v, wire::ProtoWriter& w) {
            const T copy = v.unbox<T>();
            record_io::write_value(copy, w);
        };
        info->read = [](const Object& v, wire::ProtoReader& r) {
            T start = v ? v.unbox<T>() : T{};
            record_io::read_value(start, r);
            return Object::box_value(std::move(start));
        };
    } else {
        if constexpr (!(Tr::is_abstract || std::is_abstract_v<T>))
            info->create = [] { return Object::box(record_io::create_record<T>(nullptr)); };
        info->dynamic_type = [](const void* p) -> const std::type_info& {
            return typeid(*static_cast<const R*>(p));
        };
        info->accepts = [](const Object& v) { return static_cast<bool>(v.as<T>()); };
        info->write = [](const Object& v, wire::ProtoWriter& w) { record_io::write_part<T>(*v.as<T>(), w); };
        info->read = [](const Object& v, wire::ProtoReader& r) {
            return Object::box(record_io::read_part<T>(v.as<T>(), r));
        };
    }
    return info;
}

// The collections that appear as type arguments of registered generic instances
// ("KeyValuePair<Int32, Dictionary<String, Fix>>"): named and walked, never written or read on their own.
template <class T>
struct collection_type;
template <class K, class V>
struct collection_type<CommonLib::Dictionary<K, V>> {
    static constexpr const char* full_name = "System.Collections.Generic.Dictionary`2";
    using type_arguments =
        std::tuple<CommonLib::record_type_argument_t<K>, CommonLib::record_type_argument_t<V>>;
};
template <class T>
struct collection_type<CommonLib::List<T>> {
    static constexpr const char* full_name = "System.Collections.Generic.List`1";
    using type_arguments = std::tuple<CommonLib::record_type_argument_t<T>>;
};
template <class T>
concept Collection = requires { collection_type<T>::full_name; };

template <class T>
TypeInfo* make_collection_info() {
    auto* info = new TypeInfo();
    info->cpp_type = typeid(T);
    set_type_names(*info, collection_type<T>::full_name);
    info->type_argument_fns = type_arg_fns<typename collection_type<T>::type_arguments>::get();
    info->kind = TypeKind::Class;
    info->value_ops_fn = [] { return CommonLib::value_ops<T>(); };
    return info;
}

template <class E>
TypeInfo* make_enum_info() {
    auto* info = new TypeInfo();
    info->cpp_type = typeid(E);
    set_type_names(*info, CommonLib::EnumTraits<E>::full_name);
    info->kind = TypeKind::Enum;
    info->enum_info = &CommonLib::enum_info<E>();
    info->value_ops_fn = [] { return CommonLib::value_ops<E>(); };
    info->create = [] { return Object::box_value(E{}); };
    // A box of the enumeration, of another enumeration or of an Int32 passes the unbox check.
    info->accepts = [](const Object& v) {
        return v.type && (v.type->is_enum() || v.type == int32_type_info());
    };
    info->write = [](const Object& v, wire::ProtoWriter& w) {
        const auto raw = *static_cast<const int32_t*>(v.ptr.get());
        write_enum(w, static_cast<E>(raw));
    };
    info->read = [](const Object& v, wire::ProtoReader& r) {
        if (v && !(v.type->is_enum() || v.type == int32_type_info()))
            throw_unbox_cast(v.type, type_info_of<E>());
        return Object::box_value(read_enum<E>(r));
    };
    return info;
}
}  // namespace detail

template <class T>
const TypeInfo* type_info_of() {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, String>) {
        return primitive_type_info<T>();
    } else {
        static const TypeInfo* const info = [] {
            TypeInfo* i;
            if constexpr (CommonLib::DescribedEnum<T>)
                i = detail::make_enum_info<T>();
            else if constexpr (detail::Collection<T>)
                i = detail::make_collection_info<T>();
            else
                i = detail::make_record_info<T>();
            type_registry::add(i);
            return i;
        }();
        return info;
    }
}

template <class T>
Object Object::box(const Ptr<T>& p) {
    using R = CommonLib::record_root_t<T>;
    Object o;
    if (!p) return o;
    Ptr<R> r = p;
    o.ptr = std::static_pointer_cast<void>(r);
    o.type = type_info_of<R>();
    return o;
}

template <class T>
Object Object::box_value(T v) {
    Object o;
    o.ptr = std::make_shared<T>(std::move(v));
    o.type = type_info_of<T>();
    return o;
}

template <class T>
Ptr<T> Object::as() const {
    using R = CommonLib::record_root_t<T>;
    if (!ptr || type != type_info_of<R>()) return nullptr;
    R* rp = static_cast<R*>(ptr.get());
    T* t;
    if constexpr (std::is_same_v<T, R>)
        t = rp;
    else
        t = dynamic_cast<T*>(rp);
    if (!t) return nullptr;
    return Ptr<T>(ptr, t);
}

template <class T>
T Object::unbox() const {
    if constexpr (std::is_enum_v<T>) {
        if (ptr && type && (type->is_enum() || type == detail::int32_type_info()))
            return static_cast<T>(*static_cast<const int32_t*>(ptr.get()));
    } else {
        if (ptr && type == type_info_of<T>()) return *static_cast<const T*>(ptr.get());
    }
    if (!ptr) CommonLib::throw_null_reference();
    detail::throw_unbox_cast(type, type_info_of<T>());
}

}  // namespace StoneFinchGames::TheGame

// Registers record types and enumerations with the type registry at start-up, in the given order.
#define KELVARN_REGISTER_TYPES_CAT2(a, b) a##b
#define KELVARN_REGISTER_TYPES_CAT(a, b) KELVARN_REGISTER_TYPES_CAT2(a, b)
#define KELVARN_REGISTER_TYPES(...)                                             \
    namespace {                                                                 \
    const bool KELVARN_REGISTER_TYPES_CAT(kelvarn_registered_, __LINE__) = [] { \
        ::StoneFinchGames::TheGame::detail::register_all<__VA_ARGS__>();        \
        return true;                                                            \
    }();                                                                        \
    }

namespace StoneFinchGames::TheGame::detail {
template <class... T>
void register_all() {
    (static_cast<void>(type_info_of<T>()), ...);
}
}  // namespace StoneFinchGames::TheGame::detail
