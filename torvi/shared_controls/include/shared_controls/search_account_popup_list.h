// CSearchAccountPopupList: the drop-down list of the account search edit, a dialog (template
// IDD_SEARCH_ACCOUNT_POPUP) inside the edit's popup frame. As the user types it lists a page
// of the signed-on AE's matching accounts (column 1 the id, column 2 the name, column 0
// empty) with buttons for the previous and next pages; Up, Down and Enter choose a row,
// and a chosen or committed id is looked up, the outcome going to the owner's callback.
// The list of the browse button is the history of the last accounts chosen. Its search
// object owns every request, so it is what a closing owner hands to SafeCloseWindow2.
// UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_POPUP_LIST_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_POPUP_LIST_H_

#include <functional>

#include "mfc/afxwin.h"
#include "mfc/list_ctrl.h"
#include "shared_controls/account_id_search.h"

// 11000: the same list with a search box of its own; 11005: the list the edit drops down.
inline constexpr UINT IDD_SEARCH_ACCOUNT_LIST = 11000;
inline constexpr UINT IDD_SEARCH_ACCOUNT_POPUP = 11005;
inline constexpr UINT IDC_SEARCH_ACCOUNT_LIST = 11002;
inline constexpr UINT IDC_SEARCH_ACCOUNT_PREV = 11003;
inline constexpr UINT IDC_SEARCH_ACCOUNT_NEXT = 11004;
// "|"-separated headings of the list's columns 1, 2.
inline constexpr UINT IDS_SEARCH_ACCOUNT_HEADINGS = 1432;

class CSearchAccountPopupList : public CDialog {
 public:
  CSearchAccountPopupList();

  // Makes the dialog inside `frame`; `lookedUp` hears each look-up's outcome.
  BOOL Create(CWnd* frame, CAccountIdSearch::LookupCallback lookedUp);

  CAccountIdSearch& Search() { return m_Search; }
  // Whether the list follows the edit's text; off around the edit's own text changes.
  void SetReact(bool react) { m_bReact = react; }
  bool IsReacting() const { return m_bReact; }
  bool IsShowingHistory() const { return m_bHistory; }
  const CString& GetText() const { return m_strText; }
  CListCtrl& List() { return m_List; }

  // The edit's text changed: a fresh search, listed as search results.
  void OnTextChanged(const CString& text);
  // The marked row moves by `step` (Down +1, Up -1); with no mark Down marks the first row
  // and Up the last.
  void MoveSelection(int step);
  // Enter: the marked row is chosen; false when there is none (the edit then commits).
  bool ChooseMarked();
  void ChooseRow(int row);
  // Looks up `id` as the popup's text.
  void LookUp(const CString& id);
  // Lists `accounts` as the history.
  void ShowHistory(const std::vector<CAccountIdSearch::Account>& accounts);
  // Reloads the texts of the UI language.
  void SetLang();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Fill(const std::vector<CAccountIdSearch::Account>& accounts);
  void ShowPageButtons();

  CListCtrl m_List;
  CAccountIdSearch m_Search;
  CAccountIdSearch::LookupCallback m_fnLookedUp;
  CString m_strText;
  bool m_bReact = true;
  bool m_bHistory = false;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_POPUP_LIST_H_
