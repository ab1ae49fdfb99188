#pragma once
// The declarative attributes of records, their members and the game's modules. Each is a small literal
// object filled by its constructor and never changed, so a member table can carry it as compile-time
// data. Only a few drive the running system (tag and yaml membership, previous names, display names,
// the custom editor view); the others describe how editors present data.
//
// A member's attributes travel in its descriptor (core/record_table.h): the TagAttribute is made from
// the descriptor's tag, flags and display name; the others sit in a MemberAttributes value attached
// with `.with(...)`:
//
//   field(3, "speed", &T::speed).with({.previous_names = YamlPreviousNameAttribute("velocity"),
//                                      .drag = DragAttribute(0.1f, 0.f, 10.f, 2)})
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/array.h"
#include "core/exceptions.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// Texts of attributes are compile-time literals; an absent text is a null pointer.
inline String attribute_text(const char* s) {
    return s ? String(s) : String();
}

struct TagAttribute {
    const char* displayName = nullptr;
    int32_t tag = 0;
    bool yaml = true;
    bool hidden = false;

    // The fifth argument is accepted for the declarations that pass it and has no effect.
    constexpr TagAttribute() = default;
    constexpr explicit TagAttribute(int32_t tag_, const char* displayName_ = nullptr, bool yaml_ = true,
                                    bool hidden_ = false, bool = false)
        : displayName(displayName_), tag(tag_), yaml(yaml_), hidden(hidden_) {}
};

struct CustomGUIAttribute {
    const char* _name = nullptr;
    constexpr CustomGUIAttribute() = default;
    constexpr explicit CustomGUIAttribute(const char* name) : _name(name) {}
    String Name() const { return attribute_text(_name); }
};

inline constexpr const char* proto_root_reference_message =
    "We do not use ProtoBuf reference system, it is not compatible with the rest of the reflection "
    "functions (that do stack overflows on cycles).";

struct ProtoRootAttribute {
    bool reference = false;
    bool standalone = false;
    // Reference tracking is refused when the attribute is made.
    explicit ProtoRootAttribute(bool reference_ = false) : reference(reference_) {
        if (reference_) throw Exception(proto_root_reference_message);
    }
};

struct AssemblyProtoReflectionAttribute {};

// Up to eight earlier names of a member; the unused slots are null.
struct YamlPreviousNameAttribute {
    static constexpr size_t capacity = 8;
    std::array<const char*, capacity> _previousNameArray{};

    constexpr YamlPreviousNameAttribute() = default;
    template <class... S>
    constexpr explicit YamlPreviousNameAttribute(S... names) : _previousNameArray{names...} {
        static_assert(sizeof...(S) <= capacity, "too many previous names");
    }
    constexpr size_t count() const {
        size_t n = 0;
        while (n < capacity && _previousNameArray[n]) ++n;
        return n;
    }
    Array<String> PreviousNameArray() const;
};

struct DisplayNameAttribute {
    const char* name = nullptr;
    constexpr DisplayNameAttribute() = default;
    constexpr explicit DisplayNameAttribute(const char* name_) : name(name_) {}
};

struct DisplayAsDictionaryAttribute {};
struct CanBeNullAttribute {};

struct EditableAssetAttribute {
    const char* displayName = nullptr;
    const char* preExtention = nullptr;
    const char* defaultFolder = nullptr;
    constexpr EditableAssetAttribute() = default;
    constexpr EditableAssetAttribute(const char* displayName_, const char* preExtention_,
                                     const char* defaultFolder_)
        : displayName(displayName_), preExtention(preExtention_), defaultFolder(defaultFolder_) {}
};

struct AssetFileDialogFilterAttribute {
    const char* filter = nullptr;
    constexpr AssetFileDialogFilterAttribute() = default;
    constexpr explicit AssetFileDialogFilterAttribute(const char* filter_) : filter(filter_) {}
};

struct DragAttribute {
    float speed = 0;
    float min = 0;
    float max = 0;
    int32_t displayDecimals = 0;
    constexpr DragAttribute() = default;
    constexpr DragAttribute(float speed_, float min_, float max_, int32_t displayDecimals_)
        : speed(speed_), min(min_), max(max_), displayDecimals(displayDecimals_) {}
};

struct NoAssetLoadingDependencyAttribute {};

struct TooltipAttribute {
    const char* text = nullptr;
    bool questionMark = false;
    constexpr TooltipAttribute() = default;
    constexpr TooltipAttribute(const char* text_, bool questionMark_)
        : text(text_), questionMark(questionMark_) {}
};

enum class GroupEnum : int32_t {
    none,
    stats,
    inventory,
    story,
    priority,
    online,
    physics,
    navigation,
    adventureMode,
    trainingMode,
    versusMode,
    survivalMode,
    misc,
};

struct GroupAttribute {
    GroupEnum group = GroupEnum::none;
    constexpr GroupAttribute() = default;
    constexpr explicit GroupAttribute(GroupEnum group_) : group(group_) {}
};

struct InputStringAttribute {
    bool isPassword = false;
    bool multiline = false;
    constexpr InputStringAttribute() = default;
    constexpr InputStringAttribute(bool isPassword_, bool multiline_)
        : isPassword(isPassword_), multiline(multiline_) {}
};

struct SearchableAttribute {};
struct WwiseBankAttribute {};
struct WwiseEventAttribute {};
struct WwiseStateAttribute {};

struct LocalizedAttribute {
    bool displayAlternates = false;
    constexpr LocalizedAttribute() = default;
    constexpr explicit LocalizedAttribute(bool displayAlternates_) : displayAlternates(displayAlternates_) {}
};

struct ManuallyEditedYamlAttribute {};
struct DefaultOpenAttribute {};
struct RareMemberSortableAttribute {};

struct SpaceAttribute {
    int32_t space = 1;
    constexpr SpaceAttribute() = default;
    constexpr explicit SpaceAttribute(int32_t space_) : space(space_) {}
};

struct BoxGroupAttribute {
    const char* name = nullptr;
    constexpr BoxGroupAttribute() = default;
    constexpr explicit BoxGroupAttribute(const char* name_) : name(name_) {}
};

// The attributes of one member besides its TagAttribute (which the descriptor's tag, flags and
// `display_name` make). Every attribute is optional; marker attributes are plain flags.
struct MemberAttributes {
    const char* display_name = nullptr;  // the TagAttribute's display name
    std::optional<YamlPreviousNameAttribute> previous_names{};
    std::optional<CustomGUIAttribute> custom_gui{};
    std::optional<EditableAssetAttribute> editable_asset{};
    std::optional<AssetFileDialogFilterAttribute> file_dialog_filter{};
    std::optional<DragAttribute> drag{};
    std::optional<TooltipAttribute> tooltip{};
    std::optional<GroupAttribute> group{};
    std::optional<InputStringAttribute> input_string{};
    std::optional<LocalizedAttribute> localized{};
    std::optional<SpaceAttribute> space{};
    std::optional<BoxGroupAttribute> box_group{};
    bool display_as_dictionary = false;
    bool can_be_null = false;
    bool no_asset_loading_dependency = false;
    bool searchable = false;
    bool wwise_bank = false;
    bool wwise_event = false;
    bool wwise_state = false;
    bool manually_edited_yaml = false;
    bool default_open = false;
    bool rare_member_sortable = false;

    // The attribute of type A, or null when the member does not carry one. (TagAttribute is not here:
    // it comes from the descriptor.)
    template <class A>
    const A* find() const {
        auto opt = [](const auto& o) -> const A* { return o ? &*o : nullptr; };
        auto marker = [](bool set) -> const A* {
            static constexpr A instance{};
            return set ? &instance : nullptr;
        };
        if constexpr (std::is_same_v<A, YamlPreviousNameAttribute>)
            return opt(previous_names);
        else if constexpr (std::is_same_v<A, CustomGUIAttribute>)
            return opt(custom_gui);
        else if constexpr (std::is_same_v<A, EditableAssetAttribute>)
            return opt(editable_asset);
        else if constexpr (std::is_same_v<A, AssetFileDialogFilterAttribute>)
            return opt(file_dialog_filter);
        else if constexpr (std::is_same_v<A, DragAttribute>)
            return opt(drag);
        else if constexpr (std::is_same_v<A, TooltipAttribute>)
            return opt(tooltip);
        else if constexpr (std::is_same_v<A, GroupAttribute>)
            return opt(group);
        else if constexpr (std::is_same_v<A, InputStringAttribute>)
            return opt(input_string);
        else if constexpr (std::is_same_v<A, LocalizedAttribute>)
            return opt(localized);
        else if constexpr (std::is_same_v<A, SpaceAttribute>)
            return opt(space);
        else if constexpr (std::is_same_v<A, BoxGroupAttribute>)
            return opt(box_group);
        else if constexpr (std::is_same_v<A, DisplayAsDictionaryAttribute>)
            return marker(display_as_dictionary);
        else if constexpr (std::is_same_v<A, CanBeNullAttribute>)
            return marker(can_be_null);
        else if constexpr (std::is_same_v<A, NoAssetLoadingDependencyAttribute>)
            return marker(no_asset_loading_dependency);
        else if constexpr (std::is_same_v<A, SearchableAttribute>)
            return marker(searchable);
        else if constexpr (std::is_same_v<A, WwiseBankAttribute>)
            return marker(wwise_bank);
        else if constexpr (std::is_same_v<A, WwiseEventAttribute>)
            return marker(wwise_event);
        else if constexpr (std::is_same_v<A, WwiseStateAttribute>)
            return marker(wwise_state);
        else if constexpr (std::is_same_v<A, ManuallyEditedYamlAttribute>)
            return marker(manually_edited_yaml);
        else if constexpr (std::is_same_v<A, DefaultOpenAttribute>)
            return marker(default_open);
        else if constexpr (std::is_same_v<A, RareMemberSortableAttribute>)
            return marker(rare_member_sortable);
        else
            return nullptr;  // an attribute a member never carries
    }
};

inline Array<String> YamlPreviousNameAttribute::PreviousNameArray() const {
    const auto n = static_cast<int32_t>(count());
    Array<String> out = Array<String>::New(n);
    for (int32_t i = 0; i < n; ++i) out[i] = String(_previousNameArray[static_cast<size_t>(i)]);
    return out;
}

}  // namespace StoneFinchGames::CommonLib
