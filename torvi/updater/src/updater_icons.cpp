#include "updater_icons.h"

namespace updater::icons {
namespace {

struct Colour {
  unsigned char r, g, b;
};

constexpr Colour kFace{240, 240, 240};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlue{0, 120, 215};
constexpr Colour kOrange{226, 132, 18};
constexpr Colour kGreen{22, 150, 64};
constexpr Colour kGrey{90, 90, 90};

struct Segment {
  double x0, y0, x1, y1, width;
};
struct Disc {
  double x, y, radius;
};

// Whether the pixel centre (x, y) lies within half the width of the segment.
constexpr bool OnSegment(const Segment& s, double x, double y) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  double t = ((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double ex = x - (s.x0 + t * dx), ey = y - (s.y0 + t * dy);
  return ex * ex + ey * ey <= s.width * s.width / 4;
}

constexpr bool InDisc(const Disc& d, double x, double y) {
  return (x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) <= d.radius * d.radius;
}

// A picture: a disc of `ground` (none when `ground_radius` is 0) and white marks on it,
// made of segments, discs, and a ring between two radii about the centre.
template <int Side, std::size_t Segments, std::size_t Discs>
struct Picture {
  Colour ground;
  double ground_radius;
  Colour ink;
  std::array<Segment, Segments> segments;
  std::array<Disc, Discs> discs;
  double ring_inner = 0, ring_outer = 0;

  constexpr Colour At(int px, int py) const {
    const double x = px + 0.5, y = py + 0.5, c = Side / 2.0;
    for (const Segment& s : segments) {
      if (OnSegment(s, x, y)) return ink;
    }
    for (const Disc& d : discs) {
      if (InDisc(d, x, y)) return ink;
    }
    const double r2 = (x - c) * (x - c) + (y - c) * (y - c);
    if (ring_outer > 0 && r2 >= ring_inner * ring_inner && r2 <= ring_outer * ring_outer) return ink;
    return r2 <= ground_radius * ground_radius ? ground : kFace;
  }
};

template <int Side, std::size_t Segments, std::size_t Discs>
constexpr std::array<unsigned char, BitmapFileSize(Side)> Draw(const Picture<Side, Segments, Discs>& picture) {
  std::array<unsigned char, BitmapFileSize(Side)> bytes{};
  auto put32 = [&bytes](std::size_t at, unsigned value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<unsigned>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, Side);
  put32(22, Side);
  bytes[26] = 1;
  bytes[28] = 24;
  // Rows run bottom-up; a row of 16 or 48 pixels needs no padding.
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const Colour colour = picture.At(x, y);
      const std::size_t at = 54 + (static_cast<std::size_t>(Side - 1 - y) * Side + x) * 3;
      bytes[at] = colour.b;
      bytes[at + 1] = colour.g;
      bytes[at + 2] = colour.r;
    }
  }
  return bytes;
}

constexpr Picture<kLargeSide, 2, 0> kProgramPicture{
    kBlue, 22, kWhite, {{{14, 14, 34, 14, 6}, {24, 14, 24, 35, 6}}}, {}};
constexpr Picture<kLargeSide, 3, 0> kDownloadingPicture{
    kBlue, 22, kWhite, {{{24, 11, 24, 33, 5}, {15, 25, 24, 34, 5}, {33, 25, 24, 34, 5}}}, {}};
constexpr Picture<kLargeSide, 0, 8> kInstallingPicture{kOrange,
                                                       22,
                                                       kWhite,
                                                       {},
                                                       {{{37, 24, 3.5},
                                                         {11, 24, 3.5},
                                                         {24, 37, 3.5},
                                                         {24, 11, 3.5},
                                                         {33.2, 33.2, 3.5},
                                                         {14.8, 14.8, 3.5},
                                                         {33.2, 14.8, 3.5},
                                                         {14.8, 33.2, 3.5}}},
                                                       6,
                                                       11};
constexpr Picture<kLargeSide, 2, 0> kCompletePicture{
    kGreen, 22, kWhite, {{{13, 25, 21, 33, 5}, {21, 33, 35, 16, 5}}}, {}};
constexpr Picture<kSmallSide, 2, 0> kClosePicture{kFace, 0, kGrey, {{{4, 4, 12, 12, 2.2}, {12, 4, 4, 12, 2.2}}}, {}};

}  // namespace

constinit const std::array<unsigned char, BitmapFileSize(kLargeSide)> kProgram = Draw(kProgramPicture);
constinit const std::array<unsigned char, BitmapFileSize(kLargeSide)> kDownloading = Draw(kDownloadingPicture);
constinit const std::array<unsigned char, BitmapFileSize(kLargeSide)> kInstalling = Draw(kInstallingPicture);
constinit const std::array<unsigned char, BitmapFileSize(kLargeSide)> kComplete = Draw(kCompletePicture);
constinit const std::array<unsigned char, BitmapFileSize(kSmallSide)> kClose = Draw(kClosePicture);

}  // namespace updater::icons
