#include "common_res/button_faces.h"

#include <algorithm>
#include <cmath>

namespace common_res {

namespace {

constexpr int kCornerRadius = 5;
// Samples per pixel along each axis, for the rounded edge's coverage.
constexpr int kSamples = 4;
constexpr Rgb kDisabledGrey{110, 110, 110};

// The advanced order pane's compact layout gives BUY and SELL 85 x 35 pixels.
constexpr int kOrderButtonWidth = 85;
constexpr int kOrderButtonHeight = 35;

// `colour` moved towards white (amount > 0) or black (amount < 0).
Rgb Shade(Rgb colour, double amount) {
  const auto channel = [amount](int value) {
    const double target = amount > 0 ? 255 : 0;
    return static_cast<int>(std::lround(value + (target - value) * std::fabs(amount)));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

Rgb Mix(Rgb from, Rgb to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// How far the point lies inside the rounded rectangle (negative outside), in pixels.
double Inside(double x, double y, int width, int height) {
  const double cx = std::clamp(x, static_cast<double>(kCornerRadius), static_cast<double>(width - kCornerRadius));
  const double cy = std::clamp(y, static_cast<double>(kCornerRadius), static_cast<double>(height - kCornerRadius));
  const double from_centre = std::hypot(x - cx, y - cy);
  const double straight = std::min({x, y, width - x, height - y});
  return from_centre > 0 ? kCornerRadius - from_centre : std::min(straight, static_cast<double>(kCornerRadius));
}

// One frame at `left`: a vertical gradient from `top` to `bottom` inside a one-pixel rim.
void DrawFrame(Picture& picture, int left, int width, Rgb top, Rgb bottom, Rgb rim) {
  for (int y = 0; y < picture.height; ++y) {
    const Rgb fill = Mix(top, bottom, picture.height > 1 ? static_cast<double>(y) / (picture.height - 1) : 0);
    for (int x = 0; x < width; ++x) {
      int covered = 0;
      int on_rim = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double depth = Inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, width, picture.height);
          if (depth <= 0) continue;
          ++covered;
          if (depth < 1) ++on_rim;
        }
      }
      const int samples = kSamples * kSamples;
      const Rgb colour = covered ? Mix(fill, rim, static_cast<double>(on_rim) / covered) : Rgb{};
      picture.At(left + x, y) = {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                                 static_cast<std::uint8_t>(colour.b),
                                 static_cast<std::uint8_t>(std::lround(255.0 * covered / samples))};
    }
  }
}

}  // namespace

Picture ButtonFaces(int frame_width, int frame_height, Rgb colour) {
  Picture picture(frame_width * kButtonFrames, frame_height);
  for (int frame = 0; frame < kButtonFrames; ++frame) {
    const Rgb base = frame == kDisabledFrame ? kDisabledGrey : frame == kHoverFrame ? Shade(colour, 0.1) : colour;
    Rgb top = Shade(base, 0.15);
    Rgb bottom = Shade(base, -0.15);
    // Pressed, the face is darker and its light falls from below.
    if (frame == kPressedFrame) {
      top = Shade(base, -0.25);
      bottom = Shade(base, -0.05);
    }
    DrawFrame(picture, frame * frame_width, frame_width, top, bottom, Shade(base, -0.4));
  }
  return picture;
}

const std::vector<CommonPicture>& CommonPictures() {
  static const std::vector<CommonPicture> pictures = {
      {"advorder_asks.png", kOrderButtonWidth, kOrderButtonHeight, {25, 80, 190}},
      {"Advorder_bids.png", kOrderButtonWidth, kOrderButtonHeight, {190, 35, 35}},
  };
  return pictures;
}

}  // namespace common_res
