/*
 * Turns an in-memory RGBA picture into PNG bytes and writes them to a file. EncodePng builds the
 * header, the raw rows and their zlib stream, then passes each to AppendChunk, which frames it.
 * WritePng saves the finished string.
 */
#include "common_res/picture.h"

#include <zlib.h>

#include <fstream>

namespace common_res {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
  // Highest byte first, whatever the machine's own order: 258 gives 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
  // The length counts the data alone, while the CRC below also covers the four type letters.
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  AppendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

std::string EncodePng(const Picture& picture) {
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.width));
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.height));
  // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  // Each row starts with its filter type, 0 (none).
  std::string rows;
  // A 3 by 2 picture takes 2 * (1 + 12) = 26 bytes.
  rows.reserve(static_cast<std::size_t>(picture.height) * (1 + 4 * picture.width));
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back('\0');
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& pixel = picture.At(x, y);
      rows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
               static_cast<char>(pixel.a)};
    }
  }
  // Worst-case size going in; compress2 replaces it with the size used, to which the buffer is
  // then cut.
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packed_size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
  packed.resize(packed_size);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", std::string());
  return png;
}

bool WritePng(const Picture& picture, const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const std::string png = EncodePng(picture);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Flushing first lets the result cover buffered writes; a failed open also gives false.
  return static_cast<bool>(file.flush());
}

}  // namespace common_res
