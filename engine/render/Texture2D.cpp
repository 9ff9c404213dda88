// Image decoding and encoding go through SDL surfaces in RGBA byte order.
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds an image either as plain pixels or as deferred PNG bytes in encoded_, which become pixels_
// on demand. Pixels() is the gate: it returns what is in memory, else takes the result of the
// worker started by DecodeAhead, else decodes on the spot. SetPixel and SetPixels call
// TakeOwnership first, which drops the bytes so that the edited pixels are the only copy. Both
// decode routes run the static Decode, which touches no member and returns its error as text,
// leaving the logging to the calling thread.
uint64_t g_nextSerial = 1;

// SDL_RWops that appends every write to a byte vector (SDL has no growable memory stream).
struct VectorWriter {
    // SDL expects the number of objects written, not bytes: size 4 and count 3 append 12 bytes and
    // return 3.
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size * count);
        return count;
    }
    static Sint64 Size(SDL_RWops* rw) {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    }
    // Writes only append, so the offset is ignored and the end position reported.
    static Sint64 Seek(SDL_RWops* rw, Sint64, int) { return Size(rw); }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

Texture2D::Texture2D(int width, int height) : serial_(g_nextSerial++) { Resize(width, height); }

// Old content is not kept, and negative sides become 0: Resize(-3, 5) leaves a 0 x 5 texture
// without pixels.
void Texture2D::Resize(int width, int height) {
    DropDecodeAhead();
    encoded_.clear();
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
    ++version_;
}

const std::vector<Color32>& Texture2D::Pixels() const {
    // Empty pixels_ means "not decoded" here, because LoadFileDeferred keeps bytes only for images
    // with both sides above 0.
    if (pixels_.empty() && Deferred() && !TakeDecodedAhead()) DecodeDeferred();
    return pixels_;
}

void Texture2D::DecodeAhead() const {
    if (!Deferred() || !pixels_.empty() || ahead_) return;
    // The decoder's first use sets it up; that is done here, on this thread, before a worker shares it.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)ready;
    // The worker shares ownership of this copy, so encoded_ can be cleared or replaced while it
    // still reads.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(encoded_);
    ahead_ = std::make_shared<std::future<Decoded>>(
        std::async(std::launch::async, [bytes] {
            Decoded decoded = Decode(*bytes);
            // SDL keeps its error text per thread; this thread is not SDL's, so it frees its own.
            SDL_TLSCleanup();
            return decoded;
        }));
}

bool Texture2D::PixelsReady() const {
    if (!Deferred() || !pixels_.empty()) return true;
    // A zero wait only polls. It relies on std::launch::async in DecodeAhead: a lazily run task
    // would report deferred, never ready.
    return ahead_ && ahead_->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture2D::TakeDecodedAhead() const {
    if (!ahead_) return false;
    Decoded decoded = ahead_->get();
    ahead_.reset();
    // Width() and Height() already gave out the header's size, so a decode of another size counts
    // as a failure.
    if (!decoded.error.empty() || decoded.width != width_ || decoded.height != height_) {
        Log::Error("Texture2D: cannot decode the deferred image " + name_ + "; it draws clear." +
                   (decoded.error.empty() ? std::string() : " " + decoded.error));
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
        // Without its bytes the image is no longer deferred, so later reads do not repeat the
        // failed decode.
        encoded_.clear();
        // True even after a failure: pixels_ is filled by now, and false would make Pixels()
        // decode again.
        return true;
    }
    pixels_ = std::move(decoded.pixels);
    return true;
}

void Texture2D::DropDecodeAhead() {
    if (!ahead_) return;
    ahead_->wait();
    ahead_.reset();
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 0};
    // Row-major index: at width 4, x 1 and y 2 give 2 * 4 + 1 = 9. The range test comes first, so
    // an outside read starts no decode.
    return Pixels()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Must precede the write: a deferred image may have an empty pixels_, and ReleasePixels would
    // discard the edit if the bytes were kept.
    TakeOwnership();
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
    ++version_;
}

void Texture2D::TakeOwnership() {
    if (!Deferred()) return;
    // Decodes while encoded_ still has the bytes; clearing them first would leave pixels_ empty.
    Pixels();
    encoded_.clear();
    encoded_.shrink_to_fit();
    released_ = false;
}

void Texture2D::ReleasePixels() const {
    if (!Deferred()) return;
    if (ahead_) TakeDecodedAhead();
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<Color32>().swap(pixels_);
    released_ = true;
}

void Texture2D::DecodeDeferred() const {
    int w = 0, h = 0;
    if (!DecodeInto(encoded_, pixels_, w, h) || w != width_ || h != height_) {
        // The header read at load said otherwise: the image stays its size, clear.
        Log::Error("Texture2D: cannot decode the deferred image " + name_ + "; it draws clear.");
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
        encoded_.clear();
    }
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // Comes before the size test, since an undecoded image has an empty pixels_ and a correct
    // count would be refused.
    TakeOwnership();
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D::SetPixels: expected " + std::to_string(pixels_.size()) + " pixels, got " +
                   std::to_string(pixels.size()) + ".");
        return;
    }
    pixels_ = std::move(pixels);
    ++version_;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    DropDecodeAhead();
    // Decoded into a local, so a failure leaves the size, pixels and deferred bytes as they were.
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    if (!DecodeInto(bytes, pixels, w, h)) return false;
    encoded_.clear();
    width_ = w;
    height_ = h;
    pixels_ = std::move(pixels);
    ++version_;
    return true;
}

// Logs nothing: it also runs on worker threads.
Texture2D::Decoded Texture2D::Decode(std::span<const std::uint8_t> bytes) {
    Decoded out;
    if (bytes.empty()) {
        out.error = "no bytes.";
        return out;
    }
    // The stream reads the bytes in place, so they must outlive the load. The 1 makes IMG_Load_RW
    // close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        // The prefix keeps error non-empty even if SDL has no text, as callers take an empty error
        // for success. Copying the text here also lets it outlive the worker's SDL_TLSCleanup.
        out.error = std::string("cannot decode the image: ") + IMG_GetError();
        return out;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        out.error = std::string("cannot convert the image: ") + SDL_GetError();
        return out;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while out.pixels has no
    // padding between rows.
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

bool Texture2D::DecodeInto(std::span<const std::uint8_t> bytes, std::vector<Color32>& out, int& width,
                           int& height) const {
    Decoded decoded = Decode(bytes);
    if (!decoded.error.empty()) {
        Log::Error("Texture2D::LoadImage: " + decoded.error);
        return false;
    }
    out = std::move(decoded.pixels);
    width = decoded.width;
    height = decoded.height;
    return true;
}

bool Texture2D::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture2D::LoadFile: cannot open " + path + ".");
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!LoadImage(bytes)) return false;
    name_ = path;
    return true;
}

bool Texture2D::LoadFileDeferred(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture2D::LoadFile: cannot open " + path + ".");
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG's size is in its first chunk (IHDR): 8 signature bytes, length, type, then width and height.
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Big-endian: 00 00 01 00 reads as 256. There is no bounds check, so it is called only once
    // png holds.
    auto be32 = [&](size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    constexpr std::uint32_t kMaxSide = 1u << 14;
    // 33 bytes are the signature plus the whole IHDR chunk: 8 + 4 length + 4 type + 13 data + 4
    // checksum. That puts the type at 12, the width at 16 and the height at 20.
    const bool png = bytes.size() > 33 && std::memcmp(bytes.data(), kSignature, 8) == 0 &&
                     std::memcmp(bytes.data() + 12, "IHDR", 4) == 0;
    const std::uint32_t w = png ? be32(16) : 0;
    const std::uint32_t h = png ? be32(20) : 0;
    // Other formats, and PNGs with a side of 0 or above 16384, go to the real decoder at once. The
    // limit also keeps the casts to int below in range.
    if (!png || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        if (!LoadImage(bytes)) return false;
        name_ = path;
        return true;
    }
    DropDecodeAhead();
    released_ = false;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    std::vector<Color32>().swap(pixels_);
    encoded_ = std::move(bytes);
    name_ = path;
    ++version_;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) {
        Log::Error("Texture2D::EncodeToPNG: the texture is empty.");
        return out;
    }
    static_assert(sizeof(Color32) == 4);
    // The surface borrows the pixels without copying, and freeing it leaves them alone. Saving
    // only reads them, hence the const_cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(Pixels().data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Texture2D::EncodeToPNG: ") + SDL_GetError());
        return out;
    }
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = VectorWriter::Write;
    rw->read = VectorWriter::Read;
    rw->seek = VectorWriter::Seek;
    rw->size = VectorWriter::Size;
    rw->close = VectorWriter::Close;
    // The 1 closes the stream through VectorWriter::Close, which frees rw, so rw must not be used
    // afterwards.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::Error(std::string("Texture2D::EncodeToPNG: ") + IMG_GetError());
        out.clear();
    }
    return out;
}

}  // namespace engine
