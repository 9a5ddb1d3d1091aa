// The rows of the order details dialog, each copied from one record of a reply on the API
// thread and handed to the UI thread inside the closure that fills its list. Texts are wide,
// converted from the reply's narrow texts with the ANSI code page.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAIL_RECORDS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAIL_RECORDS_H_

#include "mfc/c_string.h"

// The order itself (SIMPLE_ORDER_DETAIL_LIST).
struct ApiOrderDetailData {
  CString OrderNo, AccountID, Exchange, Symbol;
  int Side = 0;
  double Price = 0;
  int OI = 0;
  int OrderQty = 0, LeavesQty = 0, Status = 0;
  CString AccountType, Currency, HandlingAE, Dealer, InputDateTime;
  int OV = 0;
  CString ExpiryDate;
  int FIFO = 0, OpenClose = 0, TriggerOrder = 0;
  CString Comment, InputIPAddress, OrderDateTime, RequestBy;
  int From = 0;
  // Worked out here from the symbol and the account, not taken from the reply.
  int ClientInfo = 0;
  int OthersOrder = 0;
  CString ExchangeOrderNo, RejectDesc, AckDateTime;
  // The yes or no text of the reply's T_Plus_1 (empty for any other value).
  CString TPlus1;
  CString QueuedDateTime;
  int FuturesOptions = 0;
  double FillPrice = 0;
  int FillQty = 0, SplitQty = 0, TriggerType = 0;
  double TriggerPrice = 0;
  int AckStatus = 0, FillCount = 0;
  CString TriggerTime;
  double TriggerTolerPrice = 0, TriggerToler = 0, TriggerTolerGain = 0, TriggerTolerLoss = 0;
  CString EServiceType, ServiceTypeEDesc, ServiceTypeCDesc, ServiceTypeGBDesc;
  double TriggerStepValue = 0;
  CString ExeDateTime;
  int MMOrder = 0;
  double BidPrice = 0;
  int BidQty = 0;
  double AskPrice = 0;
  int AskQty = 0;
  double BidAveFillPrice = 0;
  int BidLeavesQty = 0;
  double AskAveFillPrice = 0;
  int AskLeavesQty = 0;
  int TriggerAskSpread = 0, TriggerBidSpread = 0, TriggerAutoRegen = 0, TriggerRegCount = 0;
};

// One amendment (CLIENT_ORDER_LISTAMENDMENT). The three states come from characters 3, 4
// and 5 of StatusFlag.
struct ApiOrderAmendData {
  CString OrderNo;
  int SeqNo = 0, Qty = 0;
  double Price = 0;
  // The kind of amendment, 1 to 7.
  int Status = 0;
  int OldStatus = 0, NewStatus = 0, ApprovalState = 0;
  CString Comment;
  int OldQty = 0;
  double OldPrice = 0;
  CString StatusFlag, RequestDateTime, RequestBy;
  int StatusFlag0 = 0, StatusFlag6 = 0, StatusFlag7 = 0;
  CString AppRejComment, Condition, OldCondition;
  // Non-zero for a two-sided order.
  int MMOrder = 0;
  double BidPrice = 0;
  int BidQty = 0;
  double OldBidPrice = 0;
  int OldBidQty = 0;
  double AskPrice = 0;
  int AskQty = 0;
  double OldAskPrice = 0;
  int OldAskQty = 0;
};

// One fill (CLIENT_ORDER_LISTEXECUTIONS).
struct ApiOrderListData {
  CString OrderNo, TradeNo;
  int SeqNo = 0, FillQty = 0;
  double FillPrice = 0;
  CString FillDateTime, ExchangeOrderNo;
  int ExchangeSeqNo = 0, DealNo = 0;
  CString FillSymbol;
  int SplitQty = 0, BuySell = 0;
  CString ClearDate;
};

// The market-making record (the first of CLIENT_ORDER_LISTMM); its prices read from texts.
struct TagApiOrderMMData {
  CString Symbol;
  double BidPrice = 0;
  int BidQty = 0;
  double AskPrice = 0;
  int AskQty = 0, StrategyID = 0;
  CString Symbol_1, Symbol_2, Symbol_3;
  double Adjustment = 0;
  int Bid_Spread = 0, Ask_Spread = 0, Bid_Spread_1 = 0, Ask_Spread_1 = 0;
  double Threshold = 0, Threshold_1 = 0, MinFairBid = 0, MaxFairAsk = 0;
  int ExeQty2Cancel = 0, AutoSettle = 0;
  CString Settle_Symbol;
  int SettleSpread = 0;
  CString Settle_Symbol_1;
  int SettleSpread_1 = 0, SettleBoundSpread = 0;
};

// One credit decision (CREDIT_ORDERDETAILS_LIST).
struct ApiCreditOrderData {
  int CreditSeqNo = 0;
  CString OrderDateTime;
  int Status = 0;
  CString CreditReason, AppRejDateTime, AppRejBy, AppRejComment;
  int Action = 0, OrderQty = 0;
  double Price = 0, OldPrice = 0;
  int OldOrderQty = 0;
  double CreditAmount = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_ORDER_DETAIL_RECORDS_H_
