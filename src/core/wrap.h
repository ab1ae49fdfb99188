#pragma once
// Two's complement wrap-around arithmetic. C++ leaves signed overflow undefined; the game
// relies on 32-bit and 64-bit wrap-around in many places, and every such place goes through here.
#include <cstdint>

namespace StoneFinchGames::CommonLib::wrap {

constexpr int32_t add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int32_t sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
constexpr int32_t mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
constexpr int32_t neg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// Left shift of the bit pattern (n is taken modulo 32 as C# does).
constexpr int32_t shl(int32_t a, int n) { return static_cast<int32_t>(static_cast<uint32_t>(a) << (n & 31)); }
// Arithmetic right shift (n modulo 32).
constexpr int32_t sar(int32_t a, int n) { return a >> (n & 31); }
// The low 32 bits of a 64-bit value.
constexpr int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

constexpr int64_t add(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
constexpr int64_t sub(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }
constexpr int64_t mul(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); }
constexpr int64_t neg(int64_t a) { return static_cast<int64_t>(0ull - static_cast<uint64_t>(a)); }
constexpr int64_t shl(int64_t a, int n) { return static_cast<int64_t>(static_cast<uint64_t>(a) << (n & 63)); }
constexpr int64_t sar(int64_t a, int n) { return a >> (n & 63); }

}  // namespace StoneFinchGames::CommonLib::wrap
