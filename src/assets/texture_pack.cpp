#include "assets/texture_pack.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "assets/data_file.h"
#include "core/exceptions.h"
#include "core/log.h"

namespace StoneFinchGames::CommonLib {

TextureBigFile::TextureBigFile(const String& indexPath, const String& dataPath, int32_t attempts,
                               int32_t retryMilliseconds)
    : dataPath_(dataPath) {
    const std::vector<uint8_t> index = data_file::read_file_bytes(indexPath);
    data_file::ByteReader reader{std::span<const uint8_t>(index)};
    while (reader.position() < static_cast<int64_t>(index.size())) {
        String path;
        LengthAndPos_s entry;
        try {
            path = reader.read_text();
            entry.position = reader.read_int64();
            entry.length = reader.read_int32();
        } catch (const Exception& e) {
            throw data_file::DataFileException(
                "Could not read the texture index " + indexPath + " at entry " +
                String(std::to_string(lengthAndPosByAssetPath.size())) + ": " + e.Message());
        }
        if (entry.position < 0 || entry.length < 0)
            throw data_file::DataFileException("Invalid entry for " + path + " in the texture index " +
                                               indexPath);
        if (!lengthAndPosByAssetPath.emplace(path.str(), entry).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + path);
    }

    for (int32_t attempt = 1;; ++attempt) {
        utils::log_write_line("IO", "Opening bigfile stream: " + dataPath, LogImportanceEnum::info);
        stream_.open(dataPath.str(), std::ios::binary);
        if (stream_.is_open()) break;
        stream_.clear();
        const String reason = std::filesystem::exists(dataPath.str())
                                  ? String("The file cannot be read.")
                                  : "Could not find file '" + dataPath + "'.";
        utils::log_write_line("IO", "Error opening " + dataPath + ":\n" + reason + "\nRetrying ...",
                              LogImportanceEnum::error);
        if (attempt >= attempts)
            throw IOException("Could not open the texture data file " + dataPath + " after " +
                              String(std::to_string(attempt)) + " attempts: " + reason);
        std::this_thread::sleep_for(std::chrono::milliseconds(retryMilliseconds));
    }

    // Every entry must lie inside the data file, so that a damaged index fails here, naming the texture,
    // instead of a later read allocating or seeking by its figures.
    stream_.seekg(0, std::ios::end);
    const int64_t size = static_cast<int64_t>(stream_.tellg());
    stream_.seekg(0);
    for (const auto& [p, e] : lengthAndPosByAssetPath)
        if (e.position > size || e.length > size - e.position)
            throw data_file::DataFileException("The entry of " + String(p) + " in the texture index " +
                                               indexPath + " lies beyond the end of " + dataPath + " (" +
                                               String(std::to_string(size)) + " bytes)");
}

TextureBigFile::~TextureBigFile() {
    close();
}

bool TextureBigFile::try_get_length_and_pos(const String& path, LengthAndPos_s& out) const {
    auto it = lengthAndPosByAssetPath.find(path.str());
    if (it == lengthAndPosByAssetPath.end()) return false;
    out = it->second;
    return true;
}

void TextureBigFile::read(const LengthAndPos_s& entry, uint8_t* buffer, size_t capacity, const String& path,
                          const std::function<void()>& before_read) {
    std::lock_guard<std::mutex> lock(streamLock_);
    if (before_read) before_read();
    if (static_cast<size_t>(entry.length) > capacity)
        throw ArgumentException("The buffer of " + String(std::to_string(capacity)) +
                                " bytes is too small for " + path + " (" +
                                String(std::to_string(entry.length)) + " bytes)");
    if (!stream_.is_open()) throw InvalidOperationException("Cannot access a closed file.");
    stream_.clear();
    stream_.seekg(entry.position);
    stream_.read(reinterpret_cast<char*>(buffer), entry.length);
    if (stream_.gcount() != entry.length)
        throw EndOfStreamException("The texture data file " + dataPath_ + " ends inside " + path);
}

void TextureBigFile::close() {
    std::lock_guard<std::mutex> lock(streamLock_);
    if (stream_.is_open()) stream_.close();
}

void TexturePackWriter::add(const String& path, const std::vector<uint8_t>& content, int level) {
    for (const Entry& e : entries_)
        if (e.path == path)
            throw ArgumentException("An item with the same key has already been added. Key: " + path);
    const std::vector<uint8_t> packed = data_file::deflate_raw(content, level);
    entries_.push_back(Entry{path, static_cast<int64_t>(data_.size()), static_cast<int32_t>(packed.size())});
    data_.insert(data_.end(), packed.begin(), packed.end());
}

void TexturePackWriter::write(const String& indexPath, const String& dataPath) const {
    std::vector<uint8_t> index;
    for (const Entry& e : entries_) {
        data_file::write_text(index, e.path);
        data_file::write_int64(index, e.position);
        data_file::write_int32(index, e.length);
    }
    data_file::write_file_bytes(indexPath, index);
    data_file::write_file_bytes(dataPath, data_);
}

}  // namespace StoneFinchGames::CommonLib
