#pragma once
// Fills every record member of an object with non-default values derived from a running seed, for the
// property tests of record families: numbers, flags, enumerations (a declared value other than the
// current one where there is one, picked by the seed), texts, fixed-point values, value records (asset references among them),
// arrays and lists of these (two elements each), DicoLists (two pairs) and, to a bounded depth, nested
// concrete class records. Members of abstract or polymorphic class types are left to the test, which
// picks their runtime types itself, or to a rule the test gives the filler.
//
// The walk goes through the members' run-time views (one per type, built by the type's family), so a
// test that fills a record needs only the record's own header, never the types it reaches.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "core/enum_info.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/value_ops.h"

namespace StoneFinchGames::TheGame::testing {

class RecordFiller {
public:
    explicit RecordFiller(int32_t seed = 1, int32_t max_depth = 2) : seed_(seed), max_depth_(max_depth) {}

    // A rule tried before the built-in ones for every value: it sets the value and returns true to take
    // it, or returns false to leave it to the built-in rules.
    using Rule = std::function<bool(RecordFiller& filler, std::any& value, const CommonLib::ValueOps* ops)>;
    RecordFiller& with_rule(Rule rule) {
        rule_ = std::move(rule);
        return *this;
    }

    template <CommonLib::Record T>
    void fill(T& o) {
        if constexpr (CommonLib::RecordTraits<T>::is_value_type)
            fill_members(&o, CommonLib::value_ops<T>()->view());
        else
            fill_members(&o, CommonLib::value_ops<CommonLib::Ptr<T>>()->view());
    }

    template <CommonLib::Record T>
    CommonLib::Ptr<T> filled() {
        std::any made = CommonLib::value_ops<CommonLib::Ptr<T>>()->make();
        CommonLib::Ptr<T> p = std::any_cast<CommonLib::Ptr<T>>(made);
        fill(*p);
        return p;
    }

    int32_t next() { return ++seed_; }

private:
    using ValueOps = CommonLib::ValueOps;

    void fill_members(void* object, const CommonLib::RecordView* view) {
        for (const auto& m : view->members) {
            std::any value = m.get(object);
            if (make(value, m.ops())) m.set(object, value);
        }
    }

    template <class N>
    bool make_number(std::any& v, const std::type_info& type) {
        if (type != typeid(N)) return false;
        if constexpr (std::is_same_v<N, bool>)
            v = !std::any_cast<bool>(v);
        else if constexpr (std::is_floating_point_v<N>)
            v = static_cast<N>(next()) + static_cast<N>(0.5);
        else
            v = static_cast<N>(next() % 100 + 2);
        return true;
    }

    bool make_primitive(std::any& v, const std::type_info& t) {
        return make_number<bool>(v, t) || make_number<int8_t>(v, t) || make_number<uint8_t>(v, t) ||
               make_number<int16_t>(v, t) || make_number<uint16_t>(v, t) || make_number<int32_t>(v, t) ||
               make_number<uint32_t>(v, t) || make_number<int64_t>(v, t) || make_number<uint64_t>(v, t) ||
               make_number<char16_t>(v, t) || make_number<float>(v, t) || make_number<double>(v, t);
    }

    // Sets `v` to a fresh value of the kind `ops` describes; false when the kind is left alone.
    bool make(std::any& v, const ValueOps* ops) {
        using CommonLib::ValueKind;
        if (ops == nullptr) return false;
        if (rule_ && rule_(*this, v, ops)) return true;
        if (*ops->type == typeid(CommonLib::Fix)) {
            v = CommonLib::Fix::from_raw(next() * 4099);
            return true;
        }
        if (ops->is_dictionary) return false;
        switch (ops->kind) {
            case ValueKind::Primitive:
                return make_primitive(v, *ops->type);
            case ValueKind::Text:
                v = CommonLib::String("text" + std::to_string(next()));
                return true;
            case ValueKind::Enum: {
                // A declared value other than the current one, picked by the seed.
                const int64_t current = ops->enum_to_int(v);
                const auto& members = ops->enum_info()->members;
                const size_t n = members.size();
                const size_t start = static_cast<size_t>(next());
                for (size_t i = 0; i < n; ++i) {
                    const auto& m = members[(start + i) % n];
                    if (m.value != current) {
                        v = ops->enum_from_int(m.value);
                        return true;
                    }
                }
                return false;
            }
            case ValueKind::List: {
                const ValueOps* element_ops = ops->element_ops();
                std::any list = ops->create(ops->is_array ? 2 : 0);
                for (int32_t i = 0; i < 2; ++i) {
                    std::any e = element_ops->default_value();
                    if (!make(e, element_ops)) return false;
                    if (ops->is_array)
                        ops->set_element(list, i, e);
                    else
                        list = ops->insert(list, i, e);
                }
                v = list;
                return true;
            }
            case ValueKind::StructRecord: {
                fill_members(ops->object(v), ops->view());
                return true;
            }
            case ValueKind::ClassRecord: {
                if (ops->make == nullptr || ops->has_subtypes) return false;  // abstract or polymorphic
                if (ops->pair_add != nullptr) {
                    // A DicoList: two pairs.
                    const ValueOps* pair_ops = ops->pair_ops();
                    std::any list = ops->make();
                    for (int32_t i = 0; i < 2; ++i) {
                        std::any pair = pair_ops->default_value();
                        if (!make(pair, pair_ops)) return false;
                        ops->pair_add(list, pair);
                    }
                    v = list;
                    return true;
                }
                if (depth_ >= max_depth_) return false;
                ++depth_;
                std::any made = ops->make();
                fill_members(ops->object(made), ops->view());
                --depth_;
                v = made;
                return true;
            }
            default:
                return false;
        }
    }

    int32_t seed_;
    int32_t max_depth_;
    int32_t depth_ = 0;
    Rule rule_;
};

}  // namespace StoneFinchGames::TheGame::testing
