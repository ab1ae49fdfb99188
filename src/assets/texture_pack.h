#pragma once
// Texture packs: an index file (not compressed; entries of path text, int64 position, int32 length until
// the end of the file, texts as in the packed data file) and a data file holding one raw DEFLATE stream
// per entry, whose inflated bytes are one texture container (texture_container.h).
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

struct LengthAndPos_s {
    int64_t position = 0;
    int32_t length = 0;
};

class TextureBigFile {
public:
    // Reads the index and opens the data file. An index that is missing, cut short, names a path twice
    // or has an entry beyond the end of the data file fails; a data file that cannot be opened is tried again every `retryMilliseconds`, logged as
    // an error each time, and after `attempts` tries opening fails with an IOException naming the file.
    TextureBigFile(const String& indexPath, const String& dataPath, int32_t attempts,
                   int32_t retryMilliseconds);
    ~TextureBigFile();
    TextureBigFile(const TextureBigFile&) = delete;
    TextureBigFile& operator=(const TextureBigFile&) = delete;

    bool try_get_length_and_pos(const String& path, LengthAndPos_s& out) const;
    // Reads the entry's bytes into `buffer` from index 0 under the stream's lock; `before_read` runs
    // under the lock first (the trace line).
    void read(const LengthAndPos_s& entry, uint8_t* buffer, size_t capacity, const String& path,
              const std::function<void()>& before_read);
    void close();
    size_t entry_count() const { return lengthAndPosByAssetPath.size(); }
    const String& data_path() const { return dataPath_; }

private:
    std::map<std::string, LengthAndPos_s> lengthAndPosByAssetPath;
    String dataPath_;
    std::mutex streamLock_;
    std::ifstream stream_;
};

// Builds one pack from texture containers made in code.
class TexturePackWriter {
public:
    // Deflates the content and appends it to the data file; a path given twice is an ArgumentException.
    void add(const String& path, const std::vector<uint8_t>& content, int level = 6);
    void write(const String& indexPath, const String& dataPath) const;
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        String path;
        int64_t position;
        int32_t length;
    };
    std::vector<Entry> entries_;
    std::vector<uint8_t> data_;
};

}  // namespace StoneFinchGames::CommonLib
