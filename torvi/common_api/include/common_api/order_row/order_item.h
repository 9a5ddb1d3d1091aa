// COrderItem: the row of every order list: one order record as the order lists and pushes
// fill it, the values derived from it and from its symbol, and 48 display texts, one per
// column slot. Rows are held by boost::shared_ptr and copied deep (Clone).
//
// No lock and no thread of its own: its operations run on the caller's thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_ROW_ORDER_ITEM_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_ROW_ORDER_ITEM_H_

#include <array>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/trade_push_records.h"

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
  // Slots named by the row's own operations.
  enum ColumnSlot : int {
    kOrderNoSlot = 0,
    kStatusSlot = 1,
    kSymbolSlot = 2,
    kShowHideSlot = 18,
    kAccountNameSlot = 30,
    kTriggerSlot = 34,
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
  // The order's direction, 1 buy and 2 sell: Side where the list that made the row fills it
  // (the trigger lists read their BuySell attribute into it), else BuySell.
  int GetBuySellValue() const { return m_Record.Side ? m_Record.Side : m_Record.BuySell; }
  const std::array<CString, kColumnCount>& GetColumnTexts() const { return m_ColumnTexts; }
  CString GetOrderNoText() const { return m_ColumnTexts[kOrderNoSlot]; }
  const COleDateTime& GetInputDateTimeValue() const { return m_InputDateTimeValue; }
  const COleDateTime& GetOrderDateValue() const { return m_OrderDateValue; }
  const COleDateTime& GetOrderTimeValue() const { return m_OrderTimeValue; }
  const COleDateTime& GetExecDateValue() const { return m_ExecDateValue; }
  const COleDateTime& GetExecTimeValue() const { return m_ExecTimeValue; }

  // Pushes and details -------------------------------------------------------------------
  // Fills an empty row from the push of a new order.
  void SetByOrderPush(const tagAE_ORDER_PUSH_RSP* push);
  // Applies a push: 0 after a part fill, 1 after the completing fill, -1 otherwise (also
  // for a null push). `changed`, when given, becomes 1 when the order is finished, an order
  // acknowledgement was accepted or anything shown changed; it is never cleared. A status
  // change plays its order sound.
  int UpdateByOrderPush(const tagAE_ORDER_PUSH_RSP* push, int* changed = nullptr);
  // The same for the client order pushes of the signed-on client: 2 also for a status
  // push to 7 and after the cancelled sound, 3 after the reject sound, 4 for an amendment
  // result with an error; `changed` is set whenever the push reaches the closing steps.
  // Sounds play only for a market the signed-on account trades. A finished order is hidden.
  void SetByOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push);
  int UpdateByOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push, int* changed = nullptr);
  // The symbol's decimals, ticks, strike, call/put, underlying, contract date and kind.
  void ApplySymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail);
  // The same for a row made from pushes: its fill price as a plain grouped number and its
  // market-making slots.
  void ApplySymbolDetailForPush(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail);
  // The symbol values of another row of the same symbol (null changes nothing).
  void CopySymbolDetail(const boost::shared_ptr<COrderItem>& other);
  // What an order detail adds: its descriptive fields always, its numbers and times where
  // the row has none.
  void ApplyOrderDetail(const tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream& detail);

  // Column texts --------------------------------------------------------------------------
  // Every slot and the date-time values from the record.
  void BuildColumnTexts();
  // 0 to 31: a pending action, a part fill, fills at several prices, else the status.
  InerOrderStateType GetDisplayStatusCode() const;
  CString GetStatusText() const;
  // The text the status column shows (slot 1); the row's own operations refresh it with
  // GetStatusText.
  void SetStatusText(const CString& text) { m_ColumnTexts[kStatusSlot] = text; }
  // Texts 13328 and 13322 for order types 1 and 3, else the price.
  CString GetPriceText() const;
  // "Call", "Put" or "-" (not an option).
  CString GetCallPutText() const;
  CString GetStrikeText() const;
  // Slot 34 from the trigger fields.
  void BuildTriggerText();
  // The date and time slots, or the price slots, again in the user's current formats.
  void RebuildDateTimeTexts();
  void RebuildPriceTexts();
  CString GetInputDateText() const;
  CString GetInputTimeText() const;
  CString GetOrderDateText() const;
  CString GetOrderTimeText() const;
  // The library's number text: empty for the missing-value mark, and for about 0 unless
  // `keep_zero`; fixed-point with `decimals`, "," grouping with `thousands`.
  static std::u16string FormatNumber(double value, int decimals, bool keep_zero, bool thousands);

 private:
  // ApplySymbolDetail of the local database's record, when it has one.
  void ApplySymbolDetails();
  // The steps of UpdateByOrderPush by FillType; each answers whether something shown
  // changed, the fills also their result.
  bool ApplyStatusPush(const tagAE_ORDER_PUSH_RSP& push);
  bool ApplyFillPush(const tagAE_ORDER_PUSH_RSP& push, int* result);
  // A part fill (push status 4 or 24) of either push.
  template <typename Push>
  void ApplyPartFill(const Push& push);
  template <typename Push>
  bool ApplyAmendmentPush(const Push& push);
  template <typename Push>
  void ApplySplitPush(const Push& push);
  // Slots 11 and 12 after a push of `status`.
  void SetQuantitySlots(int status, bool market_making);
  void SetFillPriceSlot(bool market_making);
  void SetFillTimeSlots();
  // The symbol values of ApplySymbolDetail, without its slots.
  void TakeSymbolValues(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail);
  // Slots 7, 6, 3, 4, the trigger slot and 8.
  void SetSymbolSlots();
  // The fields both kinds of push give a new order; the trigger fields of a status push;
  // an accepted acknowledgement.
  template <typename Push>
  void TakeNewOrderFields(const Push& push);
  template <typename Push>
  void TakeTriggerFields(const Push& push);
  template <typename Push>
  void AcknowledgeOrder(const Push& push, int* changed);
  // The client push's closing steps.
  int CloseClientPush(const tagCLIENT_ORDER_PUSH_RSP& push, int result, int* changed);
  bool ClientSoundsAllowed() const;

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
  // The symbol's contract date, compact form, from symbol and order details.
  std::string m_strContractDate;
  std::array<CString, kColumnCount> m_ColumnTexts;
  bool m_bOptionClassFlag = false;
  bool m_bMultiPriceFill = false;
  // A status change of a client push played its sound.
  bool m_bStatusSoundPlayed = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ORDER_ROW_ORDER_ITEM_H_
