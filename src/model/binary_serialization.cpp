#include "model/binary_serialization.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/files.h"
#include "model/wire/proto_writer.h"

namespace StoneFinchGames::TheGame::reflection {

namespace {
std::mutex g_folder_mutex;
String g_save_folder(".");

std::vector<uint8_t> read_all(std::istream& in) {
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> read_file(const String& path) {
    std::ifstream in(path.str(), std::ios::binary);
    if (!in) throw CommonLib::FileNotFoundException("Could not find file '" + path + "'.");
    return read_all(in);
}

}  // namespace

void set_save_folder(const String& folder) {
    std::lock_guard<std::mutex> lock(g_folder_mutex);
    g_save_folder = folder;
}
String get_save_folder() {
    std::lock_guard<std::mutex> lock(g_folder_mutex);
    return g_save_folder;
}

void bin_serialize(std::ostream* stream, const Object& obj) {
    if (!stream) throw CommonLib::ArgumentNullException("stream");
    if (!obj) throw CommonLib::ArgumentNullException("obj");
    wire::ProtoWriter w;
    TypeModel::Serialize(w, obj);
    stream->write(reinterpret_cast<const char*>(w.buffer().data()),
                  static_cast<std::streamsize>(w.buffer().size()));
}

void bin_serialize_to_file(const String& file_path, const Object& obj) {
    if (file_path.IsNull()) throw CommonLib::ArgumentNullException("filePath");
    if (!obj) throw CommonLib::ArgumentNullException("obj");
    wire::ProtoWriter w;
    TypeModel::Serialize(w, obj);
    std::ofstream out(file_path.str(), std::ios::binary | std::ios::trunc);
    if (!out) throw CommonLib::IOException("Could not open file '" + file_path + "'.");
    out.write(reinterpret_cast<const char*>(w.buffer().data()),
              static_cast<std::streamsize>(w.buffer().size()));
    if (!out) throw CommonLib::IOException("Could not write file '" + file_path + "'.");
}

Array<uint8_t> bin_serialize_to_memory(const Object& obj) {
    if (!obj) return Array<uint8_t>();
    wire::ProtoWriter w;
    TypeModel::Serialize(w, obj);
    return Array<uint8_t>::from(w.buffer().begin(), w.buffer().end());
}

Object bin_deserialize(std::istream* stream, const Object& target, const TypeInfo* type,
                       const TypeModel::ErrorCallback& on_error) {
    if (!stream) throw CommonLib::ArgumentNullException("stream");
    const std::vector<uint8_t> data = read_all(*stream);
    return TypeModel::Deserialize(data, target, type, on_error);
}

Object bin_deserialize(const Array<uint8_t>& buffer, const TypeInfo* type) {
    if (buffer.IsNull()) throw CommonLib::ArgumentNullException("buffer");
    return TypeModel::Deserialize(
        std::span<const uint8_t>(buffer.data(), static_cast<size_t>(buffer.Length())), Object(), type);
}

Object bin_deserialize_from_file(const String& file_path, const TypeInfo* type) {
    const std::vector<uint8_t> data = read_file(file_path);
    return TypeModel::Deserialize(data, Object(), type);
}

String bin_deserialize_from_file_to_object_no_throw_deserialize_error(const String& file_path,
                                                                      const Object& target) {
    const std::vector<uint8_t> data = read_file(file_path);
    try {
        TypeModel::Deserialize(data, target, target.runtime_type());
        return String();
    } catch (const CommonLib::Exception& e) {
        return String(e.TypeName()) + " " + e.Message();
    }
}

void bin_deserialize_save_game_from_file_to_object(const String& file_path, const Object& target) {
    const std::vector<uint8_t> data = read_file(file_path);
    TypeModel::Deserialize(data, target, target.runtime_type(), &deserialize_silent_exception);
}

void deserialize_silent_exception(const String& text) {
    CommonLib::utils::log_write_line("Reflection", text, CommonLib::LogImportanceEnum::error);
    try {
        const String folder = get_save_folder();
        const String path = CommonLib::utils::get_file_path_with_current_date(
            String((std::filesystem::path(folder.str()) / "save_game_load_error_").string()), String(".txt"));
        std::ofstream out(path.str(), std::ios::binary | std::ios::trunc);
        out.write(text.c_str(), static_cast<std::streamsize>(text.byte_size()));
    } catch (...) {
        // The error file is a courtesy; failing to write it changes nothing.
    }
}

}  // namespace StoneFinchGames::TheGame::reflection
