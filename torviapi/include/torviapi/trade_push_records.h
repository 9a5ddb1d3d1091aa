// The push records of the trade session: what each trade push parser builds from its push
// element and hands to the broadcast manager (or, for the system and AE status pushes, to the
// trade callback interface).
//
// Byte-packed like every push record; fields follow BasePushRespond in wire order. A record
// that carries items owns its arrays and frees them when destroyed, so it is not copyable.
// Fields marked "missing" hold DBL_MAX when the server sent an empty value.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_TRADE_PUSH_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_TRADE_PUSH_RECORDS_H_

#include "torviapi/base_push_respond.h"
#include "win32/types.h"

#pragma pack(push, 1)

// A base for records that own arrays: no copies.
struct TradePushWithItems : BasePushRespond {
  // Declared because the deleted copy constructor below suppresses the implicit default
  // constructor, and without one the derived records could not be created empty and then filled.
  TradePushWithItems() = default;
  // The derived records free raw array pointers in their destructors, so a memberwise copy would
  // leave two records deleting the same array. Declaring it deleted also leaves no implicit move,
  // so such a record is passed by pointer.
  TradePushWithItems(const TradePushWithItems&) = delete;
  // Assignment would do the same and also lose the array the target held before.
  TradePushWithItems& operator=(const TradePushWithItems&) = delete;
};

// Type 3.
struct tagCLIENT_ORDER_PUSH_RSP : BasePushRespond {
  int RefNo = 0;
  int Action = 0;
  char BroadcastSymbol[50] = {};
  // Holds 11 characters and the terminator, while ToAccountID below and the AccountID of the
  // credit order push have 31 bytes. Size a copy between them by the destination.
  char AccountID[12] = {};
  char TimeStamp[24] = {};
  // Packing leaves no padding, so this int starts 4 + 4 + 50 + 12 + 24 = 94 bytes after RefNo, not
  // at an aligned 96. Read the members through the record, not through an int or double pointer
  // taken to one of them.
  int Status = 0;
  char Exchange[10] = {};
  char OrderNo[21] = {};
  char Symbol[50] = {};
  int ClientInfo = 0;
  char CustomerInfo[22] = {};
  int OpenClose = 0;
  int BuySell = 0;
  int OV = 0;
  int OI = 0;
  int FIFO = 0;
  int From = 0;
  char InputDate[24] = {};
  char ExpiryDate[24] = {};
  // Zero is the value of a new record, not the mark of an empty price; compare with DBL_MAX before
  // showing the price or calculating with it.
  double Price = 0;  // missing
  int Qty = 0;
  char OrderDate[24] = {};
  char RequestBy[31] = {};
  char SalesRep[255] = {};
  char HandlingAE[255] = {};
  int Warning = 0;
  int FillType = 0;
  // Far wider than the 21-byte TradeNo of the cover call push, so a number taken from here may not
  // fit there.
  char TradeNo[162] = {};
  char ExchangeOrderNo[50] = {};
  int ExchangeSeqNo = 0;
  double DealPrice = 0;  // missing
  int DealQty = 0;
  int RemainQty = 0;
  int AckStatus = 0;
  int FillAckRetStatus = 0;
  int ActionType = 0;
  double FromPrice = 0;  // missing
  double ToPrice = 0;    // missing
  int FromQty = 0;
  int ToQty = 0;
  int FromStatus = 0;
  int ToStatus = 0;
  int AmendRetStatus = 0;
  int AmendSeqNo = 0;
  int TriggerOrder = 0;
  int TriggerType = 0;
  // The trigger tolerances and prices are numbers here, whereas the create and amend requests
  // carry them as 21-byte text. Filling a request from a push therefore needs formatting, not a
  // byte copy.
  double TriggerToler = 0;
  double TriggerTolerPrice = 0;
  double TriggerTolerGain = 0;
  double TriggerTolerLoss = 0;
  double TriggerPrice = 0;
  // A double here but an int in the trigger order requests, so a fractional step is cut when
  // assigned back.
  double TriggerStepValue = 0;
  double TriggerStep = 0;
  int TrailingStop = 0;
  char TriggerTime[24] = {};
  char TriggerReference[255] = {};
  int DealNo = 0;
  int SplitSeqNo = 0;
  double SplitPrice = 0;
  int SplitQty = 0;
  char ToAccountID[31] = {};
  // Narrow text, unlike the WCHAR Comment of the credit order push; moving one into the other
  // needs a conversion.
  char Comment[255] = {};
  int SplitSource = 0;
  int SplitActStatus = 0;
  int SplitRetStatus = 0;
  int OthersOrder = 0;
  int ErrNo = 0;
  char ErrDesc[255] = {};
  int StaffOrder = 0;
  double AveFillPrice = 0;  // missing
  char PATSChannel[30] = {};
  int T_Plus_1 = 0;
  int CoverQty = 0;
  char FillExchangeTime[24] = {};
  char ReponseTime[24] = {};
  char TriggerExecutedTime[24] = {};
  // A single byte with no padding after it: DecInPremium begins at the very next byte, and
  // changing this type would shift every later field of the record.
  unsigned char HasAveFillPrice = 0;
  // A double here, while the position push declares its DecInPremium as an int.
  double DecInPremium = 0;
  int MutlFillDifPri = 0;
  int NoShowPopup = 0;
  char OrderSymbol[50] = {};
  int MMBuySell = 0;
  int MMOrder = 0;
  double BidPrice = 0;
  int BidQty = 0;
  double AskPrice = 0;
  int AskQty = 0;
  int BidLeavesQty = 0;
  int AskLeavesQty = 0;
  int RemainBidQty = 0;
  int RemainAskQty = 0;
  double BidAveFillPrice = 0;  // missing
  double AskAveFillPrice = 0;  // missing
  int TriggerAskSpread = 0;
  int TriggerBidSpread = 0;
  int TriggerAutoRegen = 0;
  int TriggerRegCount = 0;
  int StrategyID = 0;
  char SettleOrderNo[21] = {};
  int HasQRXCover = 0;
};

// Type 4: the order push of an account executive's accounts.
struct tagAE_ORDER_PUSH_RSP : BasePushRespond {
  int RefNo = 0;
  int Action = 0;
  char BroadcastSymbol[50] = {};
  char AccountID[12] = {};
  char TimeStamp[24] = {};
  int Status = 0;
  char Exchange[10] = {};
  char OrderNo[21] = {};
  char Symbol[50] = {};
  int ClientInfo = 0;
  char CustomerInfo[22] = {};
  int OpenClose = 0;
  int BuySell = 0;
  int OV = 0;
  int OI = 0;
  int FIFO = 0;
  int From = 0;
  char InputDate[24] = {};
  // Stands before ExpiryDate, where the client order push has it after Qty. The two order records
  // look alike but differ in order and sizes from here on, so carry values over field by field and
  // never by cast or memcpy.
  char OrderDate[24] = {};
  char ExpiryDate[24] = {};
  // Not marked as missing, unlike the Price of the client order push, so code shared by both
  // records cannot rely on DBL_MAX to tell an empty price here.
  double Price = 0;
  int Qty = 0;
  char HandlingAE[255] = {};
  // 255 bytes against 31 in the client order push; a long name copied from here to there must be
  // cut and terminated.
  char RequestBy[255] = {};
  char SalesRep[255] = {};
  int FillType = 0;
  char TradeNo[162] = {};
  char ExchangeOrderNo[50] = {};
  int ExchangeSeqNo = 0;
  double DealPrice = 0;  // missing
  int DealQty = 0;
  int RemainQty = 0;
  int AckStatus = 0;
  int FillAckRetStatus = 0;
  int ActionType = 0;
  double FromPrice = 0;  // missing
  double ToPrice = 0;    // missing
  int FromQty = 0;
  int ToQty = 0;
  int FromStatus = 0;
  int ToStatus = 0;
  int AmendRetStatus = 0;
  int AmendSeqNo = 0;
  int TriggerOrder = 0;
  int TriggerType = 0;
  double TriggerToler = 0;
  // The four tolerances come as plain, loss, gain, price here, and as plain, price, gain, loss in
  // the client order push. All are doubles, so a positional mix-up would compile without a word.
  double TriggerTolerLoss = 0;
  double TriggerTolerGain = 0;
  double TriggerTolerPrice = 0;
  double TriggerPrice = 0;
  double TriggerStepValue = 0;
  double TriggerStep = 0;
  int TrailingStop = 0;
  char TriggerTime[24] = {};
  char TriggerReference[255] = {};
  int DealNo = 0;
  int SplitSeqNo = 0;
  double SplitPrice = 0;
  int SplitQty = 0;
  char ToAccountID[31] = {};
  char Comment[255] = {};
  int SplitSource = 0;
  int SplitActStatus = 0;
  int SplitRetStatus = 0;
  int OthersOrder = 0;
  // This push has the error text but no ErrNo, so code handling both order pushes cannot decide by
  // the number alone.
  char ErrDesc[255] = {};
  int StaffOrder = 0;
  char PATSChannel[30] = {};
  double AveFillPrice = 0;  // missing
  int T_Plus_1 = 0;
  int CoverQty = 0;
  char FillExchangeTime[24] = {};
  unsigned char HasAveFillPrice = 0;
  int MutlFillDifPri = 0;
  int MMBuySell = 0;
  int MMOrder = 0;
  double BidPrice = 0;
  int BidQty = 0;
  double AskPrice = 0;
  int AskQty = 0;
  int BidLeavesQty = 0;
  int AskLeavesQty = 0;
  int RemainBidQty = 0;
  int RemainAskQty = 0;
  double BidAveFillPrice = 0;  // missing
  double AskAveFillPrice = 0;  // missing
  int TriggerAskSpread = 0;
  int TriggerBidSpread = 0;
  int TriggerAutoRegen = 0;
  int TriggerRegCount = 0;
  int StrategyID = 0;
};

// Type 19: an order waiting for, or given, credit approval.
struct tagCREDIT_ORDER_PUSH_RSP : BasePushRespond {
  int RefNo = 0;
  int CreditSeqNo = 0;
  char TimeStamp[24] = {};
  int Action = 0;
  // Has room for 30 characters, while the order pushes hold 11; matching a credit order to an
  // order push by account must allow for the shorter field.
  char AccountID[31] = {};
  char AccountName[100] = {};
  char OrderNo[21] = {};
  int Status = 0;
  char Exchange[10] = {};
  char Symbol[50] = {};
  int ClientInfo = 0;
  char CustomerInfo[22] = {};
  int OpenClose = 0;
  int BuySell = 0;
  int OV = 0;
  int OI = 0;
  int FIFO = 0;
  char SalesRep[255] = {};
  char HandlingAE[255] = {};
  char InputDate[24] = {};
  char OrderDate[24] = {};
  // The expiry date of a good-till-date order (OV 4), else the order date.
  char ExpiryDate[24] = {};
  double Price = 0;
  int Qty = 0;
  int Warning = 0;
  char RequestBy[31] = {};
  int FillType = 0;
  int AmendRetStatus = 0;
  int AmendSeqNo = 0;
  int ErrNo = 0;
  char ErrDesc[255] = {};
  int ActionType = 0;
  double FromPrice = 0;  // missing
  double ToPrice = 0;    // missing
  int FromQty = 0;
  int ToQty = 0;
  int TriggerOrder = 0;
  int TriggerType = 0;
  double TriggerPrice = 0;
  char TriggerTime[24] = {};
  char TriggerReference[255] = {};
  char AppRejDateTime[24] = {};
  char AppRejBy[255] = {};
  char TradeNo[162] = {};
  int DealNo = 0;
  int ExchangeSeqNo = 0;
  int SplitSeqNo = 0;
  double SplitPrice = 0;
  int SplitQty = 0;
  char ToAccountID[31] = {};
  char ToAccountName[100] = {};
  // 255 counts WCHAR elements, not bytes. Give element-based functions 255 and byte-based ones
  // sizeof(Comment).
  WCHAR Comment[255] = {};
  int SplitRetStatus = 0;
  int SplitActStatus = 0;
  int SplitSource = 0;
  // The fill is named FillPrice and FillQty here, where the order pushes say DealPrice and
  // DealQty, and this price is not marked as missing.
  double FillPrice = 0;
  int FillQty = 0;
  int OthersOrder = 0;
  double CreditAmount = 0;
  int StaffOrder = 0;
  int T_Plus_1 = 0;
  char Currency[10] = {};
  // Not carried by this push; left empty.
  WCHAR TrailingText[255] = {};
};

// Type 31.
struct _order_showhide_push_t : BasePushRespond {
  char TimeStamp[24] = {};
  char UserID[255] = {};
  // OrderNo, UserID and StatusFlag have the sizes they have in _user_orders_showhide_update_t, so
  // they fit back unchanged. The account, requester and origin of that request are not carried
  // here.
  char OrderNo[21] = {};
  char StatusFlag[20] = {};
};

// Type 1. Currency and Exchange follow the margin account type (NHK: as sent; CNY types:
// "CNY"/"HKF"; others "HKD"/"HKF").
struct tagCLIENT_MARGINVALUES_PUSH_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  int MarginAccountType = 0;
  double Levy = 0;
  double ExchangeFee = 0;
  double Commission = 0;
  double PL = 0;
  double FPL = 0;
  double ClientMargin = 0;
  double OpenBal = 0;
  double MaxMargin = 0;
  int Period = 0;
  double MarginPercent = 0;
  double MaintainPercent = 0;
  double CashIO = 0;
  double CashFreeze = 0;
  double CreditLimit = 0;
  double AdjustedPremium = 0;
  double TransactionAmount = 0;
  char Currency[10] = {};
  char Exchange[10] = {};
  double ContractValue = 0;
  double EqtHKD_MaxMargin = 0;
};

// Type 2.
struct tagCLIENT_MARGINPOSITION_PUSH_RSP : TradePushWithItems {
  // Many records here nest a type of this name, each with its own layout, so outside its record it
  // must be qualified. The packing covers nested types too, and array elements follow each other
  // without gaps.
  struct _ItemDataStream {
    char Symbol[50] = {};
    int PrevNet = 0;
    // Test each sum for DBL_MAX before totalling: DBL_MAX + 100 is still DBL_MAX in a double, so
    // one missing value swallows the rest, and two of them add up to infinity.
    double PrevSum = 0;  // missing
    int LongQty = 0;
    int ShortQty = 0;
    double LongSum = 0;        // missing
    double LongTotalSum = 0;   // missing
    double ShortSum = 0;       // missing
    double ShortTotalSum = 0;  // missing
    int CoverQty = 0;
    double ContractSize = 0;
    int NotShowQuoteBoard = 0;
    int TicksPerPoint = 0;
    int DecInPremium = 0;
    char Currency[10] = {};
    char Exchange[10] = {};
  };
  struct _PositionDataStream {
    int OfficeType = 0;
    char OrderNo[21] = {};
    char Symbol[50] = {};
    // Room for 9 characters and the terminator: an eight-digit date fits, one of ten characters
    // with separators does not.
    char TradeDate[10] = {};
    int BuySell = 0;
    int Qty = 0;
    int CoverQty = 0;
    double Price = 0;
    int FIFO = 0;
    char TradeNo[162] = {};
    double TradePL = 0;
    double SymbolPL = 0;
  };
  // Both arrays must come from new[]. Deleting a null pointer does nothing, so a record with only
  // one array, or none, is destroyed correctly. As an override it also runs when the record is
  // deleted through a BasePushRespond pointer, which is how the subscriber list lets go of one.
  ~tagCLIENT_MARGINPOSITION_PUSH_RSP() override {
    delete[] Positions;
    delete[] Summaries;
  }

  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  int MarginAccountType = 0;
  int SymbolPLType = 0;
  char Exchange[10] = {};
  char Currency[10] = {};
  // Bounds Positions only; Summaries has its own count below. Nothing in the record ties a count
  // to its array, so whoever fills it must set both together.
  int PositionCount = 0;
  _PositionDataStream* Positions = nullptr;
  int SummaryCount = 0;
  _ItemDataStream* Summaries = nullptr;
};

// Type 23.
struct tagCLIENT_MARGINDELTA_PUSH_RSP : TradePushWithItems {
  // Packed to 50 + 8 = 58 bytes, where natural alignment would give 64.
  struct _ItemDataStream {
    char SymbolClass[50] = {};
    double Delta = 0;
  };
  ~tagCLIENT_MARGINDELTA_PUSH_RSP() override { delete[] Summaries; }

  char BroadcastSymbol[50] = {};
  // Starts at -1 where the other records here start at 0, so an Action of 0 from the server can be
  // told from one that was not filled in.
  int Action = -1;
  char TimeStamp[24] = {};
  int MarginAccountType = 0;
  double Delta = 0;
  int SummaryCount = 0;
  _ItemDataStream* Summaries = nullptr;
};

// Types 26 (margin call) and 48 (margin monitor).
struct tagCLIENT_MARGINCALL_PUSH_RSP : TradePushWithItems {
  struct _ItemDataStream {
    char Exchange[10] = {};
    // The account stands in the item, not in the record, so one push can cover several accounts;
    // handle each item by its own AccountID.
    char AccountID[31] = {};
    int MarginAccountType = 0;
    double Levy = 0;
    double ExchangeFee = 0;
    double Commission = 0;
    double PL = 0;
    double FPL = 0;
    double OptionsValue = 0;
    double ClientMargin = 0;
    double OpenBal = 0;
    double MaxMargin = 0;
    double CreditLimit = 0;
    double CashIO = 0;
    double AdjustedPremium = 0;
    double TransactionAmount = 0;
    int Period = 0;
    double ContractValue = 0;
    double CashFreeze = 0;
    double MarginPercent = 0;
    double MaintainPercent = 0;
    double MarginMagnify = 0;
    int MarginCallAction = 0;
    char HandlingAE[255] = {};
    char AccountName[100] = {};
    char Currency[10] = {};
    double EqtHKD_MaxMargin = 0;
    double QRXLedger = 0;
    double QRXLedgerMV = 0;
    double QRXGLedger = 0;
    double QRXGLedgerMV = 0;
    double CEBalance = 0;
    char SMSLastSent[24] = {};
    double SMSAmount = 0;
  };
  ~tagCLIENT_MARGINCALL_PUSH_RSP() override { delete[] Items; }

  int MarginCallSeqNum = 0;
  // Unlike SummaryCount of the delta push, no item count is declared beside this array, so the
  // bound has to come from the base record.
  _ItemDataStream* Items = nullptr;
};

// Type 28; Count is the number of child elements.
struct tagCOMPANY_SYMBOLPOSITION_PUSH_RSP : TradePushWithItems {
  struct _ItemDataStream {
    char Symbol[50] = {};
    char SymbolClass[50] = {};
    int SymbolType = 0;
    char ExpiryDate[15] = {};
    double StrikePrice = 0;
    int CallOptions = 0;
    int StockSymbol = 0;
    int LongQty = 0;
    int ShortQty = 0;
    char TimeStamp[24] = {};
  };
  ~tagCOMPANY_SYMBOLPOSITION_PUSH_RSP() override { delete[] Items; }

  int Action = 0;
  _ItemDataStream* Items = nullptr;
};

// Type 33.
struct client_stockholding_push_rsp : TradePushWithItems {
  struct _ItemDataStream {
    char SymbolClass[50] = {};
    int HoldShare = 0;
    int CoverShare = 0;
    int LedgerShare = 0;
    int OnHandShare = 0;
    int BorrowShare = 0;
  };
  ~client_stockholding_push_rsp() override { delete[] Summaries; }

  char AccountID[31] = {};
  // Comes after AccountID here and before it in the cover call push, so the two records share no
  // common layout to read them through.
  int SummaryCount = 0;
  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Summaries = nullptr;
};

// Type 34.
struct client_covercall_push_rsp : TradePushWithItems {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    // 21 bytes, against 162 in the order pushes and the position items; compare or copy with the
    // shorter size in mind.
    char TradeNo[21] = {};
    char Symbol[50] = {};
    int FillQty = 0;
    int Qty = 0;
    int CoverShare = 0;
    int CoverQty = 0;
  };
  ~client_covercall_push_rsp() override { delete[] Summaries; }

  int SummaryCount = 0;
  char AccountID[31] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Summaries = nullptr;
};

// Type 35.
struct tagFOREX_RATE_PUSH_RSP : BasePushRespond {
  int Action = 0;
  char BroadcastSymbol[50] = {};
  char TimeStamp[24] = {};
  char Exchange[10] = {};
  // Zero until filled, so check it before dividing by it: a double division by zero gives infinity
  // or NaN, not an error.
  double CurrencyRate = 0;
};

// Type 46.
struct tagSYMBOL_MM_FAIRVALUE_PUSH_RSP : BasePushRespond {
  char OrderNo[21] = {};
  // An empty value arrives as DBL_MAX, which leaves 0 usable as a real fair value.
  double FairValue = 0;  // missing
};

// Type 47.
struct tagMARKETMAKING_STATISTICS_PUSH_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  char AccountID[31] = {};
  char Symbol[50] = {};
  int TotalSecond = 0;
};

// Type 16.
struct ClientVoucherPushRsp : BasePushRespond {
  int RefNo = 0;
  int Action = 0;
  char BroadcastSymbol[50] = {};
  char AccountID[12] = {};
  char TimeStamp[24] = {};
  char Currency[10] = {};
  char VoucherNo[21] = {};
  int VoucherType = 0;
  char AccountType[6] = {};
  char ToAccountType[6] = {};
  char RequestBy[31] = {};
  double Amount = 0;
  double ExceedAmount = 0;
  int From = 0;
  int VoucherStatus = 0;
  WCHAR Remark[255] = {};
  // Narrow text beside the wide Remark, whereas the type 17 record below holds both as WCHAR. Code
  // serving both voucher pushes must treat this field differently.
  char AppRejRemark[255] = {};
  int VoucherSrc = 0;
  int FillType = 0;
  char InputDateTime[24] = {};
  char VoucherDate[24] = {};
  char ApprovalDateTime[24] = {};
  char ApprovalUserID[255] = {};
  char BankAccountNo[50] = {};
};

// Type 17.
struct VoucherPushRsp : BasePushRespond {
  int RefNo = 0;
  // Found only in this voucher push, which in turn has no BroadcastSymbol; the account is to be
  // read from AccountID.
  int AccountPushRefNo = 0;
  int Action = 0;
  char AccountID[12] = {};
  char TimeStamp[24] = {};
  char Currency[10] = {};
  char VoucherNo[21] = {};
  int VoucherType = 0;
  char AccountType[6] = {};
  char ToAccountType[6] = {};
  char RequestBy[31] = {};
  double Amount = 0;
  double ExceedAmount = 0;
  int From = 0;
  int VoucherStatus = 0;
  WCHAR Remark[255] = {};
  WCHAR AppRejRemark[255] = {};
  int VoucherSrc = 0;
  int FillType = 0;
  char InputDate[24] = {};
  char VoucherDate[24] = {};
  char ApprovalDateTime[24] = {};
  char ApprovalUserID[255] = {};
  char BankAccountNo[50] = {};
};

// Types 40 and 41 share their layout.
struct InstrumentVoucherPushFields : BasePushRespond {
  char VoucherNo[21] = {};
  int RefNo = 0;
  int Action = 0;
  char TimeStamp[24] = {};
  int VoucherStatus = 0;
  char AccountID[31] = {};
  char SymbolNo[50] = {};
  int Share = 0;
  double Amount = 0;
  char RequestBy[255] = {};
  char InputDate[24] = {};
  char VoucherDate[24] = {};
  char ApprovalUserID[255] = {};
  char ApprovalDateTime[24] = {};
  int FillType = 0;
  // 21 and 22 from the server become 1 and 2.
  int VoucherType = 0;
  int VoucherSrc = 0;
  int From = 0;
  char GatewayID[6] = {};
  WCHAR Remark[255] = {};
};
// Two classes rather than two aliases, so that dynamic_cast and typeid can tell the push types
// apart although their fields are the same. A field common to both belongs in the base.
struct tag_instrumentvoucher_push_rsp : InstrumentVoucherPushFields {};
struct tag_client_instrumentvoucher_push_rsp : InstrumentVoucherPushFields {};

// Type 18.
struct tagCLIENT_STATUS_PUSH_RSP : TradePushWithItems {
  struct _ItemDataStream {
    int MarginAccountType = 0;
    int TradingStatus = 0;
    double CreditLimit = 0;  // whole units
    double MaxMarginLimit = 0;
  };
  ~tagCLIENT_STATUS_PUSH_RSP() override { delete[] Items; }

  int Action = 0;
  char BroadcastSymbol[50] = {};
  char TimeStamp[24] = {};
  int Online = 0;
  _ItemDataStream* Items = nullptr;
};

// Type 42.
struct tagCLIENT_ONLINE_PUSH_RSP : BasePushRespond {
  char AccountID[31] = {};
  int EServiceType = 0;
  int Action = 0;
  // The text lies inside the record: with two-byte WCHARs it takes 131,070 bytes, zeroed for each
  // new record however short the message. Create the record on the heap, since a local one uses up
  // much of a small thread stack.
  WCHAR Message2Client[65535] = {};
  WCHAR Subject[255] = {};
  int PromptMsgNow = 0;
  char Exchange[10] = {};
  char RequestBy[31] = {};
  char TimeStamp[24] = {};
};

// Type 43.
struct tagACCOUNT_LOGINCHANNEL_PUSH_RSP : BasePushRespond {
  char AccountID[31] = {};
  int EServiceType = 0;
  int Action = 0;
};

// Type 24.
struct tagUSER_STATUS_PUSH_RSP : TradePushWithItems {
  struct _ItemDataStream {
    // 64 bytes, while the show/hide push allows a UserID of 255; a longer one from there does not
    // fit here.
    char UserID[64] = {};
    int Status = 0;
  };
  ~tagUSER_STATUS_PUSH_RSP() override { delete[] Items; }

  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// Type 25; Count is the number of child elements. Goes to the trade callback interface.
struct ae_status_push_rsp : TradePushWithItems {
  struct _ItemDataStream {
    int StatusType = 0;
    int AuthorizeType = 0;
    char AuthorizeNo[21] = {};
    char RequestorUserID[64] = {};
    char AssignToUserID[64] = {};
    char TeamID[11] = {};
    char Remark[255] = {};
  };
  // The trade callback implementation owns the record it receives and deletes it through the
  // virtual destructor, which brings the items down with it; a pointer kept to an item is dead
  // after that.
  ~ae_status_push_rsp() override { delete[] Items; }

  // The pointer comes before the other fields, so their offsets depend on its size:
  // BroadcastSymbol starts 4 bytes after it in a 32-bit build and 8 in a 64-bit one.
  _ItemDataStream* Items = nullptr;
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
};

// Type 20. Goes to the trade callback interface.
struct system_status_push_rsp : BasePushRespond {
  int StatusType = 0;
  int SystemStatus = 0;
  char TimeStamp[24] = {};
};

// Type 37; Count is the number of child elements.
struct SystemMessagePushRsp : TradePushWithItems {
  struct _ItemDataStream {
    int MsgType = 0;
    char MsgValue[255] = {};
  };
  ~SystemMessagePushRsp() override { delete[] Items; }

  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// Type 29.
struct new_version_upgrade_push_rsp_t : BasePushRespond {
  char TimeStamp[24] = {};
  // Version is text, and a plain string comparison misorders it: "10.0" sorts before "9.0".
  // Compare the numeric parts instead.
  char Version[24] = {};
};

// Type 38.
struct ExchangeTradeDatePushRsp : TradePushWithItems {
  struct _ItemDataStream {
    char Exchange[10] = {};
    // Two bytes wider than the TradeDate of a position item, so a date of 10 or 11 characters fits
    // here but not there.
    char TradeDate[12] = {};
  };
  ~ExchangeTradeDatePushRsp() override { delete[] Items; }

  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_TRADE_PUSH_RECORDS_H_
