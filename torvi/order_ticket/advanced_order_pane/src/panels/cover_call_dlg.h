// CCoverCallDlg: the cover-call panel (template 3299) the pane shows below its order fields
// when it offers covered calls. It asks the server how many units of the symbol the
// client's holdings can still cover, and lets the user enter a cover quantity up to that,
// which the pane copies into the order's CoverQty. UI thread; the answer to the query is
// built on the API thread and applied on the UI thread, where an answer for a symbol the
// user has since left is dropped.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_COVER_CALL_DLG_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_COVER_CALL_DLG_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"

class CAPITrait;

class CCoverCallDlg : public CConditionPanelDlg {
  DECLARE_DYNAMIC(CCoverCallDlg)

 public:
  CCoverCallDlg();
  ~CCoverCallDlg() override;

  void SetLang(int language) override;
  // Asks the server for the symbol's available quantity.
  void SetSymbol(const CString& symbol) override;
  void ClearSymbol() override;
  void SetQtyCheck(QtyCheck check) override { m_fnQtyCheck = check; }
  // The entered cover quantity: the leading digits of the edit, 0 without any.
  int GetMaxQty() override;
  // The spin's range, the label and the entered quantity ("0") follow the available quantity.
  void RefreshAvailable();

  int GetAvailableQty() const { return m_nAvailableQty; }
  const CString& GetQuerySymbol() const { return m_strSymbol; }

 protected:
  BOOL OnInitDialog() override;
  void OnQtyChange();
  void OnRefresh();
  DECLARE_MESSAGE_MAP()

 private:
  static void OnQueryAvailable(const std::weak_ptr<int>& alive, CCoverCallDlg* panel,
                               const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void ApplyAvailable(const CString& symbol, int available);

  std::shared_ptr<int> m_pAlive;
  CString m_strSymbol;
  int m_nAvailableQty = 0;
  QtyCheck m_fnQtyCheck;
  CSpinButtonCtrl m_Spin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_COVER_CALL_DLG_H_
