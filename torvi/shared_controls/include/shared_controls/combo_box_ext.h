// CComboBoxExt: the symbol box of the ladder order pane, a combo box that adds to the
// standard one:
//   - a record per item (CItemData: item data, an information text, a tooltip switch),
//     kept while the item is out of the list (DeleteItem) and put back with AddItem;
//     records are made by ordinary CB_ADDSTRING only (InsertStringWithInfo makes none);
//   - alert colours for the edit part's text and background;
//   - a drop-down that widens itself to its longest item, and FitDropDownToItems, which
//     fits the drop list's height to its items (at most half the screen);
//   - a subclassed drop list (CComboBoxExtList) whose items show a tooltip when they do
//     not fit (or, in information mode, their information), and which selects an item
//     only when the edit text equals it;
//   - modes 1 and 2: every change of the edit text searches the cached symbols whose code
//     contains it (any letter case), shortest and nearest first, lists at most
//     SetMaxSymbolListCount of them and drops the list; mode 2 also completes the text with
//     the first hit, its added tail selected (Delete and Backspace are not completed). A
//     text without hits leaves the list as it was but closes it, and completes nothing. A
//     list the search closes is not closed by the person: the host hears neither its
//     CBN_SELENDCANCEL nor its CBN_CLOSEUP, so that it does not take the typing as done.
// The combo must be subclassed (not created by itself) for the drop list's tooltips and
// fitting. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_COMBO_BOX_EXT_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_COMBO_BOX_EXT_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_api/symbol_cache.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "win32/commctrl.h"

class CComboBoxExt;

// Posted to the combo after its list closed on typed text; lParam the close-up text.
inline constexpr UINT WM_COMBO_POST_CLOSEUP = WM_USER + 0x64;

class CComboBoxExtList : public CListBox {
 public:
  CComboBoxExtList() = default;
  ~CComboBoxExtList() override;

  int m_nTooltips = 1;
  // The tooltip shows the item's information instead of its text.
  int m_nInfoMode = 0;
  // In information mode the tooltip starts at the item's left edge.
  int m_nTooltipAtLeft = 0;

  void SetOwnerCombo(CComboBoxExt* owner) { m_pOwner = owner; }
  bool IsTooltipShown() const { return m_bTipShown != 0; }
  HWND GetTooltipWindow() const { return m_hTooltip; }

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnMouseMoved(CPoint point);
  void HideTip();

  CComboBoxExt* m_pOwner = nullptr;
  int m_nHovered = -1;
  int m_bTipShown = 0;
  HWND m_hTooltip = nullptr;
  TOOLINFOW m_toolInfo{};
  CString m_strTip;
};

class CComboBoxExt : public CComboBox {
  DECLARE_DYNAMIC(CComboBoxExt)

 public:
  class CItemData : public CObject {
   public:
    DWORD_PTR m_dwItemData = static_cast<DWORD_PTR>(-1);
    CString m_strText;
    CString m_strInfo;
    int m_nInList = 1;
    int m_nShowTooltip = 1;
  };

  CComboBoxExt();
  ~CComboBoxExt() override;

  int AddStringWithInfo(LPCWSTR lpszString, LPCWSTR lpszInfo, int showTooltip = 1);
  int InsertStringWithInfo(int nIndex, LPCWSTR lpszString, LPCWSTR lpszInfo, int showTooltip = 1);
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  void GetLBInfo(int nIndex, CString& info) const;
  void SetLBInfo(int nIndex, LPCWSTR lpszInfo, int showTooltip = 1);
  int GetLBShowItemTooltipState(int nIndex) const;
  void SetLBShowItemTooltip(int nIndex, int show);
  int FindInfo(int nStartAfter, LPCWSTR lpszInfo) const;
  int FindInfoExact(int nStartAfter, LPCWSTR lpszInfo) const;
  int SelectInfo(int nStartAfter, LPCWSTR lpszInfo);
  void ClearList();
  void AdjustDroppedWidth(int adjust) { m_nAdjustWidth = adjust; }
  int IsAdjustedDroppedWidth() const { return m_nAdjustWidth; }
  void AlertBkg(int alert, int redraw = TRUE);
  void AlertText(int alert, int redraw = TRUE);
  int IsAlertBkg() const { return m_nAlertBkg; }
  int IsAlertText() const { return m_nAlertText; }
  void SetAlertColorBkg(COLORREF colour);
  void SetAlertColorText(COLORREF colour) { m_clrAlertText = colour; }
  COLORREF GetAlertColorBkg() const { return m_clrAlertBkg; }
  COLORREF GetAlertColorText() const { return m_clrAlertText; }
  CComboBoxExtList* GetListBox() { return &m_ListBox; }
  void SetMode(int mode) { m_nMode = mode; }
  int GetMode() const { return m_nMode; }

  // The symbol search.
  void SetMaxSymbolListCount(int count) { m_nMaxSymbolListCount = count; }
  void FilterOutOptions(bool filter) { m_bFilterOutOptions = filter; }
  void LoadSymbol(const std::string& text);
  // The records held, in or out of the list.
  int GetRecordCount() const { return static_cast<int>(m_records.size()); }
  CItemData* GetRecord(int nIndex) const;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  virtual void FitDropDownToItems();
  virtual int AddItem(CItemData* pData);
  virtual int DeleteItem(CItemData* pData);

 protected:
  void PreSubclassWindow() override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
  LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);
  LRESULT OnPostCloseup(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnDropdown();
  BOOL OnSelendok();
  BOOL OnSelendcancel();
  BOOL OnSelchange();
  BOOL OnCloseup();
  BOOL OnEditchange();

  DECLARE_MESSAGE_MAP()

 private:
  using Results = SymbolCache::SymbolDetailMap;

  CItemData* RecordOf(int nIndex) const;
  int PositionOf(const CItemData* pData) const;
  void RestoreRecords();
  void DeleteRecords();
  bool IsSimple() const { return (GetStyle() & 0x3) == CBS_SIMPLE; }
  void SortSymbolSearchedList(std::vector<std::string>& codes, Results& results);

  int m_nEditChanged = 0;
  int m_nAutoCompleted = 0;
  CString m_strText;
  CString m_strCloseUpText;
  CComboBoxExtList m_ListBox;
  int m_nEditSelStart = 0;
  int m_nEditSelEnd = 0;
  int m_nMode = 0;
  int m_nAlertBkg = 0;
  int m_nAlertText = 0;
  int m_nAdjustWidth = 0;
  int m_nAutoComplete = 1;
  CBrush m_brAlert;
  COLORREF m_clrAlertBkg;
  COLORREF m_clrAlertText;
  std::vector<std::unique_ptr<CItemData>> m_records;

  int m_nMaxSymbolListCount = 20;
  bool m_bFilterOutOptions = false;
  // Whether the latest search found any symbol.
  bool m_bSymbolsFound = false;
  // Set while the search closes the list itself.
  bool m_bClosingForSearch = false;
};

// The order of the symbol search's hits: shorter codes first; then by the year and month
// their codes end in (HKF and NHK each in their own spelling); then by code. A total order,
// also for codes too short for a position it reads.
class SymbolSearchOrder {
 public:
  using Results = SymbolCache::SymbolDetailMap;

  explicit SymbolSearchOrder(const Results& results);
  bool operator()(const std::string& a, const std::string& b) const;

 private:
  struct Key;
  Key KeyOf(const std::string& code) const;

  const Results& results_;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_COMBO_BOX_EXT_H_
