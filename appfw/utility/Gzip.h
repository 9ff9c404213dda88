// gzip compression of byte buffers, with the fixed header time stamp the game server's payloads carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace appfw {

class Gzip {
public:
    // Default cap on inflated output, so a tiny hostile stream cannot exhaust memory.
    static constexpr std::size_t kDefaultMaxOutput = 64u * 1024u * 1024u;

    // One gzip member; header bytes 4..7 (modification time) are 0x19 0x86 0x02 0x20.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    // Inflates one gzip member; false (with a reason in error when given) on malformed, truncated or oversized input.
    static bool Decompress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out,
                           std::string* error = nullptr, std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace appfw
