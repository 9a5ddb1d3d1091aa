// The popup of a filter column and the dialog it hosts, as the filter header traits build
// them on the first click on the column's button: the popup (CHDFPopupFrame) owned by the
// header, the dialog made from its template as the popup's child, the popup sized to the
// dialog's client size and the dialog shown at (1, 1) inside it without activation. The
// object owns the dialog; the popups it built go with it (the trait dies with its header),
// a reset one hidden until then. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FILTER_POPUP_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FILTER_POPUP_H_

#include <memory>
#include <vector>

#include "mfc/geometry.h"
#include "win32/types.h"

class CDialog;
class CGridHeaderCtrl;
class CHDFPopupFrame;

class CGridFilterPopup {
 public:
  CGridFilterPopup() = default;
  CGridFilterPopup(const CGridFilterPopup&) = delete;
  CGridFilterPopup& operator=(const CGridFilterPopup&) = delete;
  ~CGridFilterPopup();

  // Whether a popup or a dialog was built (and not reset since).
  bool IsBuilt() const { return m_hPopup != nullptr || m_pDialog != nullptr; }
  // Builds both, taking `dialog`, unless something is built already (then `dialog` is
  // deleted). False when a window could not be made.
  bool Build(CGridHeaderCtrl& header, CDialog* dialog, UINT nTemplateId);
  // Both windows exist.
  bool WindowsExist() const;
  // The popup while its window lives; null otherwise.
  CHDFPopupFrame* Popup() const;
  CDialog* Dialog() const { return m_pDialog.get(); }
  // Moves the popup's top-left corner to `point` (screen) without resizing; the popup.
  CHDFPopupFrame* MoveTo(CPoint point);
  // Sends the popup WM_CLOSE (which it ignores), hides and forgets it and deletes the
  // dialog.
  void Reset();

 private:
  CHDFPopupFrame* m_pPopup = nullptr;
  HWND m_hPopup = nullptr;
  std::unique_ptr<CDialog> m_pDialog;
  // Popups forgotten by Reset.
  std::vector<HWND> m_RetiredPopups;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_FILTER_POPUP_H_
