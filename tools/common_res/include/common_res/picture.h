// A picture in memory, 8-bit RGBA by rows from the top, and its PNG file.

#ifndef TOOLS_COMMON_RES_INCLUDE_COMMON_RES_PICTURE_H_
#define TOOLS_COMMON_RES_INCLUDE_COMMON_RES_PICTURE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace common_res {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

struct Picture {
  Picture(int width, int height);
  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<Rgba> pixels;
};

// The picture as a PNG file's bytes (colour type 6, no interlace).
std::string EncodePng(const Picture& picture);
// Writes the PNG file at `path`, replacing what is there; false when it cannot be written.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace common_res

#endif  // TOOLS_COMMON_RES_INCLUDE_COMMON_RES_PICTURE_H_
