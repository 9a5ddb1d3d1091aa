// tagCLIENT_ORDER_LISTHISTORY_RSP: the reply record of every order list (the client's filled,
// unfilled, trigger and history lists and order details, the AE lists, the market-maker
// list and the super-user lists), and its item, the fixed-width order that every order pane
// reads, whether the order came from a list or from a push.
//
// Each list fills its own set of the item's fields; the others keep their initial values:
// zero, and -1 for StrategyID. The reserved areas are never filled by a reply; their widths
// are part of the layout every deliverable shares. StartItem and TableTotalItem are filled
// only by the paged super-user lists.
//
// Packed; narrow texts GBK, wide texts UTF-16, each cut to its width and terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_LIST_REPLIES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_LIST_REPLIES_H_

#include "torviapi/reference_no_type.h"
#include "torviapi/replies/reply_list_record.h"
#include "win32/types.h"

#pragma pack(push, 1)

struct tagCLIENT_ORDER_LISTHISTORY_RSP : _ReferenceNoType {
  struct _ItemDataStream {
    char OrderNo[21] = {};
    char AccountID[31] = {};
    char Exchange[10] = {};
    int Side = 0;
    char Symbol[50] = {};
    int Qty = 0;
    double Price = 0;
    int LeavesQty = 0;
    int Status = 0;
    int OrdType = 0;
    int AmendSeqNo = 0;
    char AccountType[6] = {};
    char Currency[10] = {};
    char Comment[255] = {};
    char SalesRep[255] = {};
    char HandlingAE[255] = {};
    char RequestBy[31] = {};
    char InpDatetime[24] = {};
    char ExpiryDate[24] = {};
    char InputDateTime[24] = {};
    char OrderDateTime[24] = {};
    int OV = 0;
    int FIFO = 0;
    int OpenClose = 0;
    int TriggerOrder = 0;
    int From = 0;
    char Reserved1[1530] = {};
    int OthersOrder = 0;
    char Reserved2[4] = {};
    char RejectDesc[255] = {};
    int ClientInfo = 0;
    double FillPrice = 0;
    int FillQty = 0;
    char TradeNo[162] = {};
    double ExePrice = 0;
    char ExeDateTime[24] = {};
    char ExchangeOrderNo[50] = {};
    int DealNo = 0;
    char AckBy[20] = {};
    int AckStatus = 0;
    char AckDateTime[40] = {};
    char AccountName[100] = {};
    int CreditSeqNo = 0;
    char AppRejDateTime[24] = {};
    char AppRejBy[30] = {};
    int TriggerType = 0;
    double TriggerPrice = 0;
    double TriggerStepValue = 0;
    double TriggerStep = 0;
    char TriggerTime[24] = {};
    char TriggerReference[255] = {};
    char TriggerSymbol[30] = {};
    double TriggerTolerPrice = 0;
    double TriggerTolerGain = 0;
    double TriggerTolerLoss = 0;
    double TriggerToler = 0;
    // 1 for a trailing stop ("Y"), else 0.
    int TrailingStop = 0;
    int FuturesOptions = 0;
    char Underlying[50] = {};
    char Reserved3[24] = {};
    int CallPut = 0;
    char FillSymbol[50] = {};
    int SplitQty = 0;
    char BrokerID[30] = {};
    int FillCount = 0;
    int MutlFillDifPri = 0;
    char Reserved4[255] = {};
    char SymbolName[50] = {};
    double DecInPremium = 0;
    char StatusFlag[50] = {};
    double StrikePrice = 0;
    char EName[200] = {};
    WCHAR TName[200] = {};
    WCHAR CName[200] = {};
    char SymbolExpiryDate[24] = {};
    int T_Plus_1 = 0;
    int CoveredQty = 0;
    // The order rows copy these three from the order push; no reply fills them.
    char TriggerExecutedTime[24] = {};
    int NoShowPopup = 0;
    char OrderSymbol[50] = {};
    int BuySell = 0;
    int MMOrder = 0;
    double BidPrice = 0;
    int BidQty = 0;
    double AskPrice = 0;
    int AskQty = 0;
    int BidLeavesQty = 0;
    int AskLeavesQty = 0;
    // The order rows keep two doubles and two ints of their own here.
    char Reserved5[24] = {};
    // The no-value mark when the server sent none.
    double BidAveFillPrice = 0;
    double AskAveFillPrice = 0;
    int TriggerAskSpread = 0;
    int TriggerBidSpread = 0;
    int TriggerAutoRegen = 0;
    int TriggerRegCount = 0;
    // -1: no strategy.
    int StrategyID = -1;
    char SettleOrderNo[21] = {};
    int HasKVNCover = 0;
  };
  TORVI_REPLY_LIST_RECORD(tagCLIENT_ORDER_LISTHISTORY_RSP)
  int StartItem = 0;
  int TableTotalItem = 0;
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_ORDER_LIST_REPLIES_H_
