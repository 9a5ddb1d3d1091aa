// COrderDetailsList: the lists of the order details dialog. A grid list with a flat
// two-colour header, an 8.5-point list font, columns that cannot be dragged, and a grey
// prompt painted across an empty list while its prompt is on. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAILS_LIST_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAILS_LIST_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class COrderDetailsList : public CGridListCtrlEx {
  DECLARE_DYNAMIC(COrderDetailsList)

 public:
  COrderDetailsList();
  ~COrderDetailsList() override;

  // Cell margin 1.2 and an 8.5-point font of `face`, scaled for the cells.
  void SetDetailFont(LPCWSTR face);
  void SetHeaderColors(COLORREF background, COLORREF text);
  void SetPrompt(const CString& text) {
    m_strPrompt = text;
    m_nPrompt = 1;
  }
  int HasPrompt() const { return m_nPrompt; }
  const CString& GetPrompt() const { return m_strPrompt; }

 protected:
  void PreSubclassWindow() override;
  BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  CColorHeaderCtrl m_ColorHeader;
  CFont m_DetailFont;
  int m_nPrompt = 0;
  CString m_strPrompt;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAILS_LIST_H_
