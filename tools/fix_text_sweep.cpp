// Checks that the text form of Fix reads back exactly: parse(ToString(r)) == r for all 2^32 raw
// values. Runs on every hardware thread and prints progress; exits 1 at the first mismatch.
//
//   fix_text_sweep [threads]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/fix.h"

using StoneFinchGames::CommonLib::Fix;

int main(int argc, char** argv) {
    unsigned threads = std::thread::hardware_concurrency();
    if (argc > 1) threads = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    if (threads == 0) threads = 1;

    constexpr uint64_t kTotal = 1ULL << 32;
    constexpr uint64_t kChunk = 1ULL << 24;  // 256 chunks
    std::atomic<uint64_t> next_chunk{0};
    std::atomic<uint64_t> done_chunks{0};
    std::atomic<bool> failed{false};
    std::mutex print_lock;

    auto work = [&] {
        std::string text;
        for (;;) {
            uint64_t chunk = next_chunk.fetch_add(1);
            if (chunk * kChunk >= kTotal || failed.load()) return;
            for (uint64_t u = chunk * kChunk; u < (chunk + 1) * kChunk; ++u) {
                Fix f(static_cast<int32_t>(static_cast<uint32_t>(u)));
                text.clear();
                f.append_to(text);
                Fix back;
                try {
                    back = Fix::parse(std::string_view(text));
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> lock(print_lock);
                    std::printf("\nFAIL raw %d text \"%s\": %s\n", f.raw, text.c_str(), e.what());
                    failed = true;
                    return;
                }
                if (back.raw != f.raw) {
                    std::lock_guard<std::mutex> lock(print_lock);
                    std::printf("\nFAIL raw %d text \"%s\" reads back as raw %d\n", f.raw, text.c_str(),
                                back.raw);
                    failed = true;
                    return;
                }
            }
            uint64_t d = done_chunks.fetch_add(1) + 1;
            std::lock_guard<std::mutex> lock(print_lock);
            std::printf("\r%3u%% (%llu of %llu raw values)",
                        static_cast<unsigned>(d * 100 / (kTotal / kChunk)),
                        static_cast<unsigned long long>(d * kChunk), static_cast<unsigned long long>(kTotal));
            std::fflush(stdout);
        }
    };

    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    std::printf("\n");
    if (failed) return 1;
    std::printf("All %llu raw values read back exactly.\n", static_cast<unsigned long long>(kTotal));
    return 0;
}
