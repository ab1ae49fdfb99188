#include "model/record_io.h"

#include "model/type_info.h"

namespace StoneFinchGames::TheGame::record_io {

String runtime_full_name(const std::type_info& t) {
    if (const TypeInfo* info = type_registry::find(t)) return info->full_name;
    return String(t.name());
}

void throw_cannot_create(const char* full_name, const ProtoReader* reader) {
    // The wire library names the type by its own name (without namespace or enclosing types).
    std::string_view f(full_name);
    const size_t cut = f.find_last_of(".+");
    const String name(cut == std::string_view::npos ? f : f.substr(cut + 1));
    throw wire::ProtoFormatError("No parameterless constructor found for " + name,
                                 reader ? reader->position() : 0, reader ? reader->FieldNumber() : 0);
}

void throw_unexpected_subtype(const std::type_info& actual) {
    throw CommonLib::InvalidOperationException("Unexpected sub-type: " + runtime_full_name(actual));
}

void throw_invalid_cast(const String& from, const String& to) {
    throw CommonLib::InvalidCastException("Unable to cast object of type '" + from + "' to type '" + to +
                                          "'.");
}

void throw_sibling_subtype(const ProtoReader& reader, const String& held, const char* announced) {
    reader.ThrowFormat("Sub-type " + String(announced) + " announced for an instance of " + held +
                       "; one record cannot be of two sibling sub-types");
}

}  // namespace StoneFinchGames::TheGame::record_io
