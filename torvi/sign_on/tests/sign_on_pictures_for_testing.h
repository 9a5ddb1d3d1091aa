// The sign-on pictures for a test: small generated PNGs ("login.png" in two colours, the
// button faces and the close button) in a private folder that the skin and the sign-on
// dialog read while this lives.

#ifndef TORVI_SIGN_ON_TESTS_SIGN_ON_PICTURES_FOR_TESTING_H_
#define TORVI_SIGN_ON_TESTS_SIGN_ON_PICTURES_FOR_TESTING_H_

#include <string>

#include "testsupport/temp_folder_for_testing.h"
#include "win32/types.h"

namespace sign_on_test {

inline constexpr COLORREF kLoginTop = RGB(20, 40, 90);
inline constexpr COLORREF kLoginBottom = RGB(30, 90, 60);
inline constexpr COLORREF kFaceUp = RGB(200, 60, 60);
inline constexpr COLORREF kFaceDown = RGB(110, 20, 120);
inline constexpr COLORREF kCloseFace = RGB(230, 120, 0);
inline constexpr int kFaceWidth = 80;
inline constexpr int kFaceHeight = 24;
inline constexpr int kCloseSize = 14;

class SignOnPicturesForTesting {
 public:
  SignOnPicturesForTesting();
  SignOnPicturesForTesting(const SignOnPicturesForTesting&) = delete;
  SignOnPicturesForTesting& operator=(const SignOnPicturesForTesting&) = delete;
  ~SignOnPicturesForTesting();

  void Remove(const std::string& name) const;
  // Writes the picture of that name afresh: two bands when `second` differs from `first`,
  // the top half and the bottom half.
  void Write(const std::string& name, int width, int height, COLORREF first, COLORREF second) const;

 private:
  testsupport::TempFolderForTesting folder_;
};

}  // namespace sign_on_test

#endif  // TORVI_SIGN_ON_TESTS_SIGN_ON_PICTURES_FOR_TESTING_H_
