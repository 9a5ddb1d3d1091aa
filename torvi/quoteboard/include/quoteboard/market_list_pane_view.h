// CMarketListPaneView: the right-hand column of a quote tab, a form (template 6118) whose
// only control is the quote grid (6055). It builds the grid's 24 columns with the column
// profile "list\MarketListPaneList - <quote pane id>", inserts a grid row for every row the
// tab's model adds, turns double clicks and picked prices into order dialogs and orders
// through the host services (IMaster), and carries the quote context menu's commands:
// order, depth and chart panes, insert, remove, move, groups and the tab's name.
//
// Insert and Delete, while the focus is on the grid or the pane, insert a symbol and remove
// the selected row; neither key reaches the grid. Group view is off until the first group
// exists and goes off again when the tab is cleared. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_LIST_PANE_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_LIST_PANE_VIEW_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_list.h"
#include "ui/panes/base_views.h"

class CQuoteBoardItem;
class CQuoteBoardView;
class CTreeSelectionLink;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

// The list pane's template, its grid and the first and last command of the quote menu.
inline constexpr UINT kMarketListPaneTemplate = 6118;
inline constexpr int kQuoteGridId = 6055;
inline constexpr UINT kFirstQuoteCommand = 50000;
inline constexpr UINT kLastQuoteCommand = 50034;
// The range of the quote board dock panes' control IDs.
inline constexpr UINT kFirstQuotePaneId = 41600;
inline constexpr UINT kLastQuotePaneId = 41699;

// The grid's columns beyond the ones rows write (quote_columns).
namespace quote_list_columns {
inline constexpr int kRemove = 1;
inline constexpr int kName = 3;
inline constexpr int kMonth = 4;
inline constexpr int kStrike = 20;
inline constexpr int kCallPut = 21;
inline constexpr int kCount = 25;
}  // namespace quote_list_columns

class CMarketListPaneView : public CBaseFormView, public IQuoteListPane {
  DECLARE_DYNCREATE(CMarketListPaneView)

 public:
  enum { IDD = kMarketListPaneTemplate };

  CMarketListPaneView();
  ~CMarketListPaneView() override;

  CQuoteBoardList& GetGrid() { return m_Grid; }
  void SetTreeSelectionLink(CTreeSelectionLink* link) { m_pTreeLink = link; }
  int GetLastGroupId() const { return m_nLastGroupId; }

  // The first call turns group view on.
  void AddGroup(int group_id, const CString& header) override;
  // FALSE when the grid row carries no tab row.
  BOOL RemoveRow(int index);
  // The column profile's name for this pane's place: the nearest quote dock pane's ID, or 0.
  CString ColumnProfileName() const;

  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The quote menu's command `id`; 50034 and unknown ids do nothing.
  void OnQuoteCommand(UINT id);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridRightClick(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnPricePicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnGridDrop(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void BuildColumns();
  void SetHeadings();
  void AddRow(const boost::shared_ptr<CQuoteBoardItem>& row);
  void RenumberRows();
  void RedrawCells(int kind, int a, int b, int c, int d);
  CQuoteBoardItem* RowAt(int index);
  CQuoteBoardView* QuoteView();
  CQuoteBoardDocument* QuoteDocument();
  int SelectedRow();
  CString SymbolOf(int index);
  CString NameFor(const CQuoteBoardItem& row, int language) const;
  void SendToHost(UINT message, const CString& symbol, LPARAM lParam);

  void NewGroup();
  void RemoveGroup();
  void RenameGroup();
  void ClearTab();
  void RenameTab();
  void InsertSymbol();
  int OnInsertedSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail);

  CQuoteBoardList m_Grid;
  bool m_bInitialized = false;
  CTreeSelectionLink* m_pTreeLink = nullptr;
  int m_nLastGroupId = -1;
  bool m_bColumnsBuilt = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_LIST_PANE_VIEW_H_
