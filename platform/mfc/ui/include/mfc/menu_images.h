// CMenuImages: the framework's small glyphs (arrows, check, close, pin, minimise and
// maximise, "more" chevrons) that menus, tabs, panes and buttons draw, in one of six
// colours. Pictures of our own, drawn through GDI: 9 x 9 pixels (Size()), or stretched to
// the size given. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MENU_IMAGES_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MENU_IMAGES_H_

#include "mfc/dc.h"
#include "mfc/geometry.h"

class CMenuImages {
 public:
  enum IMAGES_IDS {
    IdArrowDown,
    IdArrowRight,
    IdCheck,
    IdMinimize,
    IdRestore,
    IdClose,
    IdMaximize,
    IdArrowUp,
    IdArrowShowAll,
    IdArrowLeft,
    IdCloseSmall,
    IdMoreButtons,
    IdRadio,
    IdArrowDownLarge,
    IdArrowRightLarge,
    IdPinHorz,
    IdPinVert,
    IdArrowLeftLarge,
    IdArrowFirst,
    IdArrowLast,
    IdArrowRightTab3d,
    IdArrowLeftTab3d,
    IdArrowRightDsbldTab3d,
    IdArrowLeftDsbldTab3d,
    IdArrowUpLarge,
    IdArrowPageLeft,
    IdArrowPageRight,
    IdArrowBack,
    IdArrowForward,
    IdCustomizeArrowDown,
    IdCustomizeArrowLeft,
    IdCustomizeMoreButtonsHorz,
    IdCustomizeMoreButtonsVert,
    IdCustomizeArrowDownBold,
    IdCloseBold,
    IdLaunchArrow,
  };
  enum IMAGE_STATE { ImageBlack, ImageGray, ImageLtGray, ImageWhite, ImageDkGray, ImageBlack2 };

  CMenuImages() = delete;

  // The glyph with its top-left corner at ptImage, at its own size (sizeImage 0 x 0) or
  // stretched to sizeImage.
  static void Draw(CDC* pDC, IMAGES_IDS id, const CPoint& ptImage, IMAGE_STATE state = ImageBlack,
                   const CSize& sizeImage = CSize(0, 0));
  // The glyph centred in rectImage.
  static void Draw(CDC* pDC, IMAGES_IDS id, const CRect& rectImage, IMAGE_STATE state = ImageBlack,
                   const CSize& sizeImage = CSize(0, 0));
  static CSize Size() { return CSize(9, 9); }
  // The colour of a state (ImageBlack black, ImageGray the grey text colour, ImageLtGray
  // the light shadow, ImageWhite white, ImageDkGray the dark shadow, ImageBlack2 black);
  // (COLORREF)-1 gives the state its colour back.
  static void SetColor(IMAGE_STATE state, COLORREF color);
  static COLORREF GetColor(IMAGE_STATE state);
  static void CleanUp();
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MENU_IMAGES_H_
