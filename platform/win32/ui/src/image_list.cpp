/*
 * Stores lists of equally sized pictures and draws them through Qt. Bitmaps are cut into cells and
 * icons scaled to the cell size, and both are turned into a masked and an unmasked picture when
 * they are added. Drawing then picks one of the two, tints it, lays it over a background if needed
 * and blends it onto the DC. Handles resolve through a shared table to shared pointers, so a list
 * in use by one call survives being destroyed by another. The images themselves have no lock here.
 */
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

#include "bitmap_object.h"
#include "dc.h"
#include "gdi_colour.h"
#include "gdi_icon_object.h"
#include "handle_table.h"
#include "win32/image_list.h"
#include "win32/system_metrics.h"

using namespace win32::internal;

namespace {

// Each image is one premultiplied picture: what the mask hides has alpha 0, so drawing is
// a blend whatever the image came with. `opaque` keeps the colours under the mask for
// ILD_IMAGE and for lists without ILC_MASK.
struct ListImage {
  QImage picture;
  QImage opaque;
};

struct ImageListObject {
  int cx = 16;
  int cy = 16;
  UINT flags = 0;
  // CLR_NONE means no background: masked pixels then leave the target as it was.
  COLORREF bk = CLR_NONE;
  std::vector<ListImage> images;
};

HandleTable<std::shared_ptr<ImageListObject>>& Lists() {
  static auto* table = new HandleTable<std::shared_ptr<ImageListObject>>;
  return *table;
}

std::shared_ptr<ImageListObject> FindList(HIMAGELIST himl) {
  return Lists().Find(reinterpret_cast<std::uintptr_t>(himl));
}

// Part of a bitmap, top-down 32 bits, black outside the bitmap.
QImage Cut(BitmapObject& bitmap, int left, int width, int height) {
  QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
  // Cells that reach past the bitmap keep this opaque black there.
  out.fill(0xFF000000u);
  const PixelView view = ViewOf(&bitmap);
  for (int y = 0; y < height && y < bitmap.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width && left + x < bitmap.width(); ++x) row[x] = view.get(left + x, y);
  }
  return out;
}

// Builds the list image; `hidden(x, y)` tells which pixels the mask hides.
template <class Hidden>
ListImage MakeImage(const ImageListObject& list, QImage colour, Hidden hidden) {
  ListImage image;
  // The fourth byte counts as alpha only in a 32-bit list and when the picture really uses it.
  // Otherwise it is forced to 255, since a bitmap with zeros there would come out invisible.
  const bool alpha = (list.flags & 0xFE) == ILC_COLOR32 && HasMeaningfulAlpha(colour);
  image.opaque = QImage(colour.size(), QImage::Format_ARGB32_Premultiplied);
  image.picture = QImage(colour.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < colour.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    auto* opaque = reinterpret_cast<QRgb*>(image.opaque.scanLine(y));
    auto* picture = reinterpret_cast<QRgb*>(image.picture.scanLine(y));
    for (int x = 0; x < colour.width(); ++x) {
      opaque[x] = alpha ? in[x] : (in[x] | 0xFF000000u);
      // A picture with its own alpha ignores the mask.
      if (alpha)
        picture[x] = in[x];
      else
        picture[x] = ((list.flags & ILC_MASK) && hidden(x, y)) ? 0u : opaque[x];
    }
  }
  return image;
}

int AddImages(ImageListObject& list, BitmapObject& bitmap, BitmapObject* mask, bool by_colour, QRgb key) {
  // Whole cells only: a bitmap 40 wide in a list of 16 gives 2 images and drops the last 8
  // columns. One narrower than a cell still gives 1 image, padded with black.
  const int count = std::max(1, bitmap.width() / std::max(1, list.cx));
  const int first = static_cast<int>(list.images.size());
  const PixelView mask_view = mask ? ViewOf(mask) : PixelView();
  for (int i = 0; i < count; ++i) {
    QImage colour = Cut(bitmap, i * list.cx, list.cx, list.cy);
    const int left = i * list.cx;
    // Coordinates are local to the cell, while the mask spans the whole strip: for the third cell
    // of width 16, x = 3 reads mask column 35. Pixels outside the mask, or without one, are
    // visible; a mask pixel that is not black hides.
    auto hidden = [&](int x, int y) {
      if (by_colour) return SameRgb(colour.pixel(x, y), key);
      if (!mask_view.valid() || left + x >= mask->width() || y >= mask->height()) return false;
      return (mask_view.get(left + x, y) & 0x00FFFFFFu) != 0;
    };
    ListImage image = MakeImage(list, colour, hidden);
    // AddMasked blackens what the mask hides, as Windows does.
    if (by_colour && (list.flags & ILC_MASK))
      for (int y = 0; y < image.opaque.height(); ++y)
        for (int x = 0; x < image.opaque.width(); ++x)
          if (qAlpha(image.picture.pixel(x, y)) == 0 && hidden(x, y)) image.opaque.setPixel(x, y, 0xFF000000u);
    list.images.push_back(std::move(image));
  }
  return first;
}

// The pixel is premultiplied, so the tint is scaled by its alpha before mixing. For alpha 128,
// channel 100, tint 255 and 50 percent, the tint becomes 128 and the result 114. Alpha is kept and
// clear pixels are skipped, so the tint follows the shape of the image.
QRgb Blend(QRgb p, QRgb colour, int percent) {
  if (qAlpha(p) == 0) return p;
  const int a = qAlpha(p);
  auto mix = [&](int c, int k) { return (c * (100 - percent) + (k * a / 255) * percent) / 100; };
  return qRgba(mix(qRed(p), qRed(colour)), mix(qGreen(p), qGreen(colour)), mix(qBlue(p), qBlue(colour)), a);
}

}  // namespace

// The two unnamed arguments, the initial and growth counts, are ignored because the vector grows
// by itself.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto list = std::make_shared<ImageListObject>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  const auto value = NewHandleValue();
  Lists().Add(value, list);
  return reinterpret_cast<HIMAGELIST>(value);
}

// Drops the table's reference; the list is freed once no running call holds it.
BOOL ImageList_Destroy(HIMAGELIST himl) { return Lists().Take(reinterpret_cast<std::uintptr_t>(himl)) ? TRUE : FALSE; }

int ImageList_GetImageCount(HIMAGELIST himl) {
  auto list = FindList(himl);
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount) {
  auto list = FindList(himl);
  if (!list) return FALSE;
  ListImage blank;
  blank.picture = QImage(list->cx, list->cy, QImage::Format_ARGB32_Premultiplied);
  blank.picture.fill(0xFF000000u);
  blank.opaque = blank.picture;
  // Shrinking drops images from the end, growing appends opaque black ones meant to be replaced.
  list->images.resize(uNewCount, blank);
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
  auto list = FindList(himl);
  if (!list || cx == nullptr || cy == nullptr) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
  auto list = FindList(himl);
  if (!list || cx <= 0 || cy <= 0) return FALSE;
  list->cx = cx;
  list->cy = cy;
  // The stored pictures have the old size, so they are dropped even if the new size is equal.
  // Callers must add their images again.
  list->images.clear();
  return TRUE;
}

// The colour is applied at draw time, so stored images are not touched. CLR_NONE is returned for
// an unknown list as well as for one without a colour.
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
  auto list = FindList(himl);
  if (!list) return CLR_NONE;
  const COLORREF previous = list->bk;
  list->bk = clrBk;
  return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl) {
  auto list = FindList(himl);
  return list ? list->bk : CLR_NONE;
}

int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
  auto list = FindList(himl);
  auto bitmap = FindObjectAs<BitmapObject>(hbmImage);
  if (!list || !bitmap) return -1;
  std::shared_ptr<BitmapObject> mask;
  // A mask handle that does not resolve fails the call instead of being treated as no mask.
  if (hbmMask != nullptr && !(mask = FindObjectAs<BitmapObject>(hbmMask))) return -1;
  return AddImages(*list, *bitmap, mask.get(), false, 0);
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
  auto list = FindList(himl);
  auto bitmap = FindObjectAs<BitmapObject>(hbmImage);
  if (!list || !bitmap) return -1;
  return AddImages(*list, *bitmap, nullptr, true, ToQRgb(crMask));
}

BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP hbmImage, HBITMAP hbmMask) {
  auto list = FindList(himl);
  if (!list || i < 0 || i >= static_cast<int>(list->images.size())) return FALSE;
  // Adds the bitmap at the end, copies its first cell over image i, then cuts the list back. With
  // 5 images and a bitmap of 3 cells, added is 5, image 5 replaces i and the size returns to 5.
  const int added = ImageList_Add(himl, hbmImage, hbmMask);
  if (added < 0) return FALSE;
  list->images[static_cast<size_t>(i)] = list->images[static_cast<size_t>(added)];
  list->images.resize(static_cast<size_t>(added));
  return TRUE;
}

int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
  auto list = FindList(himl);
  auto icon = FindIcon(hicon);
  // Index -1 is let through and means append.
  if (!list || !icon || i < -1 || i >= static_cast<int>(list->images.size())) return -1;
  QImage picture = icon->picture;
  if (picture.width() != list->cx || picture.height() != list->cy)
    picture = picture.scaled(list->cx, list->cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  ListImage image;
  image.picture = picture;
  image.opaque = picture;
  if (!((list->flags & 0xFE) == ILC_COLOR32)) {
    // Without 32-bit colour the icon keeps only its mask: covered pixels become opaque.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        // Partial alpha is cut at the middle: 128 becomes opaque, 127 becomes hidden, or in a list
        // without a mask stays visible as an opaque pixel.
        const bool covered = qAlpha(p) > 127;
        image.picture.setPixel(x, y, covered || !(list->flags & ILC_MASK) ? (p | 0xFF000000u) : 0u);
        image.opaque.setPixel(x, y, covered ? (p | 0xFF000000u) : 0xFF000000u);
      }
  }
  if (i == -1) {
    list->images.push_back(image);
    return static_cast<int>(list->images.size()) - 1;
  }
  list->images[static_cast<size_t>(i)] = image;
  return i;
}

BOOL ImageList_Remove(HIMAGELIST himl, int i) {
  auto list = FindList(himl);
  if (!list) return FALSE;
  if (i == -1) {
    list->images.clear();
    return TRUE;
  }
  if (i < 0 || i >= static_cast<int>(list->images.size())) return FALSE;
  // Later images move down by one, so indexes that callers hold beyond i change.
  list->images.erase(list->images.begin() + i);
  return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT) {
  auto list = FindList(himl);
  if (!list || i < 0 || i >= static_cast<int>(list->images.size())) return nullptr;
  auto icon = std::make_shared<IconObject>();
  // Hands out the masked picture; QImage shares its data until one side writes, so list and icon
  // stay independent.
  icon->picture = list->images[static_cast<size_t>(i)].picture;
  return AddIcon(icon);
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
  // Zero extents select the full cell size, and CLR_DEFAULT defers to the list's background and
  // the highlight colour.
  return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, fStyle);
}

BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk, COLORREF rgbFg,
                      UINT fStyle) {
  auto list = FindList(himl);
  DeviceContext* dc = FindDC(hdcDst);
  if (!list || dc == nullptr || i < 0 || i >= static_cast<int>(list->images.size())) return FALSE;
  if (dc->recording()) dc->Record(Printf("ImageList_Draw(%d,%d,%d,%u)", i, x, y, fStyle));
  const ListImage& image = list->images[static_cast<size_t>(i)];
  // The extents can crop but not stretch: with a cell 16 wide, 10 gives 10, while 40 and 0 both
  // give 16.
  const int width = dx > 0 ? std::min(dx, list->cx) : list->cx;
  const int height = dy > 0 ? std::min(dy, list->cy) : list->cy;
  QImage picture;
  // Rebuilds a mask from alpha, white where hidden and black elsewhere, the same sense AddImages
  // reads. Partly clear pixels count as visible.
  if (fStyle & ILD_MASK) {
    picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int v = 0; v < height; ++v)
      for (int u = 0; u < width; ++u)
        picture.setPixel(u, v, qAlpha(image.picture.pixel(u, v)) == 0 ? 0xFFFFFFFFu : 0xFF000000u);
  } else {
    const bool masked = (list->flags & ILC_MASK) && !(fStyle & ILD_IMAGE);
    picture = (masked ? image.picture : image.opaque).copy(0, 0, width, height);
    const COLORREF bk = rgbBk == CLR_DEFAULT ? list->bk : rgbBk;
    const int blend = (fStyle & ILD_BLEND50) ? 50 : (fStyle & ILD_BLEND25) ? 25 : 0;
    if (blend > 0) {
      // The tint goes in before the background, so only the image itself is coloured.
      const QRgb with = ToQRgb(rgbFg == CLR_DEFAULT || rgbFg == CLR_NONE ? GetSysColor(COLOR_HIGHLIGHT) : rgbFg);
      for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u) picture.setPixel(u, v, Blend(picture.pixel(u, v), with, blend));
    }
    // ILD_NORMAL over a list background colour: the background shows where the mask hides.
    if (masked && !(fStyle & ILD_TRANSPARENT) && bk != CLR_NONE) {
      QImage under(width, height, QImage::Format_ARGB32_Premultiplied);
      under.fill(ToQRgb(bk));
      QPainter painter(&under);
      painter.drawImage(0, 0, picture);
      painter.end();
      // The picture is now flattened onto the background colour, so the final blend covers the
      // whole cell if that colour is opaque.
      picture = under;
    }
  }
  DrawPremultiplied(*dc, picture, dc->ToDevice(x, y));
  return TRUE;
}
