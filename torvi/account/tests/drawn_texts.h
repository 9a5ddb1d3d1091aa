// What the paint tests share: the texts a traced paint drew with DrawText, each with its
// rectangle and the width it takes in the font it was drawn with, measured apart from the
// code that drew it, so that a test tells a cut text from a whole one.

#ifndef TORVI_ACCOUNT_TESTS_DRAWN_TEXTS_H_
#define TORVI_ACCOUNT_TESTS_DRAWN_TEXTS_H_

#include <string>
#include <vector>

#include "win32/recording_dc.h"

namespace account_testing {

struct DrawnText {
  std::u16string text;
  RECT rect{};
  int width = 0;
};

std::vector<DrawnText> DrawnTexts(const std::vector<win32::GdiCallForTesting>& calls);

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_DRAWN_TEXTS_H_
