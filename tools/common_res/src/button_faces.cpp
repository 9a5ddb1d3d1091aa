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
// The global quick order pane's BUY and SELL.
constexpr int kQuickButtonWidth = 168;
constexpr int kQuickButtonHeight = 42;
// Its step arrows: the smaller of the price's and the quantity's, 18 x 12.
constexpr int kArrowWidth = 18;
constexpr int kArrowHeight = 12;
constexpr Rgb kArrowFace{214, 219, 226};
constexpr Rgb kArrowInk{40, 52, 70};
// The sign-on dialog (265 x 144 dialog units) and its largest skinned buttons (66 x 14), in
// pixels with room to spare: the background is stretched to the dialog, a face is cut by
// its button.
constexpr int kSignOnWidth = 400;
constexpr int kSignOnHeight = 266;
constexpr int kSubmitWidth = 120;
constexpr int kSubmitHeight = 30;
constexpr int kCloseSide = 14;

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

Rgba Opaque(Rgb colour) {
  return {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g), static_cast<std::uint8_t>(colour.b),
          255};
}

// A step button's four frames: a light face with a one-pixel rim and a dark arrow in the
// middle; lighter under the mouse, darker pressed, and a faint arrow as the disabled look.
Picture ArrowFaces(int frame_width, int frame_height, Rgb face, bool up) {
  Picture picture(frame_width * kButtonFrames, frame_height);
  for (int frame = 0; frame < kButtonFrames; ++frame) {
    const Rgb fill = frame == kHoverFrame ? Shade(face, 0.5) : frame == kPressedFrame ? Shade(face, -0.15) : face;
    const Rgb ink = frame == kDisabledFrame ? Shade(face, -0.25) : kArrowInk;
    const int left = frame * frame_width;
    for (int y = 0; y < frame_height; ++y) {
      for (int x = 0; x < frame_width; ++x) {
        const bool rim = x == 0 || y == 0 || x == frame_width - 1 || y == frame_height - 1;
        const Rgb shaded = Mix(Shade(fill, 0.2), fill, static_cast<double>(y) / frame_height);
        picture.At(left + x, y) = Opaque(rim ? Shade(face, -0.35) : shaded);
      }
    }
    // A triangle of half the frame's height, centred.
    const int rows = std::max(2, frame_height / 2 - 1);
    const int top = (frame_height - rows) / 2;
    const int centre = frame_width / 2;
    for (int row = 0; row < rows; ++row) {
      const int half = up ? row : rows - 1 - row;
      for (int x = centre - half - 1; x <= centre + half; ++x) picture.At(left + x, top + row) = Opaque(ink);
    }
  }
  return picture;
}

// One face filling the whole picture, lighter at the top: a button wider or lower than the
// picture shows its background beyond it, a smaller one cuts it.
Picture FlatFace(int width, int height, Rgb colour) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const Rgb fill = y == 0 ? Shade(colour, 0.15) : Mix(Shade(colour, 0.12), Shade(colour, -0.12), double(y) / height);
    for (int x = 0; x < width; ++x) picture.At(x, y) = Opaque(fill);
  }
  return picture;
}

// A dark background, lighter towards the top, with a thin light band under the brand's
// corner: white and light grey texts stay readable on every pixel of it.
Picture Background(int width, int height, Rgb colour) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const double share = height > 1 ? double(y) / (height - 1) : 0;
    const Rgb fill = Mix(Shade(colour, 0.08), Shade(colour, -0.35), share);
    for (int x = 0; x < width; ++x) picture.At(x, y) = Opaque(fill);
  }
  const int band = height / 4;
  for (int x = 0; x < width; ++x) picture.At(x, band) = Opaque(Shade(colour, 0.25));
  return picture;
}

// A square face with a white cross.
Picture CloseButton(int side, Rgb colour) {
  Picture picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool rim = x == 0 || y == 0 || x == side - 1 || y == side - 1;
      picture.At(x, y) = Opaque(rim ? Shade(colour, -0.3) : colour);
    }
  }
  const Rgba white = Opaque({255, 255, 255});
  for (int at = 3; at <= side - 4; ++at) {
    picture.At(at, at) = white;
    picture.At(side - 1 - at, at) = white;
    if (at < side - 4) {
      picture.At(at + 1, at) = white;
      picture.At(side - 2 - at, at) = white;
    }
  }
  return picture;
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

int FramesOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::kButtonFaces:
    case PictureKind::kArrowUp:
    case PictureKind::kArrowDown:
      return kButtonFrames;
    default:
      return 1;
  }
}

const std::vector<CommonPicture>& CommonPictures() {
  static const std::vector<CommonPicture> pictures = {
      {"advorder_asks.png", PictureKind::kButtonFaces, kOrderButtonWidth, kOrderButtonHeight, {25, 80, 190}},
      {"Advorder_bids.png", PictureKind::kButtonFaces, kOrderButtonWidth, kOrderButtonHeight, {190, 35, 35}},
      {"QuickOrder_Asks.png", PictureKind::kButtonFaces, kQuickButtonWidth, kQuickButtonHeight, {30, 70, 160}},
      {"QuickOrder_Bids.png", PictureKind::kButtonFaces, kQuickButtonWidth, kQuickButtonHeight, {170, 40, 60}},
      {"arrow_up.png", PictureKind::kArrowUp, kArrowWidth, kArrowHeight, kArrowFace},
      {"arrow_down.png", PictureKind::kArrowDown, kArrowWidth, kArrowHeight, kArrowFace},
      {"login.png", PictureKind::kBackground, kSignOnWidth, kSignOnHeight, {18, 46, 92}},
      {"btn_submit.png", PictureKind::kFlatFace, kSubmitWidth, kSubmitHeight, {160, 30, 40}},
      {"btn_submit_down.png", PictureKind::kFlatFace, kSubmitWidth, kSubmitHeight, {120, 20, 28}},
      {"btn_closewindow.png", PictureKind::kCloseButton, kCloseSide, kCloseSide, {200, 90, 20}},
  };
  return pictures;
}

Picture DrawCommonPicture(const CommonPicture& picture) {
  switch (picture.kind) {
    case PictureKind::kButtonFaces:
      return ButtonFaces(picture.frame_width, picture.frame_height, picture.colour);
    case PictureKind::kArrowUp:
    case PictureKind::kArrowDown:
      return ArrowFaces(picture.frame_width, picture.frame_height, picture.colour,
                        picture.kind == PictureKind::kArrowUp);
    case PictureKind::kFlatFace:
      return FlatFace(picture.frame_width, picture.frame_height, picture.colour);
    case PictureKind::kBackground:
      return Background(picture.frame_width, picture.frame_height, picture.colour);
    case PictureKind::kCloseButton:
      return CloseButton(picture.frame_width, picture.colour);
  }
  return Picture(picture.frame_width, picture.frame_height);
}

}  // namespace common_res
