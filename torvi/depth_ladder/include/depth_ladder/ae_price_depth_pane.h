// CAEPriceDepthPane: the account executive's five-level depth pane — the five-level pane with
// an "Account ID:" box whose account its orders and order dialogs go to. The host's account
// changes (21593) set the box's text; a loaded layout shows the current account. Made by its
// run-time class. UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_PRICE_DEPTH_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_PRICE_DEPTH_PANE_H_

#include <memory>
#include <vector>

#include "depth_ladder/price_depth_pane.h"

class CSearchAccountEdit;

class CAEPriceDepthPane : public CPriceDepthPane {
  DECLARE_SERIAL(CAEPriceDepthPane)

 public:
  CAEPriceDepthPane();
  ~CAEPriceDepthPane() override;

  UINT GetDlgTemplateID() const override;
  // The account box's text, as the controls hold it now.
  CString GetClientCode() override;
  void GetVistors(std::vector<void*>& visitors) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CSearchAccountEdit& GetAccountBox() { return *m_pAccount; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnChangeAccount(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CSearchAccountEdit> m_pAccount;
  CString m_AccountText;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_PRICE_DEPTH_PANE_H_
