#pragma once
// The reflection module's entry points to the binary record format: files, memory buffers and streams.
// No length prefix or header is added: a record's bytes are exactly its message.
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "core/array.h"
#include "core/str.h"
#include "model/record_model.h"
#include "model/standalone_type_model.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame::reflection {

using CommonLib::Array;

// ArgumentNullException "stream" / "obj" for absent arguments.
void bin_serialize(std::ostream* stream, const Object& obj);
// The file is created or emptied, then holds exactly the record's bytes. "filePath" / "obj".
void bin_serialize_to_file(const String& file_path, const Object& obj);
// The record's bytes, or a null array for an absent object.
Array<uint8_t> bin_serialize_to_memory(const Object& obj);

// Reads one record of `type` from the rest of the stream, into `target` when given.
Object bin_deserialize(std::istream* stream, const Object& target, const TypeInfo* type,
                       const TypeModel::ErrorCallback& on_error = nullptr);
// "buffer" for a null array.
Object bin_deserialize(const Array<uint8_t>& buffer, const TypeInfo* type);
template <class T>
Ptr<T> bin_deserialize(std::istream* stream) {
    return bin_deserialize(stream, Object(), type_info_of<T>()).template as<T>();
}
Object bin_deserialize_from_file(const String& file_path, const TypeInfo* type);
// Null on success, else "<error type name> <message>".
String bin_deserialize_from_file_to_object_no_throw_deserialize_error(const String& file_path,
                                                                      const Object& target);
// Reads a save into `target`; a malformed tail is reported through deserialize_silent_exception and the
// target keeps what was read before it.
void bin_deserialize_save_game_from_file_to_object(const String& file_path, const Object& target);
// Logs the text under "Reflection" at error level and writes it to "save_game_load_error_<date>.txt" in
// the save folder (a failure to write that file is ignored).
void deserialize_silent_exception(const String& text);

// The folder of the save files (where the save-load error file goes); set by the platform layer.
void set_save_folder(const String& folder);
String get_save_folder();

template <class T>
Object box(const Ptr<T>& p) {
    return Object::box(p);
}

}  // namespace StoneFinchGames::TheGame::reflection
