// gzip over zlib's deflate/inflate streams.
#include "appfw/utility/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace appfw {
namespace {

// Turns a byte buffer into one gzip member and back through zlib's streaming calls. Both
// directions reuse a 16 KiB buffer and append what each call produced to a growing vector.
// Compress fixes the header's time and system fields; Decompress accepts exactly one complete
// member, enforces the output cap as it goes and leaves the output empty on failure.
constexpr int kGzipWindowBits = 15 + 16;  // 16 selects the gzip wrapper instead of zlib's.
// Little-endian 0x20028619 writes the header bytes 19 86 02 20.
constexpr uLong kHeaderTime = 0x20028619UL;
constexpr std::size_t kChunk = 16 * 1024;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    std::vector<std::uint8_t> out;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return out;
    }
    gz_header header{};
    header.time = kHeaderTime;
    header.os = 255;  // "unknown": the bytes must not depend on the build machine.
    // zlib keeps this pointer and reads it during deflate, so header must outlive the loop; the
    // call belongs after deflateInit2 and before the first deflate.
    deflateSetHeader(&stream, &header);

    std::array<std::uint8_t, kChunk> buffer{};
    std::size_t offset = 0;
    int flush = Z_NO_FLUSH;
    do {
        // avail_in is a uInt, so input beyond its range is fed in slices. Empty input takes 0
        // bytes and goes directly to Z_FINISH, which still writes a header and trailer.
        const std::size_t take = std::min<std::size_t>(data.size() - offset, std::numeric_limits<uInt>::max());
        stream.next_in = const_cast<Bytef*>(data.data() + offset);
        stream.avail_in = static_cast<uInt>(take);
        offset += take;
        flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer may mean more output is waiting; once space is left over, the current
        // slice has been consumed and next_in can move on.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

bool Gzip::Decompress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::string* error,
                      std::size_t maxOutput) {
    out.clear();
    if (data.empty()) {
        SetError(error, "gzip data is empty");
        return false;
    }
    // The whole input is handed over at once, so its size has to fit avail_in.
    if (data.size() > std::numeric_limits<uInt>::max()) {
        SetError(error, "gzip data is too large");
        return false;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        SetError(error, "gzip inflater could not start");
        return false;
    }
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());

    std::array<std::uint8_t, kChunk> buffer{};
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        const std::size_t produced = buffer.size() - stream.avail_out;
        // Tested before appending, so out never grows past the cap; exactly maxOutput bytes are
        // accepted.
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            out.clear();
            SetError(error, "gzip output exceeds the size limit");
            return false;
        }
        out.insert(out.end(), buffer.data(), buffer.data() + produced);
        // No input left and no progress: the stream is truncated.
        if (result == Z_OK && stream.avail_in == 0 && produced == 0) {
            result = Z_BUF_ERROR;
            break;
        }
    }
    // inflate stops at the end of the member, so unread input is extra data, a second member
    // included.
    const bool trailing = result == Z_STREAM_END && stream.avail_in != 0;
    // msg is null when zlib has no detail, and a std::string cannot be built from null.
    std::string reason = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    if (result == Z_STREAM_END && !trailing) return true;

    out.clear();
    if (trailing) {
        SetError(error, "gzip data has bytes after the end of the stream");
    } else if (result == Z_BUF_ERROR) {
        SetError(error, "gzip data is truncated");
    } else {
        SetError(error, "gzip data is malformed" + (reason.empty() ? std::string() : ": " + reason));
    }
    return false;
}

}  // namespace appfw
