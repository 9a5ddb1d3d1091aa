// CCoverCallView: the COVER CALL tab of an account window. It lists the account's cover call
// records, one per option trade (order and trade number): its symbol, the stock that covers
// it (the symbol class's stock code and English name), its net, covered and uncovered
// quantities. The covered quantity changes in place through the Covered Qty cell's pick
// list (a create when nothing was covered, an amend, or a cancel for 0) or through the amend
// box a double click opens (an amend, or a cancel for 0; a quantity above the larger of net
// and covered is refused with a message). All traffic goes through the view's
// CCoverCallModel; a success shows the new covered and uncovered quantities on the row until
// the next list replaces them. The model subscribes under its own address, so the view
// hands the account window's safe close both itself and the model.
//
// CoveredCallItem: one grid row, eight texts (order number, symbol, stock code, stock name,
// net, covered, uncovered, trade number). The rows live in an asynchronous grid mode (GRID
// thread); everything else is on the UI thread. Template 1279, list 1280.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_VIEW_H_

#include <array>
#include <functional>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "account/account_view_roles.h"
#include "account/positions/cover_call_model.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class CGridColumnTraitCoverdQty;

struct CoveredCallItem {
  enum Text { kOrderNo, kSymbol, kStockCode, kStockName, kNet, kCovered, kUncovered, kTradeNo, kTexts };
  std::array<CString, kTexts> texts;
};

class CCoverCallView : public CBaseFormView, public IVisitorOwnerView {
  DECLARE_DYNCREATE(CCoverCallView)

 public:
  enum : UINT { kTemplate = 1279, kList = 1280, kHeadingsText = 1004 };
  enum Column { kNetColumn = 5, kCoveredColumn = 6, kUncoveredColumn = 7, kSpacerColumn = 8 };
  static constexpr UINT kResizeMessage = 1234;
  static constexpr UINT kEditStartMessage = WM_USER + 0x14CD;  // 6349
  static constexpr UINT kPickedMessage = WM_USER + 0xA28;      // 3624
  static constexpr UINT kTooManyText = 11621;
  static constexpr UINT kTitleText = 11624;
  static constexpr UINT kKeyTooLongText = 11625;
  using Row = boost::shared_ptr<const CoveredCallItem>;
  using Rows = std::vector<Row>;
  using GridMode = CAsynGridMode<Rows>;
  // Runs the amend box with its maximum: IDOK and the quantity entered, or another answer.
  using AmendAsk = std::function<INT_PTR(int maximum, int& quantity)>;

  CCoverCallView();
  ~CCoverCallView() override;

  void OnInitialUpdate() override;
  void OnCustomerSettingChange() override;
  void ClearData() override;
  void InitRegAndReq() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  void GetVistors(std::vector<void*>& visitors) override;

  // The model's callbacks.
  void OnCoverCallList(boost::shared_ptr<CCoverCallModel::Rows> list, int count);
  void OnCoverQtyChanged(const CString& text, const int& quantity);

  // Column k (1 to 7) shows row text k - 1.
  static void GetCellText(const Row& row, int column, CString& text);
  // The net and covered quantities of the current row; -1 and -1 without one.
  void GetCurrentRowQty(int& net, int& covered);
  CString GetTradeNo(int row) const;
  int GetCurrentRow() const { return m_nCurrentRow; }
  CString GetRowText(int row, int column) const;

  CCoverCallModel& GetModel() { return m_Model; }
  CMultipurposeGridListCtrl& GetList() { return m_wndList; }
  CGridColumnTraitCoverdQty* GetCoverQtyTrait() const { return m_pCoverQtyTrait; }
  const boost::shared_ptr<GridMode>& GetGridMode() const { return m_pGridMode; }
  // Tests answer the amend box here instead of a person.
  void SetAmendAskForTesting(AmendAsk ask) { m_fnAmendAsk = std::move(ask); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnResizeList(WPARAM wParam, LPARAM lParam);
  LRESULT OnCoverQtyEditStart(WPARAM wParam, LPARAM lParam);
  LRESULT OnCoverQtyPicked(WPARAM wParam, LPARAM lParam);
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  static void CurrentRowQty(void* view, int* net, int* covered);
  CAccountDocument* Document() const;
  void SetColumnHeadings();
  bool HasCurrentListRow() const;
  // Sends the change of the current row's cover to `quantity`.
  void SendChange(int covered, int quantity, bool allow_create);

  CMultipurposeGridListCtrl m_wndList;
  boost::shared_ptr<GridMode> m_pGridMode;
  // The container the mode was last given.
  boost::shared_ptr<Rows> m_pRows = boost::make_shared<Rows>();
  CString m_strOrderNo;
  bool m_bInitialised = false;
  int m_nCurrentRow = -1;
  CCoverCallModel m_Model;
  boost::shared_ptr<CCoverCallModel::Rows> m_pList;
  CGridColumnTraitCoverdQty* m_pCoverQtyTrait = nullptr;
  AmendAsk m_fnAmendAsk;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_VIEW_H_
