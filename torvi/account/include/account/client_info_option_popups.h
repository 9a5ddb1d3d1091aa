// The two small pop-ups that the client information cells and state buttons open beside
// themselves, each a borderless modeless window holding one list that fills it:
//
//   CClientInfoActiveOff (template 1084): the values a status cell or a state button may
//     change to. Its kind (SetListKind) and the owner's current value (FillOptionList) pick
//     the rows; kind 0 never offers the current value, kinds 1 and 2 the one other state. A
//     click on a row hides it and posts to the parent of the owner window 3524 (kinds 0 and
//     1: lParam the kind in the low word, the row's value in the high word) or 3530 (kind 2:
//     lParam the pop-up's control id).
//   CClientInfoFailCountReset (template 11587): one row, "Reset"; a click hides it and calls
//     its cell trait's OnResetChosen.
//
// Both size themselves to their rows (the option column at least 62 pixels wide; no row
// makes them 0 x 0) and keep their position, which the owner sets before showing them. On
// losing the activation they hide, set the owner's result variable to -1 and repaint the
// owner window. Created once by their owner and kept hidden between uses. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_OPTION_POPUPS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_OPTION_POPUPS_H_

#include <utility>
#include <vector>

#include "mfc/dialog.h"
#include "ui/grid/grid_torvi_list.h"

class CGridColumnTraitFailCountCell;

inline constexpr UINT WM_CLIENT_INFO_OPTION_PICKED = WM_USER + 2500;
inline constexpr UINT WM_CLIENT_INFO_STATE_PICKED = WM_USER + 2506;

// The option lists: rows cannot be dragged.
class CActiveOptionList : public CGridTorviList {
  DECLARE_DYNAMIC(CActiveOptionList)

 protected:
  BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) override;
  DECLARE_MESSAGE_MAP()
};

class CFailCountOptionList : public CActiveOptionList {
  DECLARE_DYNAMIC(CFailCountOptionList)
};

// What both pop-ups share: the owner, the kind and column, the owner's result variable.
class CClientInfoPopupBase : public CDialog {
  DECLARE_DYNAMIC(CClientInfoPopupBase)

 public:
  CClientInfoPopupBase(UINT templateId, UINT listId);
  ~CClientInfoPopupBase() override;

  void SetOwnerWindow(HWND owner) { m_hOwner = owner; }
  // The name the cell traits use for SetOwnerWindow.
  void SetNotifyWnd(HWND owner) { m_hOwner = owner; }
  void SetResultPtr(int* result) { m_pResult = result; }
  void SetListKind(int kind, int column) {
    m_nKind = kind;
    m_nColumn = column;
  }

  HWND GetOwnerWindow() const { return m_hOwner; }
  int GetKind() const { return m_nKind; }
  int GetColumn() const { return m_nColumn; }
  CGridTorviList& GetList() { return *m_pList; }
  int GetRowCount() const;
  CString GetRowText(int row) const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The option column's trait.
  virtual CGridColumnTrait* MakeOptionTrait() = 0;
  // A click on a row holding `value`; the pop-up is hidden already.
  virtual void OnOptionClicked(unsigned value) = 0;
  // Replaces the rows by (text, value) pairs and sizes the window to them.
  void FillRows(const std::vector<std::pair<CString, unsigned>>& rows);

  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  HWND m_hOwner = nullptr;
  int m_nKind = -1;
  int m_nColumn = -1;
  int* m_pResult = nullptr;
  UINT m_nListId;
  CGridTorviList* m_pList = nullptr;
};

class CClientInfoActiveOff : public CClientInfoPopupBase {
  DECLARE_DYNAMIC(CClientInfoActiveOff)

 public:
  static constexpr UINT kTemplate = 1084;
  static constexpr UINT kListId = 1073;

  explicit CClientInfoActiveOff(int controlId = 0, CWnd* pParent = nullptr);
  ~CClientInfoActiveOff() override;

  // Fills the rows for the kind and the current value, and sizes the pop-up.
  void FillOptionList(const unsigned* value);
  int GetControlId() const { return m_nControlId; }

 protected:
  CGridColumnTrait* MakeOptionTrait() override;
  void OnOptionClicked(unsigned value) override;

 private:
  CActiveOptionList m_List;
  int m_nControlId;
};

class CClientInfoFailCountReset : public CClientInfoPopupBase {
  DECLARE_DYNAMIC(CClientInfoFailCountReset)

 public:
  static constexpr UINT kTemplate = 11587;
  static constexpr UINT kListId = 11161;

  explicit CClientInfoFailCountReset(CGridColumnTraitFailCountCell* cell = nullptr);
  ~CClientInfoFailCountReset() override;

  // The one "Reset" row; the value is not used.
  void InitResetList(const unsigned* value);

 protected:
  CGridColumnTrait* MakeOptionTrait() override;
  void OnOptionClicked(unsigned value) override;

 private:
  CFailCountOptionList m_List;
  CGridColumnTraitFailCountCell* m_pCell;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_OPTION_POPUPS_H_
