// CMultiHeadCtrl: the three-row header of the option chain's grid. The top row shows group
// captions over runs of columns (calls, strike, puts), the middle row the column headings
// from its own list of texts, and the bottom row, the underlying strip, the underlying's
// quote under the call columns and its symbol under the strike column, with the caption and
// the equilibrium price (EAS) to the right. The strip's bid and ask cells open the price
// pick-list as the grid's price cells do (its pick reaches the grid's parent as 3624 with
// row 0xFFFF); a double click on the strip posts 41025 with the item to the grid's parent
// while the underlying has a bid. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MULTI_HEAD_CTRL_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MULTI_HEAD_CTRL_H_

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/mfc_header_ctrl.h"

class CListPopup;
class COptionPriceDocument;
class UnderlyingOptionPrice;

namespace multi_head {
// What the strip posts to the grid's parent on a double click (wParam the item).
inline constexpr UINT kUnderlyingOrder = WM_APP + 0x2041;
inline constexpr COLORREF kStripGrey = RGB(139, 139, 139);
inline constexpr COLORREF kRightPart = RGB(178, 178, 178);
inline constexpr COLORREF kBottomLine = RGB(182, 182, 182);
inline constexpr COLORREF kDivider = RGB(205, 205, 205);
inline constexpr COLORREF kSymbolCell = RGB(255, 234, 111);
inline constexpr COLORREF kEmptySymbolCell = RGB(225, 231, 232);
}  // namespace multi_head

class CMultiHeadCtrl : public CMFCHeaderCtrl {
  DECLARE_DYNAMIC(CMultiHeadCtrl)

 public:
  struct Group {
    int first = -1;
    int last = -1;
    CString caption;
  };

  CMultiHeadCtrl();
  ~CMultiHeadCtrl() override;

  // 1, or 0 when the id exists (its caption is then kept).
  int AddGroup(int id, const CString& caption);
  // 0 for an unknown id; the group's first column is set once, its last each time.
  int AddGroupColumn(int id, int column);
  int SetGroupText(int id, const CString& caption);
  int GetGroupCount() const { return static_cast<int>(m_mapGroups.size()); }
  const Group* GetGroup(int id) const;
  // The width a group's caption needs whole: its text in the caption font and 5 pixels on
  // each side; 0 for an unknown group or before the window exists.
  int GroupCaptionWidth(int id);
  int SetGroupFlag(int flag);
  int GetGroupFlag() const { return m_nGroupFlag; }
  CFont* GetHeaderFont() { return m_StripFont.GetSafeHandle() ? &m_StripFont : nullptr; }
  void SetCaption(const CString& text);
  const CString& GetCaption() const { return m_strCaption; }
  void SetEasText(const CString& text);
  const CString& GetEasText() const { return m_strEasText; }
  void SetDocument(COptionPriceDocument* document) { m_pDocument = document; }
  void ClearState();
  void ResetGroupState() { ClearState(); }
  void SetStockMode(bool on) { m_bStockMode = on; }

  // The quote the strip shows; empty clears the strip.
  boost::shared_ptr<UnderlyingOptionPrice> m_pUnderlying;
  // The heading of each item by index; item 0 is the grid's hidden label column.
  std::vector<CString> m_vecItemTexts;

  int GetHeight() const { return m_nHeight; }
  int GetPushedItem() const { return m_nPushedItem; }
  CListPopup* GetPickList() const { return m_pPickList.get(); }
  // The last price a stock underlying shows until its refresh icon is pressed.
  const CString& GetLastSnapshot() const { return m_strLastSnapshot; }

 protected:
  void OnPaint();
  LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void EnsureFonts(CDC* dc);
  void DrawGroups(CDC* dc, const CRect& band);
  void DrawHeadings(CDC* dc, const CRect& band);
  void DrawStrip(CDC* dc, const CRect& band);
  void DrawStripCell(CDC* dc, int item, CRect rect);
  // The strip part of an item's rectangle.
  CRect StripRect(int item) const;
  int HitItem(CPoint point) const;
  bool IsStockUnderlying() const;
  void OpenPickList(int item);

  COptionPriceDocument* m_pDocument = nullptr;
  std::map<int, Group> m_mapGroups;
  CString m_strCaption;
  CString m_strEasText;
  CFont m_CaptionFont;
  CFont m_StripFont;
  int m_nHeight = 0;
  int m_nPushedItem = -1;
  std::unique_ptr<CListPopup> m_pPickList;
  int m_nGroupFlag = 0;
  std::atomic<bool> m_bRefreshLast{true};
  bool m_bStockMode = true;
  CString m_strLastSnapshot;
  std::atomic<bool> m_bIconPressed{false};
  HICON m_hRefreshIcon = nullptr;
  HICON m_hRefreshPressedIcon = nullptr;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MULTI_HEAD_CTRL_H_
