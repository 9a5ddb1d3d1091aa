// The sign-on pictures, decoded once and kept: a paint draws every skinned control over the
// dialog's picture, and decoding it for each would cost the paint most of its time.
//
// A kept picture is used only while its file holds the bytes it was decoded from, so another
// folder (another broker's pictures) or a new file put in its place is read afresh at the
// next draw, and a file gone draws nothing. The pictures are GDI+ objects: they are kept
// until ForgetSignOnPictures, which the sign-on dialog calls before it shuts GDI+ down. On the
// UI thread only, as the skin is.
//
// A picture that is missing or is no picture is written to the log once (until
// ForgetSignOnPictures), and its part is drawn plain: the background and the button faces in
// the dark colours below, on which the white texts stay readable.

#ifndef TORVI_SIGN_ON_SRC_SKIN_SKIN_PICTURES_H_
#define TORVI_SIGN_ON_SRC_SKIN_SKIN_PICTURES_H_

#include "win32/gdiplus.h"
#include "win32/types.h"

namespace sign_on {

// What stands for "login.png" and for a button face when the picture is missing.
inline constexpr COLORREF kPlainBackground = RGB(24, 48, 88);
inline constexpr COLORREF kPlainFace = RGB(150, 30, 40);
inline constexpr COLORREF kPlainPressedFace = RGB(100, 18, 26);

// The picture of that name in the sign-on picture folder (SignOnPicturePath); null when the
// file is missing or is no picture. Owned by the cache; valid until the next call for the
// same name.
Gdiplus::Bitmap* SignOnPicture(const char16_t* file_name);

// The same picture laid over white as a bitmap, for the blits that take no alpha; null as
// above. Owned by the cache like the picture.
HBITMAP SignOnPictureOverWhite(const char16_t* file_name);

// Drops every kept picture.
void ForgetSignOnPictures();

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_SKIN_SKIN_PICTURES_H_
