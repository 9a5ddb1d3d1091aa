// The create password dialog's channel grid and its header. The header lays out twice the
// height of a plain one and paints every heading itself: grey cells, each widened by a
// pixel at its left and bottom edges so that the cells meet, with white 10-point "Arial"
// titles; the channel heading centred on one line, the print list and password e-mail
// headings from the top, tabs expanded; the check-box and hidden label columns untitled.
// The titles are read from the account library's strings at each paint, so that they follow
// a language switch. The grid subclasses its list's header with it. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_GRID_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_GRID_H_

#include <memory>

#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CFont;

class CHeaderCtrlCreatePasswordEx : public CGridHeaderCtrl {
  DECLARE_DYNAMIC(CHeaderCtrlCreatePasswordEx)

 public:
  static constexpr COLORREF kBackground = RGB(128, 128, 128);
  static constexpr COLORREF kText = RGB(255, 255, 255);
  // The titles of columns 2, 3 and 4.
  static constexpr UINT kChannelHeading = 11632;
  static constexpr UINT kPrintListHeading = 11633;
  static constexpr UINT kEmailHeading = 11634;

  CHeaderCtrlCreatePasswordEx();
  ~CHeaderCtrlCreatePasswordEx() override;

  // The height the last layout gave; 0 before one.
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  // Made at the first paint; null before.
  const CFont* GetPaintFont() const { return m_pFont.get(); }

 protected:
  void OnPaint();
  LRESULT OnHeaderLayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CFont> m_pFont;
  int m_nHeaderHeight = 0;
};

class CGridListCtrlCreatePasswordEx : public CGridListCtrlEx {
 public:
  CGridListCtrlCreatePasswordEx();
  ~CGridListCtrlCreatePasswordEx() override;

  CGridHeaderCtrl* GetGridHeaderCtrl() override { return &m_HeaderCtrl; }
  CHeaderCtrlCreatePasswordEx& GetPasswordHeader() { return m_HeaderCtrl; }

 private:
  CHeaderCtrlCreatePasswordEx m_HeaderCtrl;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_GRID_H_
