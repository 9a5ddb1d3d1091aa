// The host services (IMaster) of the pane libraries' tests, writing each call down as one
// line of its name and arguments, e.g. "EnterOrder(B1,HSIF4,0,17250,2,0,1,0,)"; a price is
// written with %g, so DBL_MAX is "1.79769e+308", a null text "(null)". Calls that open
// nothing answer 1, the rights 0. UI thread.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RECORDING_MASTER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RECORDING_MASTER_FOR_TESTING_H_

#include <string>
#include <vector>

#include "common_api/i_master.h"

namespace testsupport {

class RecordingMasterForTesting : public IMaster {
 public:
  int ShowQuoteBoardContextMenu(CWnd* list, int x, int y, int count, int display, int group_view) override;
  int ShowOptionpriceContextMenu(int, int, int, int, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int, double, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) override;
  int CreateAdvOrderDlg(int id, bool floating) override;
  int CreateAdvOrderDlg_ForMM(LPCWSTR, LPCWSTR, double, double) override { return 0; }
  int CreateAdvOrderDlg_Binding(LPCWSTR, LPCWSTR, double, std::string) override { return 0; }
  void EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy, int confirm,
                  int decimals, CString multiplier) override;
  void QuickOrder(LPCWSTR account, LPCWSTR symbol, int quantity) override;
  void ClosePosition(LPCWSTR, LPCWSTR, LPCWSTR, double, unsigned, int, int, int) override {}
  int HasRight5() override { return 0; }
  int HasRights3And6() override { return 0; }
  int HasRight17() override { return 0; }
  int CreateMarketMakerOrderDlg(int, bool) override { return 0; }

  std::vector<std::string> calls;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RECORDING_MASTER_FOR_TESTING_H_
