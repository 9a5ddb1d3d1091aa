// The order module's facade and the host's callback interface: how the main program and the
// pane libraries reach the order entry of OrderTicket, and how the module reaches its host.
//
// IOrderTicket is one process-wide object without state (GetInstance); its operations run
// on the UI thread and forward to the order sender (order_ticket/adv_order_obj.h).
//
// IAdvanceOrderReflector is what the host implements: the module reports every order it
// sends through it and asks it to make its panes. The host constructs one reflector, whose
// constructor calls init(); from then on the order sender calls it, until the reflector is
// destroyed (its destructor unbinds it, so the sender never calls a destroyed host).
// OnInsertOrder, OnInsertTriggerOrder, OnInsertLateTrade and the pane operations are called
// on the UI thread, OnInsertOrderRsp and OnInsertTriggerOrderRsp on the API thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/list.h"
#include "win32/types.h"

struct CRuntimeClass;
class CDockablePane;
class CRCPaneDialog;
struct tagCLIENT_ORDER_REQUESTCREATE;
struct tagCLIENT_ORDER_REQUESTCREATE_RSP;
struct tagCLIENT_TRADE_REQUESTCREATE;
struct tagTRIGGER_ORDER_REQUESTCREATE;
struct tagTRIGGER_ORDER_REQUESTCREATE_RSP;
class ProductEnterOrderFeature;

#pragma pack(push, 1)
// The host's user record, kept by the order sender for the host; the module reads nothing
// of it.
struct taguserInfo {
  char UserID[31] = {};
};
#pragma pack(pop)

namespace AdvanceOrderModule {

class IAdvanceOrderReflector;

using OrderPaneList = CList<CDockablePane*, CDockablePane*>;

class IOrderTicket {
 public:
  // The one object, made on first use (concurrent first callers get the same one).
  static IOrderTicket* GetInstance();

  IOrderTicket() = default;
  // Binds `reflector` to the order sender.
  explicit IOrderTicket(IAdvanceOrderReflector* reflector);
  IOrderTicket(const IOrderTicket&) = default;
  IOrderTicket& operator=(const IOrderTicket&) { return *this; }
  ~IOrderTicket() = default;

  // Binds the reflector to the order sender; 0.
  int init(IAdvanceOrderReflector* reflector);

  // The pane registry and the host order entry of the order sender (adv_order_obj.h): the
  // pane operations answer 1. An empty account is the signed-on user. CreateLateTradeDlg
  // answers a new late trade pane (late_trade_dlg.h) for the host to create and dock.
  // QuickOrder opens a quick buy/sell pane of the client and symbol.
  int CreateAdvOrderDlg(int id, bool floating, korvane_common::FuturesOptionsType kind);
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol);
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity);
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int unused, double second_price, int quantity);
  int CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string bind_key);
  int CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask);
  int CreateMarketMakerOrderDlg(int id, bool floating);
  int CreateQuickOrderDialog();
  CDockablePane* CreateNewAdvOrderDlg();
  CDockablePane* CreateLateTradeDlg();
  void IniAdvDlgList();
  void EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price, unsigned quantity, int buy, int confirm,
                  int decimals, CString multiplier);
  void ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity, int buy,
                     int t_plus_1, int confirm);
  void QuickOrder(LPCWSTR account, LPCWSTR symbol, unsigned quantity);

  // The order sender's pane list and its last pane (in MDI mode the frame's last advanced
  // pane).
  OrderPaneList& GetAdvDlgList();
  CDockablePane* GetLastDlg();

  // Copies the user record into the order sender; 1.
  int SetUserInfo(const taguserInfo* user);

  // 0; SaveState saves nothing and answers 1; Exit empties the pane list and answers 0.
  int Run();
  int SaveState();
  int Exit();
};

class IAdvanceOrderReflector {
 public:
  IAdvanceOrderReflector() = default;
  IAdvanceOrderReflector(const IAdvanceOrderReflector& other) = default;
  IAdvanceOrderReflector& operator=(const IAdvanceOrderReflector& other) = default;
  // Empties the module's pane list (IOrderTicket::Exit); a host that is destroyed is also
  // unbound from the order sender when it is the one bound.
  virtual ~IAdvanceOrderReflector();

  // Loads text `id` through the framework's string tables (the program's and its extension
  // libraries') into `buffer`, which holds kLoadResStringChars units; non-zero when found.
  virtual int LoadResString(unsigned id, WCHAR* buffer);
  virtual int WriteLog(LPCWSTR text);
  // The sender has just written its reference into the request; the host records it so
  // that the credit-check resubmission finds it again (CCommData::GetCrateOrderByref).
  virtual int OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE* request);
  virtual int OnInsertLateTrade(tagCLIENT_TRADE_REQUESTCREATE* request);
  virtual int OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP* reply, unsigned long reference);
  virtual int OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* request);
  virtual int OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP* reply, long reference);
  // The host makes a pane of `pane_class` in its main frame and hands it back in `pane`
  // (null when none was made). Without an override each throws std::runtime_error
  // "The method or operation is not implemented.".
  virtual void CreateAdvOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane,
                                  korvane_common::FuturesOptionsType kind);
  virtual void CreateQuickOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane);
  virtual void CreateMarketMakerOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane);

  // Stores IOrderTicket::GetInstance() and binds this reflector to the order sender. A host
  // calls it once, from its constructor.
  void init();
  IOrderTicket*& GetAdvOrder() { return m_pAdvOrder; }

  // The room LoadResString writes into: at most this many units, terminator included.
  static constexpr int kLoadResStringChars = 1024;

 private:
  IOrderTicket* m_pAdvOrder = nullptr;
};

}  // namespace AdvanceOrderModule

// The product feature object of this build, for the order panes and the workspace.
class ProductFeatureAdvanceFactory {
 public:
  ProductFeatureAdvanceFactory& operator=(const ProductFeatureAdvanceFactory&) { return *this; }

  // The client build's feature object (ProductOstrelClientEnterOrderFeature).
  static boost::shared_ptr<ProductEnterOrderFeature> MakeAdvanceOrderDialogRuntimeClass();

 private:
  // 1 and 3 make the client build's object, 2 the second broker's.
  template <int kBuild>
  static boost::shared_ptr<ProductEnterOrderFeature> DoMakeAdvanceOrderDialogRuntimeClass();
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TICKET_H_
