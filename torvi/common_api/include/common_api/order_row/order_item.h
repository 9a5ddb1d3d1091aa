// COrderItem: the row of every order list: one order record as the order lists and pushes
// fill it, the values derived from it and from its symbol, and 48 display texts, one per
// column slot. Rows are held by boost::shared_ptr and copied deep (Clone).
//
// No lock and no thread of its own: its operations run on the caller's thread.
#ifndef COMMON_API_ORDER_ROW_ORDER_ITEM_H_
#define COMMON_API_ORDER_ROW_ORDER_ITEM_H_

#include <array>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/order_list_replies.h"

// True when the two differ by less than 1e-7.
bool IsSamePrice(double first, double second);

class COrderItem {
 public:
  using Record = tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream;
  // The display code of a row's status, 0 to 31.
  using InerOrderStateType = int;
  // The list a row belongs to; the order documents give the values their meaning.
  enum eOrderList : int {};
  static constexpr int kColumnCount = 48;
  // Slots this row's own operations read or write.
  enum ColumnSlot : int {
    kOrderNoSlot = 0,
    kSymbolSlot = 2,
    kShowHideSlot = 18,
    kAccountNameSlot = 30,
  };

  // The empty row: AckStatus 1, no pending action, shown, every text empty.
  COrderItem();
  // The row of one list item; with `symbol_details` the symbol's details are applied.
  COrderItem(const Record& item, bool symbol_details);
  COrderItem(const COrderItem& other) = default;
  // Takes the other row whole, except that an empty account name keeps this row's, and
  // the date-time values and the option flag stay this row's.
  COrderItem& operator=(const COrderItem& other);

  boost::shared_ptr<COrderItem> Clone() const;
  // Folds another item of the same order into this row: a filled row adds the fill,
  // weighting the fill prices by quantity; another adds the order quantity, weighting the
  // prices, and takes the other's legs.
  void MergeFill(const COrderItem& other);

  // 0 other, 1 filled, 2 trigger without a fill, 3 queued with a fill, 4 trigger with a
  // fill, 5 market-making without a leg fill, 6 with one.
  int GetInerOrderState() const;
  bool HasFill() const;
  bool CanSplit() const;
  bool IsHKF() const;

  // Only a finished order (status 5 to 8) is shown or hidden: its slot 18 and the order
  // display status follow; the server is told unless `local_only`. 1 when done, else 0.
  int SetShowHide(int show, bool local_only);
  // The name of an account details item (null changes nothing).
  void SetAccountName(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* details_item);
  void SetPendingAction(int action) { m_nPendingAction = action; }

  int GetPendingAction() const { return m_nPendingAction; }
  double GetTickSize() const { return m_dTickSize; }
  int GetTicksPerPoint() const { return m_nTicksPerPoint; }
  bool GetOptionClassFlag() const { return m_bOptionClassFlag; }
  bool GetMultiPriceFill() const { return m_bMultiPriceFill; }
  int GetPriceDecimals() const { return m_nPriceDecimals; }
  int GetShowFlag() const { return m_nShowFlag; }
  double GetAveragePrice() const { return m_dAveragePrice; }
  int GetBidFillQty() const { return m_nBidFillQty; }
  int GetAskFillQty() const { return m_nAskFillQty; }
  Record& GetRecord() { return m_Record; }
  const Record& GetRecord() const { return m_Record; }
  const std::array<CString, kColumnCount>& GetColumnTexts() const { return m_ColumnTexts; }
  CString GetOrderNoText() const { return m_ColumnTexts[kOrderNoSlot]; }
  const COleDateTime& GetInputDateTimeValue() const { return m_InputDateTimeValue; }
  const COleDateTime& GetOrderDateValue() const { return m_OrderDateValue; }
  const COleDateTime& GetOrderTimeValue() const { return m_OrderTimeValue; }
  const COleDateTime& GetExecDateValue() const { return m_ExecDateValue; }
  const COleDateTime& GetExecTimeValue() const { return m_ExecTimeValue; }

 private:
  // The texts of the slots above, from the record.
  void BuildColumnTexts();
  // The symbol's price decimals, ticks and option flag, when the local database has it.
  void ApplySymbolDetails();

  Record m_Record;
  COleDateTime m_InputDateTimeValue;
  COleDateTime m_OrderDateValue;
  COleDateTime m_OrderTimeValue;
  COleDateTime m_ExecDateValue;
  COleDateTime m_ExecTimeValue;
  int m_nPendingAction = -1;
  int m_nPriceDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 0;
  double m_dAveragePrice = 0;
  int m_nShowFlag = 1;
  // The legs of a market-making order as followed from pushes.
  double m_dBidFillPrice = 0;
  double m_dAskFillPrice = 0;
  int m_nBidFillQty = 0;
  int m_nAskFillQty = 0;
  std::array<CString, kColumnCount> m_ColumnTexts;
  bool m_bOptionClassFlag = false;
  bool m_bMultiPriceFill = false;
};

#endif  // COMMON_API_ORDER_ROW_ORDER_ITEM_H_
