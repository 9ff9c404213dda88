// RGBA image in memory: pixels, PNG/JPEG decoding through SDL2_image and PNG encoding.
#pragma once

#include <cstdint>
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
    const std::vector<Color32>& Pixels() const { return pixels_; }
    void SetPixels(std::vector<Color32> pixels);  // must hold width * height values
    void Resize(int width, int height);

    // Decodes PNG or JPEG bytes and takes their size; on failure logs, keeps the old content, returns false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    bool LoadFile(const std::string& path);
    // PNG file bytes; empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t serial_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine
