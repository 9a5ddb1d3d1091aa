/*
 * Draws the PNGs the sign-on tests use and points the skin at the folder that holds them. The
 * constructor fills the private folder first and sets the resource path last, so the path names a
 * complete set. Write and Remove then change single files under that path while a test runs. The
 * path is one setting for the whole process, so the newest instance decides which folder is read.
 */
#include "sign_on_pictures_for_testing.h"

#include <filesystem>

#include "skin/skin.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/code_page.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/gdi_testing.h"
#include "win32/window_paint.h"

namespace sign_on_test {
namespace {

void WritePicture(const std::string& path, int width, int height, COLORREF first, COLORREF second) {
  // A colour bitmap: one made for a fresh memory DC would be monochrome.
  const HDC display = ::GetDC(nullptr);
  const HDC screen = ::CreateCompatibleDC(display);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(display, width, height);
  ::ReleaseDC(nullptr, display);
  const HGDIOBJ previous = ::SelectObject(screen, bitmap);
  const HBRUSH top = ::CreateSolidBrush(first);
  const HBRUSH bottom = ::CreateSolidBrush(second);
  // FillRect leaves out the right and bottom edges, so the bands meet without overlap: a height of
  // 600 gives rows 0 to 299 and 300 to 599.
  const RECT upper{0, 0, width, height / 2};
  const RECT lower{0, height / 2, width, height};
  ::FillRect(screen, &upper, top);
  ::FillRect(screen, &lower, bottom);
  ::SelectObject(screen, previous);
  // The bitmap is out of the DC by now, so it can be saved and then deleted.
  win32::SaveBitmapToPngForTesting(bitmap, path);
  ::DeleteObject(top);
  ::DeleteObject(bottom);
  ::DeleteObject(bitmap);
  ::DeleteDC(screen);
}

}  // namespace

SignOnPicturesForTesting::SignOnPicturesForTesting() {
  WritePicture(folder_.Native("login.png"), 800, 600, kLoginTop, kLoginBottom);
  WritePicture(folder_.Native("btn_submit.png"), kFaceWidth, kFaceHeight, kFaceUp, kFaceUp);
  WritePicture(folder_.Native("btn_submit_down.png"), kFaceWidth, kFaceHeight, kFaceDown, kFaceDown);
  WritePicture(folder_.Native("btn_closewindow.png"), kCloseSize, kCloseSize, kCloseFace, kCloseFace);
  sign_on::SetCommonResPathForTesting(win32::Utf8ToUtf16(folder_.path() + "/"));
}

// Sets a fixed path, not the one before: when a second instance ends, the first one's folder is
// not put back.
SignOnPicturesForTesting::~SignOnPicturesForTesting() { sign_on::SetCommonResPathForTesting(u""); }

void SignOnPicturesForTesting::Write(const std::string& name, int width, int height, COLORREF first,
                                     COLORREF second) const {
  WritePicture(folder_.Native(name), width, height, first, second);
}

void SignOnPicturesForTesting::Remove(const std::string& name) const {
  // With an error code the call doesn't throw, so removing a file that isn't there is no failure.
  std::error_code ignored;
  std::filesystem::remove(folder_.Native(name), ignored);
}

}  // namespace sign_on_test
