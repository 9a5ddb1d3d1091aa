// CAELongPriceDepthPane: the account executive's long depth pane — the long depth pane with
// an "Account ID:" box whose account its orders go to (an empty box opens the advanced order
// pane instead). The host's account changes (21593) fill the box; a loaded layout shows the
// current account. Made by its run-time class. UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_LONG_PRICE_DEPTH_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_LONG_PRICE_DEPTH_PANE_H_

#include <memory>
#include <vector>

#include "depth_ladder/long_price_depth_pane.h"

class CSearchAccountEdit;

class CAELongPriceDepthPane : public CLongPriceDepthPane {
  DECLARE_SERIAL(CAELongPriceDepthPane)

 public:
  CAELongPriceDepthPane();
  ~CAELongPriceDepthPane() override;

  UINT GetDlgTemplateID() const override;
  // The account box's text.
  CString GetClientCode() override;
  void GetVistors(std::vector<void*>& visitors) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CSearchAccountEdit& GetAccountBox() { return *m_pAccount; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnAEInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnChangeAccount(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CSearchAccountEdit> m_pAccount;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_AE_LONG_PRICE_DEPTH_PANE_H_
