// What the account library's tests share: stand-ins for the tabs and frames that play the
// document's view roles, which record what the document asks of them, a frame with an
// account document and such views, and the order records, pushes and handles the tests
// feed the document.

#ifndef TORVI_ACCOUNT_TESTS_ACCOUNT_TEST_SUPPORT_H_
#define TORVI_ACCOUNT_TESTS_ACCOUNT_TEST_SUPPORT_H_

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/account_document.h"
#include "account/account_view_roles.h"
#include "account/client_info_view_deleg.h"
#include "mfc/frame_wnd.h"
#include "mfc/view.h"
#include "shared_controls/order_event_records.h"
#include "testsupport/order_records_for_testing.h"
#include "torviapi/error_rsp.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/panes/base_reg_and_req.h"

namespace account_testing {

using Record = COrderItem::Record;
using OrderRow = CAccountDocument::OrderRow;

// The work hooks every stand-in view carries, counted.
class HookCounts : public CBaseRegAndReq {
 public:
  void InitRegAndReq() override;
  void UnRegAndReq() override { ++unreg; }
  void ClearData() override { ++cleared; }

  int init = 0;
  int unreg = 0;
  int cleared = 0;
  // Runs at each InitRegAndReq, after the count.
  std::function<void()> on_init;
};

class BaseView : public CView {
 protected:
  void OnDraw(CDC*) override {}
};

// The today-order tab: its market boxes, and every record posted or sent to it.
class TodayView : public BaseView, public ITodayOrderView, public HookCounts {
 public:
  void GetPanelFlags(bool& futures_box, bool& stock_options_box, bool& global_box) override;
  void UpdateSubPanes() override { ++sub_pane_updates; }
  void LoadFilterState(CSettingsStore* store) override { loaded.push_back(store); }
  void SaveFilterState(CSettingsStore* store) override { saved.push_back(store); }
  void SetMarketFilter(bool futures_box, bool stock_options_box, bool global_box) override {
    futures = futures_box;
    stock_options = stock_options_box;
    global = global_box;
  }

  bool futures = true;
  bool stock_options = true;
  bool global = true;
  // Whether what is still queued for the window is taken as it is destroyed; a test of
  // what frees the records of a window destroyed before they arrive turns it off.
  bool take_queued_on_destroy = true;
  int sub_pane_updates = 0;
  std::vector<CSettingsStore*> loaded;
  std::vector<CSettingsStore*> saved;
  std::vector<std::unique_ptr<FilledInfo>> filled;
  std::vector<std::unique_ptr<TriggerInfo>> triggers;
  std::vector<std::unique_ptr<RejectedInfo>> rejected;
  std::vector<std::unique_ptr<ErrorInfo>> errors;
  std::vector<std::unique_ptr<MarketMakerInfo>> market_making;
  std::vector<std::unique_ptr<Record>> history;
  struct Created {
    OrderRow row;
    int state;
  };
  std::vector<Created> created;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class HeaderTrait : public CGridHeaderCtrlTrait {
 public:
  void OnResetListCtrl() override { ++resets; }
  int resets = 0;
};

// One of the four order lists; as the real ones do, it empties its list of the document
// when its data is cleared.
class ListView : public BaseView, public IOrderListView, public HookCounts {
 public:
  explicit ListView(Kind kind) : kind_(kind) {}
  void ClearData() override;
  Kind GetOrderListKind() const override { return kind_; }
  void PostSelectionNotice() override { ++notices; }
  CGridHeaderCtrlTrait* GetFilterHeaderTrait() override { return &header; }

  int notices = 0;
  HeaderTrait header;

 private:
  Kind kind_;
};

class PositionView : public BaseView, public IPositionMainView, public HookCounts {
 public:
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(&owner); }
  void EnableControls(BOOL enable) override { enabled.push_back(enable); }
  bool GetFairPriceFlag() const override { return fair_price_flag; }
  void SetFairPrice(int value) override { fair_price_values.push_back(value); }
  void OnMarginCut(int first, int second, int third, CString text) override;
  void SetClassOptions(int futures, int stock_options, int global) override {
    class_options.push_back(futures * 100 + stock_options * 10 + global);
  }

  int owner = 0;
  std::vector<BOOL> enabled;
  bool fair_price_flag = false;
  std::vector<int> fair_price_values;
  std::vector<std::string> margin_cuts;
  std::vector<int> class_options;
};

class CoverCallView : public BaseView, public ICoverCallView {
 public:
  void HandleCoverCallList(Items* items) override { lists.emplace_back(items); }
  std::vector<std::unique_ptr<Items>> lists;
};

// A tab whose work belongs to an object of its own.
class OwnerView : public BaseView, public IVisitorOwnerView, public HookCounts {
 public:
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(&owner); }
  int owner = 0;
};

// Any other tab.
class PlainView : public BaseView, public HookCounts {};

class BalancePane : public IAccountBalancePane {
 public:
  void SetFairPriceFlags() override { ++fair_price_flags; }
  void ShowMarketColumns(unsigned flags) override { market_columns.push_back(flags); }
  void UnRegAndReq() override { ++unreg; }
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(&owner); }
  void SetGroupText(const CString& text) override { group_texts.push_back(text); }
  void SetMarketValue(double credit_limit, int market) override { market_values.emplace_back(credit_limit, market); }

  int fair_price_flags = 0;
  std::vector<CString> group_texts;
  std::vector<std::pair<double, int>> market_values;
  std::vector<unsigned> market_columns;
  int unreg = 0;
  int owner = 0;
};

// The client's own account frame.
class AccountFrame : public CFrameWnd, public IAccountClientFrame {
 public:
  IAccountBalancePane* GetBalancePane() override { return &pane; }
  BalancePane pane;
};

// The client information tab as the document hands it its replies: each call as a line,
// "<operation> <context> <what>", the holders kept.
class ClientInfoRecorder : public ClientInfoViewDeleg, public IClientInfoView {
 public:
  void HandleSystemSettingRequestQuery(CApiDataSystemClock* clock) override;
  void HandleAccountInformationList(CApiDataAccountInfo* rows, long context) override;
  void HandleAssociatedClientList(CApiDataAssClient* rows, long context) override;
  void HandleContactList(CApiDataContactInfo* rows, long context) override;
  void HandleAccountInformationUpdate(long context, int result) override;
  void HandleAccountContactUpdate(long context, int result) override;
  void HandleAccountAssociatedClientUpdate(long context, int result) override;
  void HandleMarginclassList(CApiDataMarginclass* rows, long context) override;
  void HandleCommissionclassList(CApiDataCommissionclass* rows, long context) override;
  void HandleAccountBankList(CApiDataAccountBankList* rows, long context) override;
  void HandleAccountBankDelete(long context, int result) override;
  void HandleAccountBankInsert(long context, int result) override;
  void HandleHandlingAEList(CApiDataHandlingAEList* rows, long context) override;
  void HandleAccountLoginChannel(CApiDataLoginChannel* rows, long context) override;
  void HandleAccountTypeList(CApiDataAccountTypeList* rows, long context) override;
  void HandleClientsList(CApiDataClientsList* rows, long context) override;
  void HandleBankList(CApiDataBankList* rows, long context) override;
  void HandleAccountAssociatedClientInsert(int reference, int result) override;
  void HandleAccountAssociatedClientDelete(long context, int result) override;
  void HandleAccountCommissionclassUpdate(long context, int result) override;
  void HandleAccountCommissionclassList(CApiDataAccountCommissionclass* rows, long context) override;
  void HandleAccountExtList(AccountExtListRsp* record, long context) override;
  void ReformatDateTimes() override { calls.push_back("ReformatDateTimes"); }
  void HandleServiceTypeList(ServiceTypeMap service_types, long context) override;
  void HandleClientNoticeList(tag_CLIENT_NOTICE_LIST_RSP* record, long context) override;
  void HandleAccountNoticeSettingList(tag_ACCOUNT_NOTICESETTING_LIST_RSP* record, long context) override;
  void HandleAccountSettingList(tag_ACCOUNT_SETTING_LIST_RSP* record, long context) override;
  void RequestLoginChannelList() override { calls.push_back("RequestLoginChannelList"); }

  std::vector<std::string> calls;
  std::unique_ptr<CApiDataLoginChannel> login_channels;
  std::unique_ptr<CApiDataClientsList> clients;
  std::unique_ptr<CApiDataAccountInfo> account_info;
  std::unique_ptr<CApiDataSystemClock> clock;
  ServiceTypeMap service_types;
  // Holders not kept above, freed here.
  std::vector<std::shared_ptr<void>> others;

 private:
  template <class Holder>
  void Took(const char* operation, Holder* rows, long context);
  void Result(const char* operation, long context, int result);
};

// A frame holding an account document and any of the stand-in views, created as the
// account window creates its tabs: each view joins the document when its window is made.
class DocumentHost {
 public:
  DocumentHost();
  DocumentHost(const DocumentHost&) = delete;
  DocumentHost& operator=(const DocumentHost&) = delete;
  // Destroys the frame, and with it the views, before the document.
  ~DocumentHost();

  CAccountDocument& document() { return *document_; }
  AccountFrame& frame() { return *frame_; }
  // The view, created under the frame; owned by its window.
  template <class View>
  View* Add(View* view) {
    AddView(view);
    return view;
  }
  TodayView* AddToday() { return Add(new TodayView); }
  ListView* AddList(IOrderListView::Kind kind) { return Add(new ListView(kind)); }
  // The today tab and the four lists.
  void AddTodayTab();
  // Runs the window messages waiting for the thread, posted events included.
  static void Pump();

  TodayView* today = nullptr;
  ListView* trigger = nullptr;
  ListView* working = nullptr;
  ListView* filled = nullptr;
  ListView* market_maker = nullptr;

 private:
  void AddView(CView* view);

  std::unique_ptr<CAccountDocument> document_;
  AccountFrame* frame_ = nullptr;
  int next_id_ = 1;
};

// Symbols of the document tests' database: a future, a second month of it, a stock option
// and a future of the exchange "NHK".
inline constexpr char kFuture[] = "FUTA4";
inline constexpr char kNextFuture[] = "FUTB4";
inline constexpr char kStockOption[] = "SOPT1";
inline constexpr char kGlobalFuture[] = "GLF1";

// An order record of the account "A1": `status` and the symbol's exchange; the quantities
// 10 with all left.
Record OrderRecord(const char* order_no, int status, const char* symbol = kFuture, const char* exchange = "HKF");
using testsupport::MarketMaking;
using testsupport::Trigger;
// A row of the record, with its symbol's details.
OrderRow Row(const Record& record);
// A client order push of the account "A1" for the order, requested by the signed-on user
// "trader01": `fill_type` and `status`, quantity 10 with `remain` left.
tagCLIENT_ORDER_PUSH_RSP Push(const char* order_no, int fill_type, int status, int remain = 10,
                              const char* symbol = kFuture, const char* exchange = "HKF");
// A push that fills `deal` of `qty` at `price`, leaving `remain`.
tagCLIENT_ORDER_PUSH_RSP FillPush(const char* order_no, int status, int remain, int deal, double price,
                                  const char* symbol = kFuture, const char* exchange = "HKF");

// The replies of the today-order tab's three lists as the document takes them: trigger,
// filled, working, each a reply handle the document's function builds the rows of, with
// its closure run as the delivery runs it.
void AnswerTrigger(CAccountDocument& document, const std::vector<Record>& records);
void AnswerFilled(CAccountDocument& document, const std::vector<Record>& records);
void AnswerWorking(CAccountDocument& document, const std::vector<Record>& records);
void LoadLists(CAccountDocument& document, const std::vector<Record>& working = {},
               const std::vector<Record>& filled = {}, const std::vector<Record>& trigger = {});

// The order numbers of rows, in order.
std::vector<std::string> NumbersOf(const CAccountDocument::OrderVector& rows);
std::vector<std::string> KeysOf(const CAccountDocument::OrderMap& orders);

// The UI language, texts and settings alike: 0 English, 1 traditional, 2 simplified Chinese.
void UseLanguage(int language);

// The error number a call throws as CAPIException; 0 when it throws none.
int ThrownError(const std::function<void()>& call);

// A reply handle of class Handle holding `reply` (or an error with `error_no`).
template <class Handle, class Reply>
boost::shared_ptr<Handle> Replied(Reply* reply) {
  auto handle = Handle::CreateInstance();
  handle->SetAPIStructPtr(reply);
  return handle;
}
template <class Handle>
boost::shared_ptr<Handle> Failed(int error_no, int reference = 0) {
  auto handle = Handle::CreateInstance();
  auto* error = new error_rsp;
  error->ErrNo = error_no;
  error->Reference = reference;
  handle->SetRspErrorPtr(error);
  return handle;
}

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_ACCOUNT_TEST_SUPPORT_H_
