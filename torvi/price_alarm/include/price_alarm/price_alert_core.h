// CPriceAlertCore: what the price alert pane does without its windows: the four alert
// requests and their replies, the row sets of its two lists, the subscriptions to the price
// and bid/ask pushes of its symbols, and the firing of running alerts against them. The
// pane derives from it and shows the row sets; its hooks tell the pane when a list is to be
// shown again and when an alert's pop-up is due.
//
// Threads: reply and push callbacks run on the API and DATA_FEED threads and only fill the
// closure they are handed, which runs on the UI thread; everything else is the UI thread's.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_CORE_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_CORE_H_

#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "price_alarm/price_alert_manager.h"
#include "price_alarm/price_alert_rows.h"

class CAPITrait;
struct BasePushRespond;
struct tagSYMBOL_PRICEINFO_BIDASK_RSP;
struct tagSYMBOL_PRICEINFO_PRICE_RSP;

class CPriceAlertCore {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Push = boost::shared_ptr<BasePushRespond>;

  explicit CPriceAlertCore(boost::shared_ptr<SymbolDetailProvider> details);
  virtual ~CPriceAlertCore();
  CPriceAlertCore(const CPriceAlertCore&) = delete;
  CPriceAlertCore& operator=(const CPriceAlertCore&) = delete;

  // The requests. Nothing in the lists changes until the reply. A text too long for its
  // request field (account ID 29, symbol 49, exchange 9 characters) is never cut: the
  // request is not sent and the answer is false.
  bool ReqDataForList();
  bool CreateItemAlertList(CToolAlertData& record);
  void AmendItemAlertList(CToolAlertData& record, int status);
  void DeleteItemAlertList(CToolAlertData& record);

  // The replies, on the API thread: an error reply throws CAPIException; a reply without a
  // record, or with a Result other than 1, changes nothing.
  void API_price_alert_list_RSP(const Handle& handle, Closure* out);
  void API_price_alert_create_RSP(const Handle& handle, CToolAlertData& record, Closure* out);
  void API_price_alert_amend_RSP(const Handle& handle, CToolAlertData& record, int status, Closure* out);
  void API_price_alert_delete_RSP(const Handle& handle, CToolAlertData& record, Closure* out);

  // A reply applied on the UI thread.
  void handle_price_alert_list(const tagPRICE_ALERT_LIST_RSP* reply);
  void handle_price_alert_create(CToolAlertData& record);
  void handle_price_alert_amend(CToolAlertData& record, int status);
  void handle_price_alert_delete(CToolAlertData& record);

  void UpdataManagerWaitData(CToolAlertData& record, int status);
  void RefreshVecData(bool done, bool cancelled, bool deleted);
  void UpdateDownListAfterHandeAmend(CToolAlertData& record);
  void UpdateWithCancelledOrDone(CToolAlertData& record);

  // Rebuilds a dirty list's rows and shows the list again (ShowUpRows, ShowDownRows).
  void RefreshAlertUpList();
  void RefreshAlertDownList();

  // The price and bid/ask pushes of a symbol, with the pane as visitor. The pane never
  // unsubscribes: the safe-close chain ends its subscriptions by visitor.
  void RegisterBroadcastManage(CString& symbol);
  void UnRegisterBroadcastManage(CString& symbol);
  // Push callbacks (DATA_FEED thread).
  void OnRtnSymbol_Price_Info(const Push& push, Closure* out);
  void OnRtnSymbol_Price_BidAsk(const Push& push, Closure* out);
  // A push applied on the UI thread: the Current price of the matching rows, and the
  // running alerts it reaches fired.
  void UpdateByPriceInfo(const tagSYMBOL_PRICEINFO_PRICE_RSP* push);
  void UpdateByBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP* push);
  static bool IsSymbolSame(const CToolAlertData& record, const std::string& symbol);
  // The alert's action: the alert sound (when the preferences enable it) and/or the pop-up.
  void DoAlertAction(CToolAlertData& record);

  // Entry in the new-alert row, the last up row; each acts on that row only and copies the
  // new-alert record into it afterwards. A refused value leaves the record as it was.
  void ChangePirceAlertListHightValueEdit(int row, const CString& text);
  void ChangePirceAlertListLowValueEdit(int row, const CString& text);
  void ChangePriceAlertListSideComboEx(int row, int index);
  void ChangePriceAlertListActionComboEx(int row, int index);
  void ChangePriceAlertListStatusComboEx(int row, int index);
  // 1 when the row is negative, not an up row, the last up row, or the only one.
  int IsLastUpListOrder(int row) const;
  // False without up rows, or when a row before the last is the same alert as the last.
  bool IsCanbeAddAlertUpList() const;
  // Sends the new alert; while its create request is outstanding, another add sends nothing.
  void ClickPriceAlertUpListAddButton(int row);
  // Cancels (up) or deletes (down) the row's alert once the user confirms.
  void ClickPriceAlertUpListDelButton(int row);
  void ClickPriceAlertDownListDelButton(int row);
  // The menus' commands: start (25019) or stop (25020) the selected up row, start all
  // (25021) or stop all (25022), delete every finished alert not yet deleted (25023).
  void OnListUpMenuItem(UINT id);
  void ClickMenuItemAll(UINT id);
  void OnListDownMenuItem();
  void StopAllRunningItem() { ClickMenuItemAll(kStopAllCommand); }
  void SetSelectedUpRow(int row) { m_nSelectedUpRow = row; }
  int SelectedUpRow() const { return m_nSelectedUpRow; }

  static constexpr UINT kStartCommand = 25019;
  static constexpr UINT kStopCommand = 25020;
  static constexpr UINT kStartAllCommand = 25021;
  static constexpr UINT kStopAllCommand = 25022;
  static constexpr UINT kDeleteAllCommand = 25023;

  // The display texts of a status, side and action in the current language; empty for a
  // value without one.
  static CString GetStatusStr(int status);
  static CString GetSideStr(int side);
  static CString GetActionStr(int action);

  const CPriceAlertManager& manager() const { return m_AlertManager; }
  const CPriceAlertRowSets& rows() const { return m_Rows; }
  CToolAlertData& new_alert() { return m_NewAlert; }
  void SetFilters(bool done, bool cancelled, bool deleted);
  void MarkUpListDirty() { m_bUpDirty = true; }
  void MarkDownListDirty() { m_bDownDirty = true; }
  bool IsUpListDirty() const { return m_bUpDirty; }
  // How many list replies have been applied.
  int ListsLoaded() const { return m_nListsLoaded; }
  // How many times the row sets were rebuilt.
  int RowBuilds() const { return m_nRowBuilds; }
  bool IsDownListDirty() const { return m_bDownDirty; }

 protected:
  // The visitor of the requests and subscriptions: the pane.
  virtual void* Visitor() { return this; }
  // Sends a filled request handle.
  virtual void SendRequest(const Handle& handle);
  // Both lists lose their items (a new list is loading).
  virtual void ClearLists() {}
  // The rows of a list are to be shown again (its item count, its cells).
  virtual void ShowUpRows() {}
  virtual void ShowDownRows() {}
  // The pop-up of a fired alert.
  virtual void CreateMessageBox(const CToolAlertData& record) { (void)record; }
  // A message box of the heading and message resource strings, the message followed by
  // `suffix`; two buttons with `confirm`. 1 for OK or CONFIRM.
  virtual int AskUser(int heading, int message, const CString& suffix, bool confirm) = 0;
  // A refused entry's message box of that resource string.
  virtual void RefuseEntry(int message) = 0;

 protected:
  // The row is the new-alert row, the last up row.
  bool IsNewAlertRow(int row) const;
  // Copies the new-alert record into its up row and shows the up list again.
  void ShowNewAlert();

 private:
  template <class Record>
  void UpdateByPush(const Record* push);
  void FireRow(CToolAlertData& row, double price);

  CPriceAlertManager m_AlertManager;
  CPriceAlertRowSets m_Rows;
  CToolAlertData m_NewAlert;
  bool m_bDone = true;
  bool m_bCancelled = true;
  bool m_bDeleted = true;
  bool m_bUpDirty = false;
  bool m_bDownDirty = false;
  bool m_bCreatePending = false;
  int m_nSelectedUpRow = -1;
  int m_nListsLoaded = 0;
  int m_nRowBuilds = 0;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_CORE_H_
