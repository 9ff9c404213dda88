// RGBA image in memory: pixels, PNG/JPEG decoding through SDL2_image and PNG encoding.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture2D {
public:
    Texture2D(int width = 0, int height = 0);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Unique per texture; the version advances on every pixel change so back ends can refresh caches.
    uint64_t Serial() const { return serial_; }
    uint64_t Version() const { return version_; }

    // Row 0 is the top row (image order). Out-of-range reads give clear; writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Decodes a deferred image first (see LoadFileDeferred).
    const std::vector<Color32>& Pixels() const;
    void SetPixels(std::vector<Color32> pixels);  // must hold width * height values
    void Resize(int width, int height);

    // Decodes PNG or JPEG bytes and takes their size; on failure logs, keeps the old content, returns false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    bool LoadFile(const std::string& path);
    // PNG files only: reads the size now and keeps the file's bytes; the pixels are decoded when first
    // read (a headless run that never draws decodes nothing). Other images are decoded at once.
    bool LoadFileDeferred(const std::string& path);
    // Whether the pixels are in memory (a deferred image not read yet, or released, has none).
    bool PixelsDecoded() const { return !Deferred() || !pixels_.empty(); }
    // Drops the decoded pixels of a deferred image once a back end has its own copy; the next read decodes
    // them again. Nothing for an image whose pixels were set by code.
    void ReleasePixels() const;
    // Starts decoding a deferred image's file on a worker thread (once); the next read takes the pixels from
    // it, waiting only for what is left. Nothing when the pixels are in memory.
    void DecodeAhead() const;
    // Whether the pixels can be read without decoding now: in memory, or decoded ahead.
    bool PixelsReady() const;
    // Whether a back end took its copy and released the pixels (ReleasePixels) since the image was loaded.
    bool Released() const { return released_; }
    // PNG file bytes; empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    struct Decoded {
        std::vector<Color32> pixels;
        int width = 0;
        int height = 0;
        std::string error;
    };
    bool Deferred() const { return !encoded_.empty(); }
    static Decoded Decode(std::span<const std::uint8_t> bytes);
    // Takes the decode started ahead, if any; false when none was.
    bool TakeDecodedAhead() const;
    // Waits for and drops a decode started ahead (the pixels are being replaced).
    void DropDecodeAhead();
    bool DecodeInto(std::span<const std::uint8_t> bytes, std::vector<Color32>& out, int& width, int& height) const;
    void DecodeDeferred() const;
    // A write makes the pixels the only copy: decoded first, the kept file bytes dropped.
    void TakeOwnership();

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Color32> pixels_;
    mutable std::vector<std::uint8_t> encoded_;  // a deferred image's PNG bytes
    // A decode running on a worker thread; shared so that a copy of the texture stays a copy.
    mutable std::shared_ptr<std::future<Decoded>> ahead_;
    mutable bool released_ = false;
    uint64_t serial_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine
