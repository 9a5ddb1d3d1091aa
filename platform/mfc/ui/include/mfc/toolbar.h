// CMFCToolBar's image collection: the images every toolbar, menu and command button of
// the application shares, each known by the command it stands for. Toolbars themselves
// are not built here; the collection is filled from toolbar resources (RT_TOOLBAR, whose
// bitmap has the same ID unless another is named). UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_H_

#include "mfc/toolbar_images.h"

class CMFCToolBar {
 public:
  CMFCToolBar() = delete;

  // Appends the toolbar's images to the collection and maps each of its commands to its
  // image. The cold, menu and disabled bitmaps are accepted and not kept (the collection
  // draws its own dimmed images). FALSE when the toolbar or its bitmap is missing, or its
  // images are not the size of those collected before.
  static BOOL AddToolBarForImageCollection(UINT uiResID, UINT uiBmpResID = 0, UINT uiColdResID = 0,
                                           UINT uiMenuResID = 0, UINT uiDisabledResID = 0,
                                           UINT uiMenuDisabledResID = 0);
  static CMFCToolBarImages* GetImages();
  // The collection's image of a command, -1 for none.
  static int GetCommandImage(UINT uiCmd);
  // Empties the collection and forgets the commands.
  static void ResetImages();
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_H_
