#include "shell/save_game.h"

#include <cstring>
#include <string>

namespace StoneFinchGames::TheGame {

namespace {

constexpr char magic[4] = {'K', 'S', 'A', 'V'};
// A count beyond this is damage, not a save.
constexpr int32_t maximumUnlockedItems = 1'000'000;

template <class T>
void put(std::vector<uint8_t>& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& value) {
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += sizeof(T);
        value = static_cast<T>(v);
        return true;
    }
    size_t position() const { return pos_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
};

}  // namespace

Ptr<SaveGame>& main::saveGame() {
    static Ptr<SaveGame> value;
    return value;
}

std::vector<uint8_t> SaveGame::to_bytes() const {
    std::vector<uint8_t> out(magic, magic + 4);
    put<int32_t>(out, version);
    put<int64_t>(out, playTimeFrames);
    put<int32_t>(out, static_cast<int32_t>(unlockedItemIds.size()));
    for (int32_t id : unlockedItemIds) put<int32_t>(out, id);
    return out;
}

SaveGame::ReadResult SaveGame::read_bytes(const std::vector<uint8_t>& bytes) {
    ReadResult result;
    auto fail = [&](const std::string& why, size_t position) {
        result.complete = false;
        result.error =
            String(why + " at byte " + std::to_string(position) + " of " + std::to_string(bytes.size()));
        return result;
    };
    if (bytes.size() < 4 || std::memcmp(bytes.data(), magic, 4) != 0) return fail("Not a save file", 0);
    std::vector<uint8_t> rest(bytes.begin() + 4, bytes.end());
    Reader reader(rest);
    int32_t v = 0;
    if (!reader.get(v)) return fail("The save ends before its version", 4 + reader.position());
    version = v;
    int64_t frames = 0;
    if (!reader.get(frames)) return fail("The save ends before its play time", 4 + reader.position());
    playTimeFrames = frames;
    int32_t count = 0;
    if (!reader.get(count)) return fail("The save ends before its unlocked items", 4 + reader.position());
    if (count < 0 || count > maximumUnlockedItems)
        return fail("Invalid unlocked item count", 4 + reader.position());
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!reader.get(id)) {
            unlockedItemIds = ids;  // keep what was read
            return fail("The save ends inside its unlocked items", 4 + reader.position());
        }
        ids.push_back(id);
    }
    unlockedItemIds = std::move(ids);
    return result;
}

}  // namespace StoneFinchGames::TheGame
