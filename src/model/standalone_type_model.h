#pragma once
// The keyed record model: the type-to-key lookup, the keyed write and the keyed read over the key
// numbering of model_keys, and the root read of a whole stream with its optional error callback.
#include <cstdint>
#include <functional>
#include <span>
#include <typeinfo>

#include "core/str.h"
#include "model/type_info.h"
#include "model/wire/proto_reader.h"
#include "model/wire/proto_writer.h"

namespace StoneFinchGames::TheGame {

namespace StandaloneTypeModel {

// The lookup key of exactly this type: the family root's key for a subtype of a polymorphic family,
// the type's own key otherwise; -1 for a type that is not a model type.
int32_t GetKeyImpl(const TypeInfo* type);
int32_t GetKeyImpl(const std::type_info& type);
// The registered type bound to a key (null when the key has no row or its type has no table yet).
const TypeInfo* TypeOfKey(int32_t key);

// Writes `value` as the members of the key's type into the message open on `writer`. A key without a
// row writes nothing; a value that is not of the key's type is an InvalidCastException.
void Serialize(int32_t key, const Object& value, wire::ProtoWriter& writer);
// Reads the key's type from the message open on `reader`, into `value` (a class instance is read into
// and returned; a boxed value is never written, a new box is returned). A key without a row yields null
// and reads nothing; an instance of another type is an InvalidCastException before anything is read.
Object Deserialize(int32_t key, const Object& value, wire::ProtoReader& reader);

}  // namespace StandaloneTypeModel

namespace TypeModel {

using ErrorCallback = std::function<void(const String&)>;

// Writes one record: the value's run-time type under its lookup key (a family member under its root),
// with no length prefix or tag of its own. "Type is not expected, and no contract can be inferred: "
// for a type that is not a model type.
void Serialize(wire::ProtoWriter& writer, const Object& value);
// Reads one record of `type` (or of value's type) from all of `data` and checks that nothing is left.
// With `on_error`, a wire format error is reported on the console as
// "ProtoException when deserializing SaveGame: {0}\nPosition: {1}, Length: {2}\n{3}", handed to the
// callback, and `value` (as far as it was filled) is returned; other errors always propagate.
Object Deserialize(std::span<const uint8_t> data, const Object& value, const TypeInfo* type,
                   const ErrorCallback& on_error = nullptr);
// The model's deep clone: written and read back under the same key.
Object DeepClone(const Object& value);

}  // namespace TypeModel

}  // namespace StoneFinchGames::TheGame
