// The library's way into the order details dialog, for its own lists and, through the
// shared opener, for the order enquiry's.
#include "account/account_exports.h"
#include "account/order_details/today_order_details.h"
#include "module/account_module.h"
#include "shared_controls/order_details_seam.h"

namespace AccountModule {

void ShowOrderDetails(LPCWSTR order_no, LPCWSTR account, int several_fill_prices, int history) {
  account::ScopedAccountResources resources;
  CTodayOrderDetails dialog(nullptr);
  dialog.SetSeveralFillPrices((several_fill_prices & 0xff) != 0);
  dialog.SetOrderNumber(order_no != nullptr ? CString(order_no) : CString());
  dialog.SetHistoryFlag(history);
  dialog.SetResourceInstance(account::ModuleHandle());
  dialog.SetAccountText(account != nullptr ? CString(account) : CString());
  dialog.DoModal();
}

}  // namespace AccountModule

namespace {

// Every order list opens the dialog through the shared opener while the library is loaded.
class OrderDetailsOpening {
 public:
  OrderDetailsOpening() { SetOrderDetailsOpener(&AccountModule::ShowOrderDetails); }
  ~OrderDetailsOpening() { SetOrderDetailsOpener(nullptr); }
};

const OrderDetailsOpening g_order_details_opening;

}  // namespace
