// The updater's icons, drawn at compile time as 24-bit bitmap files on the dialog's face
// colour: the program (1008), downloading (1010), installing (1011), complete (1009), and
// the close button's small cross (1006).

#ifndef TORVI_UPDATER_SRC_UPDATER_ICONS_H_
#define TORVI_UPDATER_SRC_UPDATER_ICONS_H_

#include <array>
#include <cstddef>

namespace updater::icons {

inline constexpr int kLargeSide = 48;
inline constexpr int kSmallSide = 16;

constexpr std::size_t BitmapFileSize(int side) { return 54 + static_cast<std::size_t>(side) * side * 3; }

extern const std::array<unsigned char, BitmapFileSize(kLargeSide)> kProgram;
extern const std::array<unsigned char, BitmapFileSize(kLargeSide)> kDownloading;
extern const std::array<unsigned char, BitmapFileSize(kLargeSide)> kInstalling;
extern const std::array<unsigned char, BitmapFileSize(kLargeSide)> kComplete;
extern const std::array<unsigned char, BitmapFileSize(kSmallSide)> kClose;

}  // namespace updater::icons

#endif  // TORVI_UPDATER_SRC_UPDATER_ICONS_H_
