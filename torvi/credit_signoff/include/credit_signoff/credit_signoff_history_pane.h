// CCreditSignoffHistoryPane: the credit orders the AEs approved or rejected, as the server
// lists them for two days and, optionally, one requester, when the user presses REQUEST.
// REQUEST stays disabled until a list comes or ten seconds passed; only the answer to the
// latest request is shown. A requester longer than the server takes is refused with a
// message and nothing is sent. Read-only: no push, no request of its own. UI thread; the
// host closes it through the safe close with the owners GetVistors collects.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_HISTORY_PANE_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_HISTORY_PANE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "credit_signoff/credit_order_item.h"
#include "mfc/controls.h"
#include "shared_controls/dated_history_pane.h"
#include "ui/grid/modes/grid_mode.h"

class CCreditSignoffMode;

class CCreditSignoffHistoryPane : public CDatedHistoryPane {
  DECLARE_DYNAMIC(CCreditSignoffHistoryPane)

 public:
  using Row = boost::shared_ptr<CAECreditOrderItem>;

  enum Column {
    kOrderNoColumn = 1,
    kStatusColumn,
    kActionColumn,
    kAccountIDColumn,
    kAccountNameColumn,
    kSymbolColumn,
    kBuySellColumn,
    kPriceColumn,
    kQtyColumn,
    kFromPriceColumn,
    kToPriceColumn,
    kFromQtyColumn,
    kToQtyColumn,
    kValidityColumn,
    kRequestByColumn,
    kRemarkColumn,
    kSalesRepColumn,
    kHandlingAEColumn,
    kInputDateTimeColumn,
    kAppRejByColumn,
    kAppRejDateTimeColumn,
    kAppRejCommentColumn,
    kColumnCount
  };

  CCreditSignoffHistoryPane();
  ~CCreditSignoffHistoryPane() override;

  void SetLang(int language);
  void OnCustomerSettingChange();
  void GetVistors(std::vector<void*>& visitors);

  void GetCellText(Row row, int column, CString& text) const;
  boost::shared_ptr<const CAECreditOrderItem> GetRowItem(int index) const;
  void OnCreditOrderHistory(boost::shared_ptr<CAECreditOrderList> list);

  CCreditSignoffMode& GetModeForTesting() { return *m_pRequester; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRequest();
  void LoadHeadings();

  DECLARE_MESSAGE_MAP()

 private:
  CEdit m_editRequestBy;
  CAsynGridMode<CAECreditOrderList>* m_pGridMode;
  CCreditSignoffMode* m_pRequester;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_HISTORY_PANE_H_
