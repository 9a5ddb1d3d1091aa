// CCoverCallModel: the data of an account's COVER CALL tab. It asks for the account's
// cover-call values (CLIENT_COVERCALL_QUERYVALUE), follows its cover-call push, builds the
// rows off the UI thread and hands them to the view on it, and sends the create, amend and
// cancel requests of a cover, reporting each success (order number and quantity) to the view.
//
// CoverCallListData: one row, six texts filled once from a reply or push item: the order
// number, the uncovered quantity (the quantity less the covered one, never below 0), the
// quantity, the covered quantity, the symbol and the trade number.
//
// Threads: the requests and the callbacks on the UI thread; the reply and push handlers on
// the API thread, where they build new row vectors and hand them over in their closures.
// A delivery to a missing callback is a programming error: it fails a DCHECK and is dropped.
// A key text too long for its request field is refused (false, nothing sent): a cut key
// would name another trade.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_MODEL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_MODEL_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
struct BasePushRespond;

class CoverCallListData {
 public:
  // The layout of a reply's and a push's items.
  struct Item {
    const char* order_no;
    std::size_t order_no_size;
    const char* trade_no;
    std::size_t trade_no_size;
    const char* symbol;
    std::size_t symbol_size;
    int qty;
    int cover_qty;
  };

  void SetFromItem(const Item& item);
  template <class Record>
  void SetFromRecord(const Record& record) {
    SetFromItem({record.OrderNo, sizeof(record.OrderNo), record.TradeNo, sizeof(record.TradeNo), record.Symbol,
                 sizeof(record.Symbol), record.Qty, record.CoverQty});
  }

  CString GetOrderNo() const { return m_strOrderNo; }
  CString GetUncoveredQty() const { return m_strUncoveredQty; }
  CString GetQty() const { return m_strQty; }
  CString GetCoverQty() const { return m_strCoverQty; }
  CString GetSymbol() const { return m_strSymbol; }
  CString GetTradeNo() const { return m_strTradeNo; }
  int GetQtyValue() const { return m_nQty; }
  int GetCoverQtyValue() const { return m_nCoverQty; }

 private:
  CString m_strOrderNo;
  CString m_strUncoveredQty;
  CString m_strQty;
  CString m_strCoverQty;
  CString m_strSymbol;
  CString m_strTradeNo;
  int m_nQty = 0;
  int m_nCoverQty = 0;
};

class CCoverCallModel {
 public:
  using Rows = std::vector<boost::shared_ptr<CoverCallListData>>;
  using ListCallback = boost::function<void(boost::shared_ptr<Rows>, int)>;
  using ResultCallback = boost::function<void(const CString&, const int&)>;

  CCoverCallModel();
  ~CCoverCallModel();
  CCoverCallModel(const CCoverCallModel&) = delete;
  CCoverCallModel& operator=(const CCoverCallModel&) = delete;

  ListCallback m_fnListUpdate;
  ResultCallback m_fnRequestResult;

  // Registers the account's push and asks for its values; false for an empty account or
  // one too long for the request.
  bool ReqCoverCallQueryValue(std::string account);
  bool ReqCoverCallCreate(const CString& trade_no, const CString& order_no, const CString& symbol, int quantity);
  bool ReqCoverCallAmend(const CString& trade_no, const CString& order_no, const CString& symbol, int quantity);
  bool ReqCoverCallCancel(const CString& trade_no, const CString& order_no, const CString& symbol, int quantity);
  void ClearData();
  void GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

  const std::string& GetAccount() const { return m_strAccount; }
  boost::shared_ptr<Rows> GetRows() const { return m_pRows; }

  // Reply and push handlers: API thread.
  void API_client_covercall_queryvalue_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure);
  void API_client_covercall_request_amend_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                              boost::function<void()>* closure, const CString& order_no, int quantity);
  void API_client_covercall_requestcancel_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                              boost::function<void()>* closure, const CString& order_no, int quantity);
  void API_client_covercall_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                              boost::function<void()>* closure, const CString& order_no, int quantity);
  void OnRtn_CoverCallPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  // UI thread.
  void UpdateCoverCallList(boost::shared_ptr<Rows> rows, int count);
  void ReportResult(const CString& order_no, int quantity);

 private:
  template <class Handle, class Answer>
  bool SendCover(boost::shared_ptr<Handle> handle, Answer answer, const CString& order_no, int quantity);
  // A create's, amend's or cancel's answer: the server's refusal thrown, a success reported.
  template <class Handle>
  void OnCoverAnswer(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                     const CString& order_no, int quantity);

  std::string m_strAccount;
  boost::shared_ptr<Rows> m_pRows;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_COVER_CALL_MODEL_H_
