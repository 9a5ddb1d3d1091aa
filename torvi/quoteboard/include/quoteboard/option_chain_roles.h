// What the option chain document needs of the windows around it: the price view (class and
// date selectors, order settings, the at-the-money check box), the list view with the chain
// grid, the class tree and the frame whose tabs hold the chains. The views implement these
// roles; the document finds them among its views. UI thread, except where said.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_ROLES_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_ROLES_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/market_class_cache.h"
#include "mfc/c_string.h"
#include "win32/treeview.h"
#include "win32/types.h"

class CSettingsStore;
class COptionPriceDocument;
class UnderlyingOptionPrice;
struct BasePushRespond;

class IOptionPriceViewRole {
 public:
  virtual ~IOptionPriceViewRole() = default;
  // Forgets the time stamps of the records delivered so far, so the next poll passes all.
  virtual void ResetPriceStamps() = 0;
  virtual CString GetAccountText() = 0;
  virtual void SetAccountText(const std::string& account) = 0;
  virtual void ResetQtyToMin() = 0;
  virtual unsigned GetQty() = 0;
  virtual bool IsConfirmOn() = 0;
  virtual bool IsTPlusOne() = 0;
  // The chosen class and its expiry dates for the date selector, `date` the one to select
  // (empty: the first).
  virtual void SetClassItem(const MarketClassCache::ClassItem* item, const std::vector<CString>& dates,
                            const CString& date) = 0;
  // The class box's text; `mode` 0 after a typed code, 1 after a symbol number or a failure.
  virtual void SetClassText(const CString& text, int mode) = 0;
  virtual bool IsAtmChecked() = 0;
  virtual void SetAtmChecked(bool checked) = 0;
  // Starts the view's wait for the underlying (its timer 1), after which it refreshes the
  // model.
  virtual void StartUnderlyingWait(UINT elapse_ms) = 0;
  virtual void ShowContractSize(const CString& text) = 0;
  virtual void ShowOptionTypeSelector(int show, BYTE reset) = 0;
  virtual void SaveState(CSettingsStore& store) = 0;
  virtual void LoadState(CSettingsStore& store) = 0;
};

class IOptionListViewRole {
 public:
  virtual ~IOptionListViewRole() = default;
  virtual void ClearList() = 0;
  virtual void SetRowCount(int count) = 0;
  // Scrolls the grid to the at-the-money strike at `position`; false when it could not.
  virtual bool ScrollToAtm(double strike, int position) = 0;
  virtual void SetNoAtm() = 0;
  // Asks for a repaint of the grid; any thread.
  virtual void RequestRedraw() = 0;
  virtual void SetUnderlying(const boost::shared_ptr<UnderlyingOptionPrice>& underlying) = 0;
  virtual void SetEas(const boost::shared_ptr<BasePushRespond>& record) = 0;
  // Whether the grid shows the Greeks (the model's advanced mode).
  virtual bool IsAdvMode() = 0;
  virtual void SaveState(CSettingsStore& store) = 0;
  virtual void LoadState(CSettingsStore& store) = 0;
};

class IOptionTreeViewRole {
 public:
  virtual ~IOptionTreeViewRole() = default;
  // The expiry dates of the class under `item`.
  virtual void SetDates(HTREEITEM item, const std::vector<CString>& dates) = 0;
};

// The price view's toggle of the class tree.
class IOptionTreeToggle {
 public:
  virtual ~IOptionTreeToggle() = default;
  virtual bool IsTreeShown() = 0;
  virtual void ShowTree(bool show) = 0;
};

// The frame whose tabs hold the chains.
class IOptionChainFrame {
 public:
  virtual ~IOptionChainFrame() = default;
  // Whether a chain other than `self` shows that market, class and date.
  virtual bool HasOtherChain(const COptionPriceDocument* self, const std::string& market,
                             const std::string& symbol_class, const std::string& date) = 0;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_ROLES_H_
