// CSplitOrderMode: the model behind the split order dialog. It asks the trade server for an
// order's detail, its fills and the split arrangements of one fill, completes the prices
// with the symbol's decimals, keeps the three record sets and submits the New arrangements
// of a fill; every result reaches the dialog through its four result functions.
//
// Threads: the reply functions run on the API thread and only build records; the closures
// they leave, the symbol continuations and every other operation run on the UI thread. The
// model is every handle's visitor, so the safe-close chain drops what is pending for it.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_MODE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_MODE_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "child_order/split_order_records.h"
#include "mfc/c_string.h"

class CAPITrait;

class CSplitOrderMode {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  // Why a submit did not go out.
  enum SubmitRefusal { kSent = 0, kUnknownSymbol, kFieldTooLong };

  CSplitOrderMode();
  CSplitOrderMode(const CSplitOrderMode&) = delete;
  CSplitOrderMode& operator=(const CSplitOrderMode&) = delete;
  ~CSplitOrderMode();

  void RequestOrderDetail(const CString& orderNo);
  void RequestFillRecords(const CString& orderNo);
  void RequestArrangements(const CString& orderNo, const CString& tradeNo);
  // Sends the New rows of the arrangements for fill `fillIndex` (std::out_of_range outside
  // the fills). "Invalid Symbol!" is shown for a symbol the database lacks; an identifier too
  // long for its field is logged. Either way nothing goes out and the refusal is answered.
  SubmitRefusal SubmitSplit(int fillIndex);

  boost::shared_ptr<SplitOrder::COrderDetail> GetOrderDetail() const { return m_pOrderDetail; }
  boost::shared_ptr<SplitOrder::CFillRecords> GetFillRecords() const { return m_pFillRecords; }
  boost::shared_ptr<SplitOrder::CArrangements> GetArrangements() const { return m_pArrangements; }
  // std::out_of_range outside the vectors.
  boost::shared_ptr<SplitOrder::CFillRecord> GetFillRecord(int n) const;
  boost::shared_ptr<SplitOrder::CArrangement> GetArrangement(int n) const;
  int GetFillCount() const;
  int GetArrangementCount() const;

  // The fill's quantity against every arrangement that is not rejected; equality passes.
  bool CanAddSplitQty(int fillIndex) const;
  // Makes row `row` New and appends a blank row when its quantity is not 0: the new row
  // count; otherwise 0 and nothing changes.
  int AddArrangement(int row);
  // The new row count.
  int RemoveArrangement(int row);
  // Empties the stored records, as a new order or fill is loaded.
  void ClearArrangements();

  void SetOrderDetailFunc(boost::function<void(boost::shared_ptr<SplitOrder::COrderDetail>)> f) {
    m_OrderDetailFunc = f;
  }
  void SetFillRecordsFunc(boost::function<void(boost::shared_ptr<SplitOrder::CFillRecords>)> f) {
    m_FillRecordsFunc = f;
  }
  void SetArrangementsFunc(boost::function<void(boost::shared_ptr<SplitOrder::CArrangements>)> f) {
    m_ArrangementsFunc = f;
  }
  void SetSubmitResultFunc(boost::function<void(bool)> f) { m_SubmitResultFunc = f; }

  // Reply functions, bound into the handles (API thread).
  void OnOrderDetailRsp(const Handle& handle, Closure* closure);
  void OnFillRecordsRsp(const Handle& handle, Closure* closure);
  void OnArrangementsRsp(const Handle& handle, Closure* closure);
  void OnSubmitRsp(const Handle& handle, Closure* closure, boost::shared_ptr<SplitOrder::CArrangements> submitted);

  // How handles go out; by default their own Request.
  void SetSenderForTesting(Sender sender) { m_Sender = sender; }

 private:
  void Send(const Handle& handle);
  void LoadOrderDetailSymbol(boost::shared_ptr<SplitOrder::COrderDetail> detail);
  bool OnOrderDetailSymbol(boost::shared_ptr<SplitOrder::COrderDetail> detail, void* symbolDetail);
  void ApplyOrderDetail(boost::shared_ptr<SplitOrder::COrderDetail> detail, int decimals);
  void LoadFillRecordsSymbol(boost::shared_ptr<SplitOrder::CFillRecords> fills);
  bool OnFillRecordsSymbol(boost::shared_ptr<SplitOrder::CFillRecords> fills, void* symbolDetail);
  void ApplyFillRecords(boost::shared_ptr<SplitOrder::CFillRecords> fills, int decimals);
  void OnArrangements(boost::shared_ptr<SplitOrder::CArrangements> arrangements);
  void OnSubmitResult(boost::shared_ptr<SplitOrder::CArrangements> submitted, bool accepted);

  boost::shared_ptr<SplitOrder::COrderDetail> m_pOrderDetail;
  boost::shared_ptr<SplitOrder::CFillRecords> m_pFillRecords;
  boost::shared_ptr<SplitOrder::CArrangements> m_pArrangements;
  boost::function<void(boost::shared_ptr<SplitOrder::COrderDetail>)> m_OrderDetailFunc;
  boost::function<void(boost::shared_ptr<SplitOrder::CFillRecords>)> m_FillRecordsFunc;
  boost::function<void(boost::shared_ptr<SplitOrder::CArrangements>)> m_ArrangementsFunc;
  boost::function<void(bool)> m_SubmitResultFunc;
  Sender m_Sender;
};

// The Price text a fill price is sent as: the shortest of "%.10f" that keeps one decimal
// ("12.0", "12.5", "1.05"); empty for a price within 1e-7 of zero.
std::string SplitPriceText(double price);

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_MODE_H_
