// CCreditReasonsEdit: the read-only multi-line box of an order's details that shows the
// credit reason of the selected credit record. While it is empty it shows a grey hint on a
// light grey face; the user can neither place the caret in it nor type, the owner sets its
// text. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREDIT_REASONS_EDIT_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREDIT_REASONS_EDIT_H_

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"

class CCreditReasonsEdit : public CEdit {
  DECLARE_DYNAMIC(CCreditReasonsEdit)

 public:
  static constexpr UINT kHintText = 1443;
  static constexpr COLORREF kHintFace = RGB(225, 225, 225);

 protected:
  void PreSubclassWindow() override;
  void OnPaint();
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  CFont m_font;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREDIT_REASONS_EDIT_H_
