// Every request message of the catalogue, from a filled record to the exact document it
// sends. The expected texts are written from the protocol's message definitions: element
// name, attributes in wire order, number formats, GBK bytes of wide texts, update-flag
// placement, ROW children and digests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "request_test_support.h"
#include "torviapi/api_helpers.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/push_registration_requests.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/requests/team_user_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"
#include "torviapi/torvi_api.h"

namespace {

using request_test::Envelope;
using request_test::Put;

// "中文" in GBK.
#define ZW "\xD6\xD0\xCE\xC4"

// One entry of the table: what to call, and the document that must come out. Entries hold nothing
// but string literals and a function pointer, so the table needs no clean-up and each entry can be
// run alone, in any order, against a fresh or a used API object. The fields stand in the order in
// which the CASE macro fills them, which is not the order of the macro's own parameters.
struct MessageCase {
  // Shown by SCOPED_TRACE when an entry fails, so it should single out the entry. Where one
  // message has several entries, the text after the comma tells them apart, such as "flag 0" and
  // "bits 0 to 3" for ACCOUNT_BANK_UPDATE. It is not always the element's name: the voucher
  // entries of type 11 and 12 are listed under the HANDLEFUND element they turn into.
  const char* name;
  // The value of the MESSAGE element's Type attribute. Requests use "APIReq" and push
  // registrations "DFReq". Three order queries, client_order_getrejreason,
  // client_order_listinstructions and client_order_listvalidities, instead carry their own name
  // here and have no element inside the message.
  const char* type;
  // Fills a record, calls the operation and returns the reference number the operation gave. A
  // plain function pointer is enough because the lambdas capture nothing: whatever a request
  // needs, row arrays included, is a local of the lambda and lives until the call has returned.
  int (*send)(CTorviApi& api);
  // The message element as the document builder writes it ("\n" for its line breaks);
  // empty for a bare envelope.
  const char* element;
};

// The body is the last, variadic parameter so that it may consist of several statements and
// contain commas outside parentheses, which would otherwise split it into further arguments. Its
// statements refer to the parameter by the name api, so the lambda must keep that name. The other
// arguments are expanded before they are put in, which is why API, DF, ZW and the trigger
// shorthands work inside an entry.
#define CASE(name, type, element, ...)                      \
  {                                                         \
    name, type, [](CTorviApi& api) { __VA_ARGS__ }, element \
  }
// Replaced wherever the bare word appears in this file from here on, so no type, variable or
// parameter below may be called API. Lower-case api, the lambda's parameter, is a different name
// and is not touched.
#define API "APIReq"
// Marks the push registrations. Most of them turn a nonzero action into 1: CLIENT_ORDER_PUSH is
// given 5, AE_ORDER_PUSH -3 and CREDIT_ORDER_PUSH 9, and all three send Action="1".
// EXCHANGE_TRADEDATE_PUSH, ACCOUNT_LOGINCHANNEL_PUSH and CLIENT_ONLINE_PUSH pass the number on as
// it is, so 5 stays 5 and -2 stays -2.
#define DF "DFReq"

// Trigger orders with every trigger parameter filled, so that the kind alone chooses what
// goes.
void FillTriggerCreate(tagTRIGGER_ORDER_REQUESTCREATE& r, int type) {
  // First attribute in the document and common to every kind of trigger order, so it stands in the
  // fixed opening text of TRIGGER_CREATE and not in the tail.
  Put(r.AccountID, "A1");
  // The one value that differs between the create entries. Type 1 sends the time, 3 and 8 send
  // prices and tolerances, 11 and 13 the trigger price alone, 14 the three tolerances, 15 the
  // tolerance price, 16 the spreads, and 99 no trigger parameter at all.
  r.TriggerType = type;
  // Sent for types 3, 8 and 14. Its place depends on the type: last of the trigger parameters for
  // 3, straight after the trigger price for 8, and first for 14. The entries compare whole
  // documents, so a changed order fails just like a missing value.
  Put(r.TriggerToler, "TO");
  // Sent for type 14 and for no other type in the table. It comes after the gain in the document
  // although it is set before it here; the order of these assignments has no effect on the order
  // on the wire.
  Put(r.TriggerTolerLoss, "TL");
  // Goes out with type 14, between the plain tolerance and the loss. The parameter texts are all
  // different, so two exchanged fields cannot produce the expected document.
  Put(r.TriggerTolerGain, "TG");
  // Sent for types 3, 8 and 15; for 15 it is the only trigger parameter. It is a field of its own
  // next to TriggerToler: types 3 and 8 carry both, with "TP" here and "TO" there.
  Put(r.TriggerTolerPrice, "TP");
  // A number, unlike the tolerances, which are texts. Type 8 is the only kind in the table that
  // sends it, as TrailingStop="21", and always together with the step value below.
  r.TrailingStop = 21;
  // Follows TrailingStop in the type 8 document. 22 is one more than its neighbour, so that an
  // exchange of the two would show.
  r.TriggerStepValue = 22;
  // Sent for type 1, where it is the only trigger parameter. All other create entries have it
  // filled too and must leave it out.
  Put(r.TriggerTime, "TT");
  // Sent for types 3, 8, 11 and 13, each time as the first trigger parameter. It is not the
  // order's own price, which is set below to "10" and goes out with every type.
  Put(r.TriggerPrice, "PX");
  // From here on most fields belong to the part that every type sends. They are compared through
  // TRIGGER_CREATE_TAIL, so a value changed here has to be changed there as well.
  r.BuySell = 1;
  r.Status = 1;
  r.Qty = 2;
  // Stands before Qty in the document although it is set after it here; TRIGGER_CREATE_TAIL has
  // the order that counts.
  Put(r.Symbol, "S1");
  Put(r.Exchange, "HKF");
  // A text field, so it leaves exactly as given, "10", without the fixed number of decimals that
  // numeric prices get in other messages, such as 12.5000 in CLIENT_ORDER_PREVIEWCREATE.
  Put(r.Price, "10");
  Put(r.RequestBy, "U1");
  // This comment is a wide text. That form of Put also needs the size of the destination, given as
  // sizeof and so in bytes, not in characters. A plain "c" gives the same byte in GBK, so the
  // expected attribute reads Comment="c".
  Put(r.Comment, sizeof(r.Comment), u"c");
  // The numbers from 3 to 11 are dealt out in the order in which the document lists the fields: OI
  // 3, OV 4, ClientInfo 5, From 6, OpenClose 7, FIFO 8, Warning 9, T_Plus_1 10 and CoverQty 11.
  // The assignments here follow another order, so read the numbers and not the lines when checking
  // the tail.
  r.FIFO = 8;
  r.From = 6;
  r.ClientInfo = 5;
  r.OI = 3;
  r.OV = 4;
  // Sits between OV and ClientInfo in the document, in the middle of the run of numbers.
  Put(r.ExpiryDate, "E1");
  r.OpenClose = 7;
  // Despite the word Trigger this is not one of the parameters chosen by the type. It opens the
  // common tail and is sent for every kind, type 99 included.
  Put(r.TriggerReference, "TR");
  r.Warning = 9;
  // Sent between Warning and T_Plus_1. Any text will do here: "ip" leaves unchanged, so the
  // field's contents are not checked for the form of an address.
  Put(r.InputIPAddress, "ip");
  r.T_Plus_1 = 10;
  r.CoverQty = 11;
  // The three fields from here on are sent for type 16 and left out for every other type in the
  // table. They are set last here, but their attributes come before the common tail, directly
  // after TriggerType.
  r.TriggerAskSpread = 31;
  r.TriggerBidSpread = 32;
  // Closes the group of type 16, after the ask and the bid spread.
  r.TriggerAutoRegen = 33;
}
// The opening of the element up to the type. The # operator turns the argument into a string
// literal exactly as written and drops the white space around it, so the table must pass a number
// such as 8 and not a constant's name, and may put it on a line of its own. The tag is left open:
// a piece that follows has to start with a space and the tail closes it.
#define TRIGGER_CREATE(type) R"(<TRIGGER_ORDER_REQUESTCREATE AccountID="A1" TriggerType=")" #type R"(")"
// The attributes that come after the trigger parameters, the same for every type, from the space
// before the first to the closing of the element. For type 99 it directly follows
// TRIGGER_CREATE(99), which proves that a type without parameters leaves no gap and no empty
// attribute behind.
#define TRIGGER_CREATE_TAIL                                                                      \
  R"( TriggerReference="TR" BuySell="1" Status="1" Symbol="S1" Qty="2" Price="10" Comment="c" )" \
  R"(OI="3" Exchange="HKF" OV="4" ExpiryDate="E1" ClientInfo="5" From="6" RequestBy="U1" )"      \
  R"(OpenClose="7" FIFO="8" Warning="9" InputIPAddress="ip" T_Plus_1="10" CoverQty="11"/>)"

// Fills every field the amend message could choose from, so that action and type alone decide.
// Action comes before type here, but TRIGGER_AMEND takes the type first: FillTriggerAmend(r, 7, 3)
// belongs to TRIGGER_AMEND(3, 7).
void FillTriggerAmend(tagTRIGGER_ORDER_REQUESTAMEND& r, int action, int type) {
  Put(r.AccountID, "A1");
  Put(r.OrderNo, "O1");
  // Decides first which group goes out. Action 7 sends the price, the quantities and the
  // parameters of the trigger type; action 4 sends the two statuses and none of those; action 5
  // sends neither group, just the opening and the tail.
  r.Action = action;
  // Always sent as an attribute, but it chooses parameters only under action 7. With action 4 and
  // type 3, or action 5 and type 8, the document holds no trigger parameter although all are
  // filled.
  r.TriggerType = type;
  // Sent with action 7 for each type in the table, before the quantities. Here the text is "P", to
  // keep it apart from the "PX" of the trigger price.
  Put(r.Price, "P");
  // Sent under action 7 for types 3, 8 and 14, as in the create message. For type 8 the order
  // differs, though: here the tolerance price comes first and this value second.
  Put(r.TriggerToler, "TO");
  // Sent for type 14 alone, after the plain tolerance and the gain.
  Put(r.TriggerTolerLoss, "TL");
  Put(r.TriggerTolerGain, "TG");
  // Sent under action 7 for types 3, 8 and 15. For 15 it is the only trigger parameter after the
  // price and the quantities.
  Put(r.TriggerTolerPrice, "TP");
  // Sent with the step value for type 8, at the end of the trigger parameters, whereas the create
  // message puts both before the tolerance price.
  r.TrailingStop = 21;
  r.TriggerStepValue = 22;
  // Sent for type 1. The entry for that type also sets ToQty to 1 and so shows the time following
  // the price directly.
  Put(r.TriggerTime, "TT");
  // Sent under action 7 for types 3 and 12. Type 8 leaves it out here although its create message
  // sends it, so the parameter lists of the two messages cannot be shared without care.
  Put(r.TriggerPrice, "PX");
  // This pair is sent for action 4 and for none of the other actions in the table. The values 41
  // and 42 occur nowhere else in the record, so a status in a wrong place is easy to spot.
  r.FromStatus = 41;
  r.ToStatus = 42;
  Put(r.Exchange, "HKF");
  // A narrow text in this record, so Put needs no size, unlike the wide comment of the create
  // record. Calling the other form by habit would not match the field's type.
  Put(r.Comment, "c");
  // The pair is sent under action 7 when the two quantities differ. The defaults 1 and 2 give
  // FromQty="1" ToQty="2"; the entry "same quantities" sets ToQty to 1 afterwards and both
  // attributes disappear.
  r.FromQty = 1;
  r.ToQty = 2;
  // These three go out under action 7 for type 16, in the order ask, bid, regeneration, after the
  // quantities.
  r.TriggerAskSpread = 31;
  r.TriggerBidSpread = 32;
  r.TriggerAutoRegen = 33;
}
// Writes TriggerType before Action, as the document does, and takes its parameters in that order
// too. Both are turned into text as written, so they have to be plain numbers. As with the create
// shorthand, the tag stays open for the parameters and the tail.
#define TRIGGER_AMEND(type, action) \
  R"(<TRIGGER_ORDER_REQUESTAMEND AccountID="A1" OrderNo="O1" TriggerType=")" #type R"(" Action=")" #action R"(")"
// Common to all amend entries, whatever the action. FillTriggerAmend assigns neither From nor
// Warning, and the table expects 1 and 0 for them.
#define TRIGGER_AMEND_TAIL R"( From="1" Comment="c" Exchange="HKF" Warning="0"/>)"

// Shared by three lists, whose records can all be passed as a SuperOrdersList. From and Others are
// parameters because they are the two values the message translates; everything else is sent as it
// is set here.
void FillSuperOrders(SuperOrdersList& r, int from, int others) {
  Put(r.AccountID, "A1");
  Put(r.Symbol, "S1");
  Put(r.HandlingAE, "AE");
  Put(r.RequestBy, "U1");
  // The number is not sent as it is: the table expects 0 to stay "0", 5 to become "1", and 9 to
  // give an empty attribute. The attribute itself is present in each case.
  r.From = from;
  // Translated by a rule of its own: 1 is sent as "1", 2 as "0", and 9 as an empty text. The same
  // number can therefore give different texts in From and in Others, and the two must not share a
  // conversion.
  r.Others = others;
  // Together with TotalItem this asks for a range of the list: items from the first on, 50 in all.
  // Both are sent as plain numbers.
  r.StartItem = 1;
  r.TotalItem = 50;
  Put(r.Exchange, "HKF");
  Put(r.SymbolClass, "HSI");
  Put(r.AccountType, "C");
}
// The texts for From and Others are given as string literals, already translated, and not as the
// numbers passed to FillSuperOrders. The entry that fills 5 and 2 thus expects "1" and "0". The
// element name is a literal as well, which lets one shorthand serve all three lists.
#define SUPER_ORDERS(element, from, others)                                                                      \
  "<" element R"( AccountID="A1" Symbol="S1" HandlingAE="AE" RequestBy="U1" From=")" from R"(" Others=")" others \
  R"(" StartItem="1" TotalItem="50" Exchange="HKF" SymbolClass="HSI" AccountType="C"/>)"

// Unset record fields are expected as zero or empty although the records are declared without
// braces, so the entries rely on the records initialising themselves. Rows follow the count, not
// the array: three of four filled items are sent for a count of 3, none for a negative count, and
// none when the count is 3 but the pointer is null. The first entry is also used by index in a
// test below. New entries may go anywhere, as long as the element text is written by hand and not
// copied from the output.
const MessageCase kCases[] = {
    // --- Exchange lists and account maintenance ---
    CASE("EXCHANGE_MARKET_LIST", API, R"(<EXCHANGE_MARKET_LIST Exchange="HKF" Market="M1"/>)",
         ExchangeMarketListField r;
         Put(r.Exchange, "HKF"); Put(r.Market, "M1"); return api.QueryExchangeMarketList(&r);),
    CASE("SYMBOL_CLASS_ALLOW_LIST", API, R"(<SYMBOL_CLASS_ALLOW_LIST/>)", return api.QuerySymbolClassAllowList();),
    CASE("ACCOUNT_ASSOCIATED_CLIENT_DELETE", API, R"(<ACCOUNT_ASSOCIATED_CLIENT_DELETE AccountID="A1" ClientID="C1"/>)",
         tagACCOUNT_ASSOCIATED_CLIENT_DELETE r;
         Put(r.AccountID, "A1"); Put(r.ClientID, "C1"); return api.Req_account_associated_client_delete(&r);),
    CASE("ACCOUNT_ASSOCIATED_CLIENT_INSERT", API, R"(<ACCOUNT_ASSOCIATED_CLIENT_INSERT AccountID="A1" ClientID="C1"/>)",
         tagACCOUNT_ASSOCIATED_CLIENT_INSERT r;
         Put(r.AccountID, "A1"); Put(r.ClientID, "C1"); return api.Req_account_associated_client_insert(&r);),
    CASE("ACCOUNT_ASSOCIATED_CLIENT_LIST, all zero", API,
         R"(<ACCOUNT_ASSOCIATED_CLIENT_LIST AccountID="" ClientID=""/>)", tagACCOUNT_ASSOCIATED_CLIENT_LIST r;
         return api.Req_account_associated_client_list(&r);),
    CASE("ACCOUNT_ASSOCIATED_CLINET_UPDATE, bits 0 and 7", API,
         R"(<ACCOUNT_ASSOCIATED_CLINET_UPDATE AccountID="A1" ClientID="C1" ClientChineseName=")" ZW
         R"(" ClientName="Chan" UpdateFlag="129"/>)",
         tagACCOUNT_ASSOCIATED_CLIENT_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.ClientID, "C1"); Put(r.ClientName, "Chan");
         Put(r.ClientChineseName, sizeof(r.ClientChineseName), u"中文"); Put(r.Nationality, "HK"); Put(r.Gender, "M");
         r.UpdateFlag = 129; return api.Req_account_associated_client_update(&r);),
    CASE("ACCOUNT_ASSOCIATED_CLINET_UPDATE, every bit", API,
         R"(<ACCOUNT_ASSOCIATED_CLINET_UPDATE AccountID="A1" ClientID="C1" Birthday="19800101" )"
         R"(BRNumber="BR" ClientChineseName="" ClientName="Chan" Nationality="HK" PassportID="P1" )"
         R"(ResidentID="R1" Gender="M" UpdateFlag="511"/>)",
         tagACCOUNT_ASSOCIATED_CLIENT_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.ClientID, "C1"); Put(r.Nationality, "HK"); Put(r.Birthday, "19800101");
         Put(r.ClientName, "Chan"); Put(r.ResidentID, "R1"); Put(r.PassportID, "P1"); Put(r.BRNumber, "BR");
         Put(r.Gender, "M"); r.UpdateFlag = 511; return api.Req_account_associated_client_update(&r);),
    CASE("ACCOUNT_BANK_DELETE", API,
         R"(<ACCOUNT_BANK_DELETE AccountID="A1" BankID="B1" BankAccountID="BA1" Currency="HKD" IsDefault="1"/>)",
         AccountBankDeleteField r;
         Put(r.AccountID, "A1"); Put(r.BankID, "B1"); Put(r.BankAccountID, "BA1"); Put(r.Currency, "HKD");
         r.IsDefault = 1; return api.Req_account_bank_delete(&r);),
    CASE("ACCOUNT_BANK_INSERT", API,
         R"(<ACCOUNT_BANK_INSERT AccountID="A1" BankID="B1" BankAccountID="BA1" Currency="HKD" IsDefault="-1"/>)",
         AccountBankInsertField r;
         Put(r.AccountID, "A1"); Put(r.BankID, "B1"); Put(r.BankAccountID, "BA1"); Put(r.Currency, "HKD");
         r.IsDefault = -1; return api.Req_account_bank_insert(&r);),
    CASE("ACCOUNT_BANK_LIST", API, R"(<ACCOUNT_BANK_LIST AccountID="A1"/>)", tagACCOUNT_BANK_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_bank_list(&r);),
    CASE(
        "ACCOUNT_BANK_UPDATE, flag 0", API,
        R"(<ACCOUNT_BANK_UPDATE AccountID="A1" OldBankID="OB" OldBankAccountID="OBA" OldCurrency="USD" UpdateFlag="0"/>)",
        AccountBankUpdateField r;
        Put(r.AccountID, "A1"); Put(r.BankID, "B1"); Put(r.BankAccountID, "BA1"); Put(r.Currency, "HKD");
        Put(r.OldBankID, "OB"); Put(r.OldBankAccountID, "OBA"); Put(r.OldCurrency, "USD"); r.IsDefault = 1;
        return api.Req_account_bank_update(&r);),
    CASE("ACCOUNT_BANK_UPDATE, bits 0 to 3", API,
         R"(<ACCOUNT_BANK_UPDATE AccountID="A1" OldBankID="OB" OldBankAccountID="OBA" OldCurrency="USD" )"
         R"(BankID="B1" BankAccountID="BA1" Currency="HKD" IsDefault="1" UpdateFlag="15"/>)",
         AccountBankUpdateField r;
         Put(r.AccountID, "A1"); Put(r.BankID, "B1"); Put(r.BankAccountID, "BA1"); Put(r.Currency, "HKD");
         Put(r.OldBankID, "OB"); Put(r.OldBankAccountID, "OBA"); Put(r.OldCurrency, "USD"); r.IsDefault = 1;
         r.UpdateFlag = 15; return api.Req_account_bank_update(&r);),
    CASE("ACCOUNT_COMMISSION_LIST", API, R"(<ACCOUNT_COMMISSION_LIST AccountID="A1" Exchange="HKF"/>)",
         tagACCOUNT_COMMISSION_LIST r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_account_commission_list(&r);),
    CASE(
        "ACCOUNT_COMMISSION_UPDATE", API,
        R"(<ACCOUNT_COMMISSION_UPDATE AccountID="A1" Channel="3" Exchange="HKF" CommissionClassID="CC" UpdateFlag="1"/>)",
        tagACCOUNT_COMMISSION_UPDATE r;
        Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); r.Channel = 3; Put(r.CommissionClassID, "CC"); r.UpdateFlag = 1;
        return api.Req_account_commission_update(&r);),
    CASE("ACCOUNT_CONTACT_LIST", API, R"(<ACCOUNT_CONTACT_LIST AccountID="A1"/>)", tagACCOUNT_CONTACT_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_contact_list(&r);),
    CASE("ACCOUNT_CONTACT_UPDATE, bits 0 to 6 and 8", API,
         R"(<ACCOUNT_CONTACT_UPDATE AccountID="A1" SeqNo="2" Address=")" ZW R"(" Email="a@b.c" )"
         R"(HomeNo="H" MobileNo="M" BusinessNo="B" Attendee="" FaxNo="F" UpdateFlag="383"/>)",
         tagACCOUNT_CONTACT_UPDATE r;
         Put(r.AccountID, "A1"); r.SeqNo = 2; Put(r.HomeNo, "H"); Put(r.MobileNo, "M"); Put(r.BusinessNo, "B");
         Put(r.Address, sizeof(r.Address), u"中文"); Put(r.Email, "a@b.c"); Put(r.FaxNo, "F"); r.UpdateFlag = 383;
         return api.Req_account_contact_update(&r);),
    CASE("ACCOUNT_COVERED_CALL_LIST", API, R"(<ACCOUNT_COVERED_CALL_LIST Exchange="HKF" AccountID="A1"/>)",
         tagACCOUNT_COVERED_CALL_LIST r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_account_covered_call_list(&r);),
    CASE("ACCOUNT_CURRENCY_LIST", API, R"(<ACCOUNT_CURRENCY_LIST AccountID="A1" Exchange="HKF"/>)",
         account_currency_list_field r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_account_currency_list(&r);),
    CASE("ACCOUNT_DETAILS_LIST", API, R"(<ACCOUNT_DETAILS_LIST AccountID="A1"/>)", tagACCOUNT_DETAILS_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_details_list(&r);),
    CASE("ACCOUNT_INFORMATION_LIST", API, R"(<ACCOUNT_INFORMATION_LIST AccountID="A1" AccountType="C"/>)",
         tagACCOUNT_INFORMATION_LIST r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); return api.Req_account_information_list(&r);),

    // --- Account information, account settings and price alerts ---
    CASE("ACCOUNT_INFORMATION_UPDATE, bit 23 alone", API,
         R"(<ACCOUNT_INFORMATION_UPDATE AccountID="A1" AccountType="C" AllInOneMargin="1" UpdateFlag="8388608"/>)",
         tagACCOUNT_INFORMATION_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); r.AllInOneMargin = 1; r.AllInOneMarginRights = 1;
         r.UpdateFlag = 1 << 23; return api.Req_account_information_update(&r);),
    CASE("ACCOUNT_INFORMATION_UPDATE, bit 20 alone", API,
         R"(<ACCOUNT_INFORMATION_UPDATE AccountID="A1" AccountType="C" UpdateFlag="1048576"/>)",
         tagACCOUNT_INFORMATION_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); r.UpdateFlag = 1 << 20;
         return api.Req_account_information_update(&r);),
    CASE("ACCOUNT_INFORMATION_UPDATE, bits 0 to 30", API,
         R"(<ACCOUNT_INFORMATION_UPDATE AccountID="A1" AccountType="C" AccountNature="2" )"
         R"(AccountChineseName=")" ZW R"(" AccountName="Name" HandlingAE="AE" Comment="c" )"
         R"(MaxMarginLimit="12.5000" CreditLimit="1.0000" PositionLimit="2.0000" PositionClassID="PC" )"
         R"(OrderLimit="3.0000" CommissionClassID="CC" BullBear="16" PingPong="24" PriceDepthType="17" )"
         R"(MonthLimitType="18" AccountControl="5" Status="6" FIFO="7" ShortKey="SK" MarginClassID="MC" )"
         R"(SymbolClassAllowID="SA" TradeRoutingClass="TR" AllInOneMarginRights="22" AllInOneMargin="23" )"
         R"(MMOrder="25" PingPong_2Type="26" AutoReverse="27" AutoRearrange="28" TOPasCoverCall="29" )"
         R"(Enable="30" UpdateFlag="-9223372034707292161"/>)",
         tagACCOUNT_INFORMATION_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.AccountName, "Name");
         Put(r.AccountChineseName, sizeof(r.AccountChineseName), u"中文"); r.AccountNature = 2; Put(r.HandlingAE, "AE");
         Put(r.Comment, sizeof(r.Comment), u"c"); r.AccountControl = 5; r.Status = 6; r.FIFO = 7;
         Put(r.MarginClassID, "MC"); r.BullBear = 16; r.PingPong = 24; r.MMOrder = 25; r.PingPong_2Type = 26;
         r.AutoReverse = 27; r.AutoRearrange = 28; r.TOPasCoverCall = 29; r.Enable = 30; r.PriceDepthType = 17;
         r.MonthLimitType = 18; Put(r.CommissionClassID, "CC"); r.MaxMarginLimit = 12.5; r.CreditLimit = 1;
         r.PositionLimit = 2; Put(r.PositionClassID, "PC"); r.OrderLimit = 3; Put(r.ShortKey, "SK");
         Put(r.SymbolClassAllowID, "SA"); Put(r.TradeRoutingClass, "TR"); r.AllInOneMarginRights = 22;
         r.AllInOneMargin = 23; Put(r.Reserved, "never");
         // The high half is sent but chooses nothing.
         r.UpdateFlag = static_cast<std::int64_t>(0x800000007FFFFFFFull);
         return api.Req_account_information_update(&r);),
    CASE("ACCOUNT_LOGIN_CHANNEL_ADD", API, R"(<ACCOUNT_LOGIN_CHANNEL_ADD AccountID="A1" ServiceType="4"/>)",
         tagACCOUNT_LOGIN_CHANNEL_ADD r;
         Put(r.AccountID, "A1"); r.ServiceType = 4; return api.Req_account_login_channel_add(&r);),
    CASE("ACCOUNT_LOGIN_CHANNEL_DELETE", API, R"(<ACCOUNT_LOGIN_CHANNEL_DELETE AccountID="A1" ServiceType="4"/>)",
         tagACCOUNT_LOGIN_CHANNEL_DELETE r;
         Put(r.AccountID, "A1"); r.ServiceType = 4; return api.Req_account_login_channel_delete(&r);),
    CASE("ACCOUNT_LOGIN_CHANNEL_LIST", API, R"(<ACCOUNT_LOGIN_CHANNEL_LIST AccountID="A1"/>)",
         tagACCOUNT_LOGIN_CHANNEL_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_login_channel_list(&r);),
    CASE("ACCOUNT_NOTICESETTING_LIST, empty account", API, R"(<ACCOUNT_NOTICESETTING_LIST AccountID=""/>)",
         account_noticesetting_list_field r;
         return api.Req_account_notice_setting_list(&r);),
    CASE("ACCOUNT_NOTICESETTING_UPDATE", API, R"(<ACCOUNT_NOTICESETTING_UPDATE AccountID="A1" EnableAEOrder="1"/>)",
         account_noticesetting_update_field r;
         Put(r.AccountID, "A1"); r.EnableAEOrder = 1; return api.Req_account_notice_setting_update(&r);),
    CASE("ACCOUNT_NOTICESETTING_UPDATE, empty account", API, R"(<ACCOUNT_NOTICESETTING_UPDATE EnableAEOrder="0"/>)",
         account_noticesetting_update_field r;
         return api.Req_account_notice_setting_update(&r);),
    CASE("ACCOUNT_PHONEINPIN_ISNULL", API, R"(<ACCOUNT_PHONEINPIN_ISNULL AccountID="A1"/>)",
         tagACCOUNT_PHONEINPIN_ISNULL r;
         Put(r.AccountID, "A1"); return api.Req_account_phoneinpin_isnull(&r);),
    CASE("ACCOUNT_PRICEALERT_AMEND", API, R"(<ACCOUNT_PRICEALERT_AMEND ID="7" AlertPrice="12.500000" NewStatus="2"/>)",
         tagACCOUNT_PRICEALERT_AMENT r;
         r.ID = 7; r.AlertPrice = 12.5; r.NewStatus = 2; return api.Req_account_pricealert_ament(&r);),
    CASE("ACCOUNT_PRICEALERT_CREATE", API,
         R"(<ACCOUNT_PRICEALERT_CREATE AlertType="3" Symbol="HSIZ5" Exchange="HKF" AbovePrice="12.500000" )"
         R"(BelowPrice="0.000000" Side="1" Status="2" TriggerPrice="-1.250000" CreatedTime="T1" )"
         R"(AlertedTime="T2" UpdateDateTime="T3"/>)",
         tagACCOUNT_PRICEALERT_CREATE r;
         Put(r.Symbol, "HSIZ5"); Put(r.Exchange, "HKF"); r.AbovePrice = 12.5; r.Side = 1; r.Status = 2; r.AlertType = 3;
         r.TriggerPrice = -1.25; Put(r.CreatedTime, "T1"); Put(r.AlertedTime, "T2"); Put(r.UpdateDateTime, "T3");
         return api.Req_account_pricealert_create(&r);),
    CASE("ACCOUNT_PRICEALERT_DELETE", API, R"(<ACCOUNT_PRICEALERT_DELETE ID="7" NewStatus="9"/>)",
         tagACCOUNT_PRICEALERT_DELETE r;
         r.ID = 7; r.NewStatus = 9; return api.Req_account_pricealert_delete(&r);),
    CASE("ACCOUNT_PRICEALERT_LIST", API, R"(<ACCOUNT_PRICEALERT_LIST AccountID="A1"/>)", tagACCOUNT_PRICEALERT_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_pricealert_list(&r);),
    CASE("ACCOUNT_SEARCH_LIST", API,
         R"(<ACCOUNT_SEARCH_LIST HandlingAE="AE" SearchName="Ch" TotalItem="50" StartItem="1"/>)",
         tagACCOUNT_SEARCH_LIST r;
         Put(r.HandlingAE, "AE"); Put(r.SearchName, "Ch"); r.StartItem = 1; r.TotalItem = 50;
         return api.Req_account_search_list(&r);),
    CASE("ACCOUNT_SETTING_LIST", API, R"(<ACCOUNT_SETTING_LIST AccountID="A1"/>)", account_setting_list_field r;
         Put(r.AccountID, "A1"); return api.Req_account_setting_list(&r);),
    CASE("ACCOUNT_SETTING_UPDATE", API, R"(<ACCOUNT_SETTING_UPDATE AccountID="A1" ActionType="EKYC" ActionValue="1"/>)",
         account_setting_update_field r;
         Put(r.AccountID, "A1"); Put(r.ActionType, "EKYC"); r.ActionValue = 1;
         return api.Req_account_setting_update(&r);),
    CASE("ACCOUNT_SETTING_UPDATE, empty account", API, R"(<ACCOUNT_SETTING_UPDATE ActionType="EKYC" ActionValue="0"/>)",
         account_setting_update_field r;
         Put(r.ActionType, "EKYC"); return api.Req_account_setting_update(&r);),
    CASE("ACCOUNT_SIGNUP", API, R"(<ACCOUNT_SIGNUP AccountID="A1" Pwd="pw" Email="a@b.c"/>)", account_signup_field r;
         Put(r.AccountID, "A1"); Put(r.Pwd, "pw"); Put(r.Email, "a@b.c"); return api.Req_account_signup(&r);),
    CASE("ACCOUNT_STOCKHOLDING_LIST", API, R"(<ACCOUNT_STOCKHOLDING_LIST Exchange="HKS" AccountID="A1"/>)",
         tagACCOUNT_STOCKHOLDING_LIST r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKS"); return api.Req_account_stockholding_list(&r);),
    CASE("ACCOUNT_TYPE_LIST", API, R"(<ACCOUNT_TYPE_LIST AccountID="A1"/>)", tagACCOUNT_TYPE_LIST r;
         Put(r.AccountID, "A1"); return api.Req_account_type_list(&r);),
    CASE("ACCOUNT_TYPE_UPDATE", API, R"(<ACCOUNT_TYPE_UPDATE AccountID="A1" FIOType="1" EOType="2" GFIOType="3"/>)",
         account_type_update_field r;
         Put(r.AccountID, "A1"); r.FIOType = 1; r.EOType = 2; r.GFIOType = 3; return api.Req_account_type_update(&r);),

    // --- Account executive, audit trail, bank and cash vouchers ---
    CASE("ASSOCIATED_ACCOUNT_LIST", API, R"(<ASSOCIATED_ACCOUNT_LIST HandlingAE="AE" AccountID="A1"/>)",
         tagASSOCIATED_ACCOUNT_LIST r;
         Put(r.HandlingAE, "AE"); Put(r.Reserved, "never"); Put(r.AccountID, "A1");
         return api.Req_ae_associated_account_list(&r);),
    CASE("AE_AUTHORIZE_REQUESTCREATE", API,
         R"(<AE_AUTHORIZE_REQUESTCREATE UserID="U1" AssignToUserID="U2" AuthorizeType="1" Remark="r"/>)",
         tagAE_AUTHORIZE_REQUESTCREATE r;
         Put(r.UserID, "U1"); Put(r.AssignToUserID, "U2"); r.AuthorizeType = 1; Put(r.Remark, "r");
         return api.Req_ae_authorize_requestcreate(&r);),
    CASE("AE_AUTHORIZE_REQUESTHANDLE", API,
         R"(<AE_AUTHORIZE_REQUESTHANDLE UserID="U1" AssignToUserID="U2" AuthorizeType="2" Remark="r"/>)",
         tagAE_AUTHORIZE_REQUESTHANDLE r;
         Put(r.UserID, "U1"); Put(r.AssignToUserID, "U2"); r.AuthorizeType = 2; Put(r.Remark, "r");
         return api.Req_ae_authorize_requesthandle(&r);),
    CASE("AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE, three accounts", API,
         "<AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE HandlingAE=\"AE\">\n<ROW AccountID=\"A1\"/>\n"
         "<ROW AccountID=\"A2\"/>\n<ROW AccountID=\"A3\"/>\n</AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE>",
         AssociatedAccountItem items[4];
         Put(items[0].AccountID, "A1"); Put(items[1].AccountID, "A2"); Put(items[2].AccountID, "A3");
         Put(items[3].AccountID, "not counted"); tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE r; Put(r.HandlingAE, "AE");
         r.AccountCount = 3; r.Accounts = items; return api.Req_ae_multi_associated_account_update(&r);),
    CASE("AE_ORDERFILL_SPLIT_LIST", API, R"(<AE_ORDERFILL_SPLIT_LIST SplitStatus="2"/>)", tagAE_ORDERFILL_SPLIT_LIST r;
         r.SplitStatus = 2; return api.Req_ae_orderfill_split_list(&r);),
    CASE("AE_ORDERS_LISTFILL", API, R"(<AE_ORDERS_LISTFILL HandlingAE="AE" Exchange="HKF" RequestByFlag="1"/>)",
         tagAE_ORDERS_LISTFILL r;
         Put(r.HandlingAE, "AE"); Put(r.Exchange, "HKF"); r.RequestByFlag = 1; return api.Req_ae_orders_listfill(&r);),
    CASE("AE_ORDERS_LISTUNFILL", API, R"(<AE_ORDERS_LISTUNFILL HandlingAE="AE" Exchange="HKF" RequestByFlag="0"/>)",
         tagAE_ORDERS_LISTUNFILL r;
         Put(r.HandlingAE, "AE"); Put(r.Exchange, "HKF"); return api.Req_ae_orders_listunfill(&r);),
    CASE("AE_TRIGGER_ORDERS_LIST", API, R"(<AE_TRIGGER_ORDERS_LIST HandlingAE="AE" RequestByFlag="1"/>)",
         tagAE_TRIGGER_ORDERS_LIST r;
         Put(r.HandlingAE, "AE"); r.RequestByFlag = 1; return api.Req_ae_trigger_orders_list(&r);),
    CASE("AUDIT_TRAIL_ACTION_LIST", API, R"(<AUDIT_TRAIL_ACTION_LIST/>)", return api.Req_audit_trail_action_list();),
    CASE(
        "AUDIT_TRAIL_LIST", API,
        R"(<AUDIT_TRAIL_LIST UserID="U1" AccountID="A1" OrderNo="O1" LogDate="20240102" Action="Add" RequestBy="U2"/>)",
        tagAUDIT_TRAIL_LIST r;
        Put(r.UserID, "U1"); Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.LogDate, "20240102");
        Put(r.Action, "Add"); Put(r.RequestBy, "U2"); return api.Req_audit_trail_list(&r);),
    CASE("BANK_LIST", API, R"(<BANK_LIST/>)", tagBANK_LIST r; return api.Req_bank_list(&r);),
    CASE("CASHVOUCHER_HISTORY_LIST", API,
         R"(<CASHVOUCHER_HISTORY_LIST VoucherDateFrom="D1" VoucherDateTo="D2" RequestBy="U1"/>)",
         tagCASHVOUCHER_HISTORY_LIST r;
         Put(r.VoucherDateFrom, "D1"); Put(r.VoucherDateTo, "D2"); Put(r.RequestBy, "U1");
         return api.Req_cashvoucher_history_list(&r);),
    CASE("CLIENT_CASHBALANCE_LIST", API, R"(<CLIENT_CASHBALANCE_LIST AccountID="A1" AccountType="C" Currency="HKD"/>)",
         tagCLIENT_CASHBALANCE_LIST r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.Currency, "HKD");
         return api.Req_client_cashbalance_list(&r);),
    CASE(
        "CLIENT_CASHVOUCHER_LIST", API,
        R"(<CLIENT_CASHVOUCHER_LIST AccountID="A1" AccountType="C" Currency="HKD" VoucherDateFrom="D1" VoucherDateTo="D2"/>)",
        ClientCashVoucherListField r;
        Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.Currency, "HKD"); Put(r.VoucherDateFrom, "D1");
        Put(r.VoucherDateTo, "D2"); return api.Req_client_cashvoucher_list(&r);),
    CASE("CLIENT_CASHVOUCHER_MARKEXPORT, two items", API,
         "<CLIENT_CASHVOUCHER_MARKEXPORT AccountType=\"C\">\n<ROW VoucherNo=\"V1\" Mark=\"1\"/>\n"
         "<ROW VoucherNo=\"V2\" Mark=\"0\"/>\n</CLIENT_CASHVOUCHER_MARKEXPORT>",
         VoucherMarkItem items[2];
         Put(items[0].VoucherNo, "V1"); items[0].Mark = 1; Put(items[1].VoucherNo, "V2");
         tagCLIENT_CASHVOUCHER_MARKEXPORT r; Put(r.AccountType, "C"); r.VoucherCount = 2; r.Vouchers = items;
         return api.Req_client_cashvoucher_markexport(&r);),
    CASE("CLIENT_CASHVOUCHER_MARKLIST", API, R"(<CLIENT_CASHVOUCHER_MARKLIST/>)", tagCLIENT_CASHVOUCHER_MARKLIST r;
         return api.Req_client_cashvoucher_marklist(&r);),
    CASE("CLIENT_CASHVOUCHER_RESETEXPORTCOUNT, one item", API,
         "<CLIENT_CASHVOUCHER_RESETEXPORTCOUNT AccountType=\"C\">\n<ROW VoucherNo=\"V1\"/>\n"
         "</CLIENT_CASHVOUCHER_RESETEXPORTCOUNT>",
         VoucherNoItem items[1];
         Put(items[0].VoucherNo, "V1"); tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT r; Put(r.AccountType, "C");
         r.VoucherCount = 1; r.Vouchers = items; return api.Req_client_cashvoucher_resetexportcount(&r);),
    CASE("CLIENT_CASHVOUCHER_RESETEXPORTCOUNT, count 0", API,
         R"(<CLIENT_CASHVOUCHER_RESETEXPORTCOUNT AccountType="C"/>)", VoucherNoItem items[1];
         Put(items[0].VoucherNo, "V1"); tagCLIENT_CASHVOUCHER_RESETEXPORTCOUNT r; Put(r.AccountType, "C");
         r.Vouchers = items; return api.Req_client_cashvoucher_resetexportcount(&r);),

    // --- Client positions, covered calls and instrument transfers ---
    CASE("CLIENT_ALLPOSITION_QUERYVALUE", API, R"(<CLIENT_ALLPOSITION_QUERYVALUE Exchange="HKF"/>)",
         tagCLIENT_ALLPOSITION_QUERYVALUE r;
         Put(r.Exchange, "HKF"); return api.Req_client_allposition_queryvalue(&r);),
    CASE(
        "CLIENT_AUTOMARGINCUT_PREVIEW", API,
        R"(<CLIENT_AUTOMARGINCUT_PREVIEW AccountID="A1" MarginAccountType="2" Exchange="HKF" ThresholdMP="80" NAV="1000.50"/>)",
        tagCLIENT_AUTOMARGINCUT_PREVIEW r;
        Put(r.AccountID, "A1"); r.MarginAccountType = 2; Put(r.Exchange, "HKF"); r.ThresholdMP = 80;
        Put(r.NAV, "1000.50"); return api.Req_client_automargincut_preview(&r);),
    CASE("CLIENT_AUTOREVERSE_LIST", API, R"(<CLIENT_AUTOREVERSE_LIST/>)", tagCLIENT_AUTOREVERSE_LIST r;
         Put(r.Reserved, "never"); return api.Req_client_autoreverse_list(&r);),
    CASE("CLIENT_AUTOREVERSE_UPDATE", API,
         R"(<CLIENT_AUTOREVERSE_UPDATE Exchange="HKF" Symbol="HSIZ5" BidSpread="1" AskSpread="2" Status="3"/>)",
         tagCLIENT_AUTOREVERSE_UPDATE r;
         Put(r.Exchange, "HKF"); Put(r.AccountID, "never"); Put(r.Symbol, "HSIZ5"); r.BidSpread = 1; r.AskSpread = 2;
         r.Status = 3; return api.Req_client_autoreverse_update(&r);),
    CASE("CLIENT_COLLATERAL_ACCOUNT_LISTALL", API, R"(<CLIENT_COLLATERAL_ACCOUNT_LISTALL ClientCode="CC"/>)",
         tagCLIENT_COLLATERAL_ACCOUNT_LISTALL r;
         Put(r.ClientCode, "CC"); return api.Req_client_collateral_account_listall(&r);),
    CASE("CLIENT_COVERCALL_QUERYAVAILABLE", API, R"(<CLIENT_COVERCALL_QUERYAVAILABLE AccountID="A1" Symbol="S1"/>)",
         client_covercall_queryavailable_field r;
         Put(r.AccountID, "A1"); Put(r.Symbol, "S1"); return api.Req_client_covercall_queryavailable(&r);),
    CASE("CLIENT_COVERCALL_QUERYVALUE", API, R"(<CLIENT_COVERCALL_QUERYVALUE AccountID="A1"/>)",
         tagCLIENT_COVERCALL_QUERYVALUE r;
         Put(r.AccountID, "A1"); return api.Req_client_covercall_queryvalue(&r);),
    CASE(
        "CLIENT_COVERCALL_REQUESTAMEND", API,
        R"(<CLIENT_COVERCALL_REQUESTAMEND AccountID="A1" OrderNo="O1" TradeNo="T1" Symbol="S1" CoverQty="5" RequestBy="U1" From="1"/>)",
        ClientCovercallRequestAmendField r;
        Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.TradeNo, "T1"); Put(r.Symbol, "S1"); r.CoverQty = 5;
        Put(r.RequestBy, "U1"); r.From = 1; return api.Req_client_covercall_request_amend(&r);),
    CASE(
        "CLIENT_COVERCALL_REQUESTCANCEL, empty product code", API,
        R"(<CLIENT_COVERCALL_REQUESTCANCEL OrderNo="O1" TradeNo="T1" AccountID="A1" Symbol="S1" From="1" RequestBy="U1"/>)",
        tagCLIENT_COVERCALL_REQUESTCANCEL r;
        Put(r.OrderNo, "O1"); Put(r.AccountID, "A1"); Put(r.TradeNo, "T1"); Put(r.Symbol, "S1"); r.From = 1;
        Put(r.RequestBy, "U1"); return api.Req_client_covercall_requestcancel(&r);),
    CASE(
        "CLIENT_COVERCALL_REQUESTCREATE", API,
        R"(<CLIENT_COVERCALL_REQUESTCREATE AccountID="A1" OrderNo="O1" TradeNo="T1" CoverQty="5" Symbol="S1" RequestBy="U1" From="1"/>)",
        tagCLIENT_COVERCALL_REQUESTCREATE r;
        r.Reference = 99; Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.Symbol, "S1"); Put(r.TradeNo, "T1");
        r.CoverQty = 5; Put(r.RequestBy, "U1"); r.From = 1; return api.Req_client_covercall_requestcreate(&r);),
    CASE("CLIENT_CREDIT_ORDERS_LIST", API, R"(<CLIENT_CREDIT_ORDERS_LIST AccountID="A1"/>)",
         tagCLIENT_CREDIT_ORDERS_LIST r;
         Put(r.AccountID, "A1"); return api.Req_client_credit_orders_list(&r);),
    CASE("CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", API,
         R"(<CLIENT_EOSSYMBOLDETAIL_QUERYVALUE AccountID="A1" Percentage="0.5000" Exchange="HKF"/>)",
         ClientEosSymbolDetailQueryValueField r;
         Put(r.AccountID, "A1"); r.Percentage = 0.5; Put(r.Exchange, "HKF");
         return api.Req_client_eossymboldetail_queryvalue(&r);),
    CASE("CLIENT_EXERCISEPOSITION_QUERYVALUE", API, R"(<CLIENT_EXERCISEPOSITION_QUERYVALUE AccountID="A1"/>)",
         tagCLIENT_EXERCISEPOSITION_QUERYVALUE r;
         Put(r.AccountID, "A1"); return api.Req_client_exerciseposition_queryvalue(&r);),
    CASE("CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE", API,
         R"(<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE AccountNo="A1" AccountType="C"/>)",
         tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE r;
         Put(r.AccountNo, "A1"); Put(r.AccountType, "C");
         return api.Req_client_instrument_internal_queryavailable(&r);),
    CASE("CLIENT_INSTRUMENT_INTERNAL_TRANSFER", API,
         R"(<CLIENT_INSTRUMENT_INTERNAL_TRANSFER TransferType="1" FromAccountNo="A1" FromAccountType="C" )"
         R"(ToAccountNo="A2" ToAccountType="M" SymbolNo="700" Qty="100" Language="2"/>)",
         tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER r;
         r.TransferType = 1; Put(r.FromAccountNo, "A1"); Put(r.FromAccountType, "C"); Put(r.ToAccountNo, "A2");
         Put(r.ToAccountType, "M"); Put(r.SymbolNo, "700"); r.Qty = 100; r.Language = 2;
         return api.Req_client_instrument_internal_transfer(&r);),
    CASE("CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST", API,
         R"(<CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST ClientCode="CC" StartDate="D1" EndDate="D2"/>)",
         tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST r;
         Put(r.ClientCode, "CC"); Put(r.StartDate, "D1"); Put(r.EndDate, "D2");
         return api.Req_client_instrument_transfer_history_list(&r);),
    CASE("CLIENT_INSTRUMENTVOUCHER_LIST", API,
         R"(<CLIENT_INSTRUMENTVOUCHER_LIST AccountID="A1" DateFrom="D1" DateTo="D2"/>)",
         client_instrumentvoucher_list_field r;
         Put(r.AccountID, "A1"); Put(r.DateFrom, "D1"); Put(r.DateTo, "D2");
         return api.Req_client_instrumentvoucher_list(&r);),

    // --- Margin queries, margin call reports, notices and online messages ---
    CASE("CLIENT_MARGIN_QUERYVALUE", API,
         R"(<CLIENT_MARGIN_QUERYVALUE AccountID="A1" MarginAccountType="1" Currency="HKD" Exchange="HKF"/>)",
         ClientMarginQueryValueField r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 1; Put(r.Currency, "HKD"); Put(r.Exchange, "HKF");
         return api.Req_client_margin_queryvalue(&r);),
    CASE("CLIENT_MARGINCALL_QUERYVALUE", API, R"(<CLIENT_MARGINCALL_QUERYVALUE Exchange="HKF" BasicMode="1"/>)",
         ClientMarginCallQueryValueField r;
         Put(r.Exchange, "HKF"); r.BasicMode = 1; return api.Req_client_margincall_queryvalue(&r);),
    CASE("CLIENT_MARGINCALL_QUERYVALUE, no argument", API, R"(<CLIENT_MARGINCALL_QUERYVALUE/>)",
         return api.Req_client_margincall_queryvalue();),
    CASE("CLIENT_MARGINCALLMONITOR_QUERYVALUE", API, R"(<CLIENT_MARGINCALLMONITOR_QUERYVALUE Exchange="HKF"/>)",
         ClientMarginCallQueryValueField r;
         Put(r.Exchange, "HKF"); r.BasicMode = 1; return api.Req_client_margincallmonitor_queryvalue(&r);),
    CASE("CLIENT_MARGINCALLREPORT_ADDNEW", API, R"(<CLIENT_MARGINCALLREPORT_ADDNEW AccountID="A1" AccountType="C"/>)",
         tagCLIENT_MARGINCALLREPORT_ADDNEW r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); return api.Req_client_margincallreport_addnew(&r);),
    CASE("CLIENT_MARGINCALLREPORT_LISTALL", API, R"(<CLIENT_MARGINCALLREPORT_LISTALL/>)",
         tagCLIENT_MARGINCALLREPORT_LISTALL r;
         return api.Req_client_margincallreport_listall(&r);),
    CASE("CLIENT_MARGINCALLREPORT_LISTDETAIL", API,
         R"(<CLIENT_MARGINCALLREPORT_LISTDETAIL AccountID="A1" AccountType="C" TradeDate="D1"/>)",
         tagCLIENT_MARGINCALLREPORT_LISTDETAIL r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.TradeDate, "D1");
         return api.Req_client_margincallreport_listdetail(&r);),
    CASE("CLIENT_MARGINCALLREPORT_LISTHISTORY, by trade date", API,
         R"(<CLIENT_MARGINCALLREPORT_LISTHISTORY TradeDate="D0"/>)", tagCLIENT_MARGINCALLREPORT_LISTHISTORY r;
         Put(r.TradeDate, "D0"); Put(r.AccountID, "A1"); Put(r.BeginTradeDate, "D1"); Put(r.EndTradeDate, "D2");
         return api.Req_client_margincallreport_listhistory(&r);),
    CASE("CLIENT_MARGINCALLREPORT_LISTHISTORY, by account", API,
         R"(<CLIENT_MARGINCALLREPORT_LISTHISTORY AccountID="A1" BeginTradeDate="D1" EndTradeDate="D2"/>)",
         tagCLIENT_MARGINCALLREPORT_LISTHISTORY r;
         r.QueryByAccount = 1; Put(r.TradeDate, "D0"); Put(r.AccountID, "A1"); Put(r.BeginTradeDate, "D1");
         Put(r.EndTradeDate, "D2"); return api.Req_client_margincallreport_listhistory(&r);),
    CASE("CLIENT_MARGINCALLREPORT_UPDATE, remark only", API,
         R"(<CLIENT_MARGINCALLREPORT_UPDATE AccountID="A1" AccountType="C" FollowUpRemark=")" ZW
         R"(" MarginCallAmount="12.500000"/>)",
         tagCLIENT_MARGINCALLREPORT_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.FollowUpRemark, sizeof(r.FollowUpRemark), u"中文");
         r.SMS_Send = 1; r.Email_Send = 1; r.MarginCallAmount = 12.5; r.MarginCallType = 2; r.RemarkOnly = 1;
         return api.Req_client_margincallreport_update(&r);),
    CASE("CLIENT_MARGINCALLREPORT_UPDATE", API,
         R"(<CLIENT_MARGINCALLREPORT_UPDATE AccountID="A1" AccountType="C" FollowUpRemark="" )"
         R"(MarginCallAmount="12.500000" SMS_Send="1" Email_Send="0" MarginCallType="2"/>)",
         tagCLIENT_MARGINCALLREPORT_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); r.SMS_Send = 1; r.MarginCallAmount = 12.5;
         r.MarginCallType = 2; return api.Req_client_margincallreport_update(&r);),
    CASE("CLIENT_MARGINVALUES_LIST", API, R"(<CLIENT_MARGINVALUES_LIST AccountID="A1" MarginAccountType="2"/>)",
         client_marginvalues_list_field r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 2; Put(r.Reserved, "never");
         return api.Req_client_marginvalues_list(&r);),
    CASE("CLIENT_MARKETMAKER_ORDERS_LIST", API, R"(<CLIENT_MARKETMAKER_ORDERS_LIST AccountID="A1"/>)",
         tagCLIENT_MARKETMAKER_ORDERS_LIST r;
         Put(r.AccountID, "A1"); return api.Req_client_marketmaker_orders_list(&r);),
    CASE("CLIENT_NOTICE_LIST", API, R"(<CLIENT_NOTICE_LIST AccountID="A1"/>)", client_notice_list_field r;
         Put(r.AccountID, "A1"); return api.Req_client_notice_list(&r);),
    CASE("CLIENT_NOTICE_LIST, empty account", API, R"(<CLIENT_NOTICE_LIST/>)", client_notice_list_field r;
         return api.Req_client_notice_list(&r);),
    CASE("CLIENT_NOTICE_UPDATE, one setting", API,
         R"(<CLIENT_NOTICE_UPDATE AccountID="A1" NoticeType="3" NotReceive="1"/>)", client_notice_update_field r;
         Put(r.AccountID, "A1"); r.NoticeType = 3; r.NotReceive = 1; return api.Req_client_notice_update(&r);),
    CASE("CLIENT_NOTICE_UPDATE, two items", API,
         "<CLIENT_NOTICE_UPDATE>\n<ROW NoticeType=\"1\" NotReceive=\"0\"/>\n"
         "<ROW NoticeType=\"2\" NotReceive=\"1\"/>\n</CLIENT_NOTICE_UPDATE>",
         NoticeSettingItem items[2];
         items[0].NoticeType = 1; items[1].NoticeType = 2; items[1].NotReceive = 1; client_notice_update_field r;
         r.NoticeType = 9; r.NotReceive = 9; r.NoticeCount = 2; r.Notices = items;
         return api.Req_client_notice_update(&r);),
    CASE("CLIENT_NOTICE_UPDATE, negative count", API, R"(<CLIENT_NOTICE_UPDATE AccountID="A1"/>)",
         NoticeSettingItem items[1];
         client_notice_update_field r; Put(r.AccountID, "A1"); r.NoticeType = 9; r.NoticeCount = -1; r.Notices = items;
         return api.Req_client_notice_update(&r);),
    CASE("CLIENT_ONLINE_QUERY", API, R"(<CLIENT_ONLINE_QUERY AccountID="A1"/>)", tagCLIENT_ONLINE_QUERY r;
         Put(r.AccountID, "A1"); return api.Req_client_online_query(&r);),
    CASE("CLIENT_ONLINE_UPDATE", API,
         R"(<CLIENT_ONLINE_UPDATE AccountID="A1" EServiceType="2" Action="4" Message2Client=")" ZW
         R"(" Subject="S&amp;P" RequestBy="U1" PromptMsgNow="1"/>)",
         auto r = std::make_unique<tagCLIENT_ONLINE_UPDATE>();
         Put(r->AccountID, "A1"); r->EServiceType = 2; r->Action = 4;
         Put(r->Message2Client, sizeof(r->Message2Client), u"中文"); Put(r->Subject, sizeof(r->Subject), u"S&P");
         Put(r->RequestBy, "U1"); r->PromptMsgNow = 1; return api.Req_client_online_update(r.get());),

    // --- Order entry ---
    CASE("CLIENT_ORDER_REQUESTCREATE", API,
         R"(<CLIENT_ORDER_REQUESTCREATE AccountID="A1" BuySell="1" Status="1" Symbol="HSIZ5" Qty="2" )"
         R"(Price="25000" Comment=")" ZW R"(" Exchange="HKF" RequestBy="U1" OI="10" OV="11" )"
         R"(ExpiryDate="E1" ClientInfo="12" From="14" OpenClose="15" FIFO="16" Warning="17" )"
         R"(T_Plus_1="18" CoverQty="19" SettlePosition="20"/>)",
         tagCLIENT_ORDER_REQUESTCREATE r;
         Put(r.AccountID, "A1"); r.BuySell = 1; r.Status = 1; r.Qty = 2; Put(r.Symbol, "HSIZ5"); Put(r.Exchange, "HKF");
         Put(r.Price, "25000"); Put(r.RequestBy, "U1"); Put(r.Comment, sizeof(r.Comment), u"中文"); r.FIFO = 16;
         r.From = 14; r.ClientInfo = 12; r.OI = 10; r.OV = 11; Put(r.ExpiryDate, "E1"); Put(r.OrderDate, "20240102");
         r.OpenClose = 15; r.Reserved1 = 1.5; r.Reserved2 = 7; Put(r.Reserved3, "never"); r.Warning = 17;
         r.SettlePosition = 20; r.T_Plus_1 = 18; r.CoverQty = 19; return api.Req_client_order_requestcreate(&r);),
    CASE("CLIENT_ORDER_PREVIEWCREATE", API,
         R"(<CLIENT_ORDER_PREVIEWCREATE AccountID="A1" BuySell="2" Status="1" Symbol="HSIZ5" Qty="2" )"
         R"(Price="12.5000" Comment="c" Exchange="HKF" OI="9" OV="10" ExpiryDate="E1" ClientInfo="12" )"
         R"(From="13" OpenClose="14" FIFO="15" Warning="16" SalesRep="SR" T_Plus_1="18" CoverQty="19"/>)",
         tagCLIENT_ORDER_PREVIEWCREATE r;
         Put(r.AccountID, "A1"); r.BuySell = 2; r.Status = 1; r.Qty = 2; Put(r.Symbol, "HSIZ5"); Put(r.Exchange, "HKF");
         r.Price = 12.5; Put(r.Comment, "c"); r.FIFO = 15; r.From = 13; r.ClientInfo = 12; r.OI = 9; r.OV = 10;
         Put(r.ExpiryDate, "E1"); Put(r.OrderDate, "20240102"); r.OpenClose = 14; r.Warning = 16; Put(r.SalesRep, "SR");
         r.T_Plus_1 = 18; r.CoverQty = 19; return api.Req_client_order_previewcreate(&r);),
    CASE("CLIENT_ORDER_REQUESTAMEND, status 3", API,
         R"(<CLIENT_ORDER_REQUESTAMEND OrderNo="O1" AccountID="A1" Status="3" FromQty="1" ToQty="2" )"
         R"(FromPrice="10" ToPrice="11" Comment="c" Warning="1" From="2" RequestBy="U1" Exchange="HKF"/>)",
         ClientOrderRequestAmendField r;
         Put(r.OrderNo, "O1"); Put(r.AccountID, "A1"); r.Status = 3; r.FromQty = 1; r.ToQty = 2; Put(r.FromPrice, "10");
         Put(r.ToPrice, "11"); r.FromStatus = 5; r.ToStatus = 6; Put(r.Comment, "c"); r.Warning = 1; r.From = 2;
         Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF"); return api.Req_client_order_requestamend(&r);),
    CASE("CLIENT_ORDER_REQUESTAMEND, status 4", API,
         R"(<CLIENT_ORDER_REQUESTAMEND OrderNo="O1" AccountID="A1" Status="4" FromStatus="5" ToStatus="6" )"
         R"(Comment="" Warning="0" From="0" RequestBy="" Exchange=""/>)",
         ClientOrderRequestAmendField r;
         Put(r.OrderNo, "O1"); Put(r.AccountID, "A1"); r.Status = 4; r.FromQty = 1; r.ToQty = 2; Put(r.FromPrice, "10");
         r.FromStatus = 5; r.ToStatus = 6; return api.Req_client_order_requestamend(&r);),
    CASE("CLIENT_ORDER_REQUESTAMEND, status 1", API,
         R"(<CLIENT_ORDER_REQUESTAMEND OrderNo="O1" AccountID="" Status="1" FromQty="1" ToQty="2" )"
         R"(Comment="" Warning="0" From="0" RequestBy="" Exchange=""/>)",
         ClientOrderRequestAmendField r;
         Put(r.OrderNo, "O1"); r.Status = 1; r.FromQty = 1; r.ToQty = 2; Put(r.FromPrice, "10"); r.FromStatus = 5;
         return api.Req_client_order_requestamend(&r);),
    CASE("CLIENT_ORDER_REQUESTAMEND, status 2", API,
         R"(<CLIENT_ORDER_REQUESTAMEND OrderNo="O1" AccountID="" Status="2" FromPrice="10" ToPrice="11" )"
         R"(Comment="" Warning="0" From="0" RequestBy="" Exchange=""/>)",
         ClientOrderRequestAmendField r;
         Put(r.OrderNo, "O1"); r.Status = 2; r.FromQty = 1; Put(r.FromPrice, "10"); Put(r.ToPrice, "11");
         return api.Req_client_order_requestamend(&r);),
    CASE("CLIENT_ORDER_REQUESTAMEND, status 5", API,
         R"(<CLIENT_ORDER_REQUESTAMEND OrderNo="O1" AccountID="" Status="5" )"
         R"(Comment="" Warning="0" From="0" RequestBy="" Exchange=""/>)",
         ClientOrderRequestAmendField r;
         Put(r.OrderNo, "O1"); r.Status = 5; r.FromQty = 1; Put(r.FromPrice, "10"); r.FromStatus = 2;
         return api.Req_client_order_requestamend(&r);),
    CASE("CLIENT_ORDER_PREVIEWAMEND, status 3", API,
         R"(<CLIENT_ORDER_PREVIEWAMEND AccountID="A1" OrderNo="O1" Status="3" FromQty="1" ToQty="2" )"
         R"(FromPrice="10" ToPrice="11" Exchange="HKF"/>)",
         ClientOrderPreviewamendField r;
         Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); r.Status = 3; r.FromQty = 1; r.ToQty = 2; Put(r.FromPrice, "10");
         Put(r.ToPrice, "11"); Put(r.Exchange, "HKF"); return api.Req_client_order_previewamend(&r);),
    CASE("CLIENT_ORDER_PREVIEWAMEND, status 4", API,
         R"(<CLIENT_ORDER_PREVIEWAMEND AccountID="A1" OrderNo="O1" Status="4" Exchange="HKF"/>)",
         ClientOrderPreviewamendField r;
         Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); r.Status = 4; r.FromQty = 1; r.ToQty = 2; Put(r.FromPrice, "10");
         Put(r.ToPrice, "11"); Put(r.Exchange, "HKF"); return api.Req_client_order_previewamend(&r);),
    CASE(
        "CLIENT_ORDER_ABORTAMEND", API,
        R"(<CLIENT_ORDER_ABORTAMEND AccountID="A1" OrderNo="O1" AmendSeqNo="3" From="2" Comment="c" RequestBy="U1" Exchange="HKF"/>)",
        ClientOrderAbortAmendField r;
        Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); r.AmendSeqNo = 3; Put(r.Comment, "c"); r.From = 2;
        Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF"); return api.Req_client_order_abortamend(&r);),
    CASE("CLIENT_ORDER_REQUESTCANCEL", API,
         R"(<CLIENT_ORDER_REQUESTCANCEL OrderNo="O1" AccountID="A1" From="2" RequestBy="U1" Exchange="HKF"/>)",
         ClientOrderRequestCancelField r;
         Put(r.OrderNo, "O1"); Put(r.AccountID, "A1"); r.From = 2; Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF");
         return api.Req_client_order_requestcancel(&r);),
    CASE("CLIENT_ORDER_REQUESTCANCELALL", API,
         R"(<CLIENT_ORDER_REQUESTCANCELALL AccountID="A1" IncludeOtherOrder="1" From="2" RequestBy="U1"/>)",
         tag_CLIENT_ORDER_REQUESTCANCELALL r;
         Put(r.AccountID, "A1"); r.IncludeOtherOrder = 1; r.From = 2; Put(r.RequestBy, "U1");
         return api.Req_client_order_requestcancelall(&r);),
    CASE("TRV_CLIENT_ORDER_REQUESTCANCELALL", API,
         R"(<TRV_CLIENT_ORDER_REQUESTCANCELALL AccountID="A1" RequestBy="U1"/>)",
         tag_TRV_CLIENT_ORDER_REQUESTCANCELALL r;
         Put(r.AccountID, "A1"); Put(r.RequestBy, "U1"); return api.Req_trv_client_order_requestcancelall(&r);),
    CASE("CLIENT_SYMBOL_QUOTEREQUEST", API,
         R"(<CLIENT_SYMBOL_QUOTEREQUEST Exchange="HKF" Symbol="HSIZ5" Qty="5" From="2" RequestBy="U1"/>)",
         ClientSymbolQuoteRequestField r;
         Put(r.RequestBy, "U1"); r.From = 2; Put(r.Symbol, "HSIZ5"); r.Qty = 5; Put(r.Exchange, "HKF");
         return api.Req_client_symbol_quoterequest(&r);),
    CASE("client_order_getrejreason", "client_order_getrejreason", "", tagCLIENT_ORDER_GETREJREASON r;
         return api.Req_client_order_getrejreason(&r);),
    CASE("client_order_listinstructions", "client_order_listinstructions", "", tagCLIENT_ORDER_LISTINSTRUCTIONS r;
         return api.Req_client_order_listinstructions(&r);),
    CASE("client_order_listvalidities", "client_order_listvalidities", "", tagCLIENT_ORDER_LISTVALIDITIES r;
         return api.Req_client_order_listvalidities(&r);),

    // --- Order lists, fills and trades ---
    CASE("CLIENT_ORDER_LISTAMENDMENT", API, R"(<CLIENT_ORDER_LISTAMENDMENT OrderNo="O1" HistoryOrdersFlag="1"/>)",
         tagCLIENT_ORDER_LISTAMENDMENT r;
         Put(r.OrderNo, "O1"); r.HistoryOrdersFlag = 1; return api.Req_client_order_listamendment(&r);),
    CASE("CLIENT_ORDER_LISTEXECUTIONS", API, R"(<CLIENT_ORDER_LISTEXECUTIONS OrderNo="O1" HistoryOrdersFlag="0"/>)",
         tagCLIENT_ORDER_LISTEXECUTIONS r;
         Put(r.OrderNo, "O1"); return api.Req_client_order_listexecutions(&r);),
    CASE("CLIENT_ORDER_LISTMM", API, R"(<CLIENT_ORDER_LISTMM OrderNo="O1" HistoryOrdersFlag="1"/>)",
         tagCLIENT_ORDER_LISTMM r;
         Put(r.OrderNo, "O1"); r.HistoryOrdersFlag = 1; return api.Req_client_order_listmm(&r);),
    CASE("SIMPLE_ORDER_DETAIL_LIST", API, R"(<SIMPLE_ORDER_DETAIL_LIST OrderNo="O1" HistoryOrdersFlag="1"/>)",
         tagSIMPLE_ORDER_DETAIL_LIST r;
         Put(r.OrderNo, "O1"); r.HistoryOrdersFlag = 1; return api.Req_simple_order_detail_list(&r);),
    CASE("CLIENT_ORDERDETAILS_LIST", API, R"(<CLIENT_ORDERDETAILS_LIST OrderNo="O1"/>)", tagCLIENT_ORDERDETAILS_LIST r;
         Put(r.OrderNo, "O1"); return api.Req_client_orderdetails_list(&r);),
    CASE("CLIENT_ORDER_LISTHISTORY", API,
         R"(<CLIENT_ORDER_LISTHISTORY AccountID="A1" RequestBy="U1" Exchange="HKF" DateFrom="D1" DateTo="D2"/>)",
         tagCLIENT_ORDER_LISTHISTORY r;
         Put(r.Exchange, "HKF"); Put(r.DateFrom, "D1"); Put(r.DateTo, "D2"); Put(r.RequestBy, "U1");
         Put(r.AccountID, "A1"); return api.Req_client_order_listhistory(&r);),
    CASE("CLIENT_ORDER_PUSH_HISTORY", API,
         R"(<CLIENT_ORDER_PUSH_HISTORY AccountID="A1" Type="3" FromSeqNo="1" ToSeqNo="2"/>)",
         tagCLIENT_ORDER_PUSH_HISTORY r;
         Put(r.AccountID, "A1"); r.FromSeqNo = 1; r.ToSeqNo = 2; r.Type = 3;
         return api.Req_client_order_push_history(&r);),
    CASE("CLIENT_ORDERS_LISTFILL", API, R"(<CLIENT_ORDERS_LISTFILL AccountID="A1" Exchange="HKF"/>)",
         tagCLIENT_ORDERS_LISTFILL r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_client_orders_listfill(&r);),
    CASE("CLIENT_ORDERS_LISTUNFILL", API, R"(<CLIENT_ORDERS_LISTUNFILL AccountID="A1" Exchange="HKF"/>)",
         tagCLIENT_ORDERS_LISTUNFILL r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_client_orders_listunfill(&r);),
    CASE("CLIENT_TRIGGER_ORDERS_LIST", API, R"(<CLIENT_TRIGGER_ORDERS_LIST AccountID="A1"/>)",
         tagCLIENT_TRIGGER_ORDERS_LIST r;
         Put(r.AccountID, "A1"); return api.Req_client_trigger_orders_list(&r);),
    CASE("CLIENT_ORDERFILL_SPLIT_LIST", API,
         R"(<CLIENT_ORDERFILL_SPLIT_LIST OrderNo="O1" TradeNo="T1,T2" HistoryOrdersFlag="1"/>)",
         tagCLIENT_ORDERFILL_SPLIT_LIST r;
         Put(r.OrderNo, "O1"); Put(r.TradeNo, "T1,T2"); r.HistoryOrdersFlag = 1;
         return api.Req_client_orderfill_split_list(&r);),
    CASE("SPLIT_ORDER_HISTROY_LIST", API,
         R"(<SPLIT_ORDER_HISTROY_LIST VoucherDateFrom="D1" VoucherDateTo="D2" RequestBy="U1"/>)",
         tagSPLIT_ORDER_HISTORY_LIST r;
         Put(r.VoucherDateFrom, "D1"); Put(r.VoucherDateTo, "D2"); Put(r.RequestBy, "U1");
         return api.Req_split_order_history_list(&r);),
    CASE(
        "CLIENT_ORDERFILL_REQUESTACK", API,
        R"(<CLIENT_ORDERFILL_REQUESTACK AccountID="A1" OrderNo="O1" RequestBy="U1" AckRequestBy="U2" AckStatus="1" From="2" Exchange="HKF"/>)",
        ClientOrderFillRequestAckField r;
        Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.RequestBy, "U1"); Put(r.AckRequestBy, "U2");
        r.AckStatus = 1; r.From = 2; Put(r.Exchange, "HKF"); return api.Req_client_orderfill_requestack(&r);),
    CASE("CLIENT_ORDERUNFILL_REQUESTACK", API,
         R"(<CLIENT_ORDERUNFILL_REQUESTACK AccountID="A1" OrderNo="O1" RequestBy="U1" AckStatus="1" Exchange="HKF"/>)",
         ClientOrderUnFillRequestAckField r;
         Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.RequestBy, "U1"); r.AckStatus = 1; Put(r.Exchange, "HKF");
         return api.Req_client_orderunfill_requestack(&r);),
    CASE("CLIENT_ORDERFILL_REQUESTSPLIT, three rows", API,
         "<CLIENT_ORDERFILL_REQUESTSPLIT AccountID=\"A1\" OrderNo=\"O1\" TradeNo=\"T1\" DealNo=\"4\" "
         "ExchangeSeqNo=\"5\" BuySell=\"1\" Qty=\"6\" Price=\"10.5\" RequestBy=\"U1\" Exchange=\"HKF\">\n"
         "<ROW ToAccountID=\"B1\" SplitQty=\"1\" Comment=\"x\"/>\n"
         "<ROW ToAccountID=\"B2\" SplitQty=\"2\" Comment=\"\"/>\n"
         "<ROW ToAccountID=\"B3\" SplitQty=\"3\" Comment=\"z\"/>\n</CLIENT_ORDERFILL_REQUESTSPLIT>",
         tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW rows[3];
         Put(rows[0].ToAccountID, "B1"); rows[0].SplitQty = 1; Put(rows[0].Comment, "x");
         Put(rows[1].ToAccountID, "B2"); rows[1].SplitQty = 2; Put(rows[2].ToAccountID, "B3"); rows[2].SplitQty = 3;
         Put(rows[2].Comment, "z"); tagCLIENT_ORDERFILL_REQUESTSPLIT r; Put(r.AccountID, "A1"); Put(r.OrderNo, "O1");
         Put(r.TradeNo, "T1"); r.DealNo = 4; r.ExchangeSeqNo = 5; r.BuySell = 1; r.Qty = 6; Put(r.Price, "10.5");
         Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF"); r.RowCount = 3; r.Rows = rows;
         return api.Req_client_orderfill_requestsplit(&r);),
    CASE("CLIENT_ORDERFILL_REQUESTSPLIT, negative count", API,
         R"(<CLIENT_ORDERFILL_REQUESTSPLIT AccountID="A1" OrderNo="" TradeNo="" DealNo="0" )"
         R"(ExchangeSeqNo="0" BuySell="0" Qty="0" Price="" RequestBy="" Exchange=""/>)",
         tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW rows[1];
         tagCLIENT_ORDERFILL_REQUESTSPLIT r; Put(r.AccountID, "A1"); r.RowCount = -2; r.Rows = rows;
         return api.Req_client_orderfill_requestsplit(&r);),
    CASE("CLIENT_TRADE_REQUESTCREATE", API,
         R"(<CLIENT_TRADE_REQUESTCREATE AccountID="A1" BuySell="1" Symbol="S1" Qty="2" Price="10" )"
         R"(Comment="c" Exchange="HKF" RequestBy="U1" From="3" FIFO="4" T_Plus_1="5" TradeNo="T1" )"
         R"(ClearDate="" ExcuteDateTime=""/>)",
         tagCLIENT_TRADE_REQUESTCREATE r;
         Put(r.AccountID, "A1"); r.BuySell = 1; Put(r.Symbol, "S1"); r.Qty = 2; Put(r.Price, "10"); Put(r.Comment, "c");
         Put(r.Exchange, "HKF"); Put(r.RequestBy, "U1"); r.From = 3; r.FIFO = 4; r.T_Plus_1 = 5; Put(r.TradeNo, "T1");
         return api.Req_client_trade_requestcreate(&r);),
    CASE("CLIENT_TRADE_REQUESTAMEND", API, R"(<CLIENT_TRADE_REQUESTAMEND Exchange="HKF" OrderNo="O1" Action="2"/>)",
         tagCLIENT_TRADE_REQUESTAMEND r;
         Put(r.Exchange, "HKF"); Put(r.OrderNo, "O1"); r.Action = 2; return api.Req_client_trade_requestamend(&r);),

    // --- Client accounts, passwords, positions and strategies ---
    CASE("CLIENT_PASSWORD_CHANGE", API, R"(<CLIENT_PASSWORD_CHANGE LogonUserID="U1" VersionType="2"/>)",
         tagCLIENT_PASSWORD_CHANGE r;
         r.VersionType = 2; Put(r.LogonUserID, "U1"); return api.Req_client_password_change(&r);),
    CASE("CLIENT_PASSWORD_CHGVERIFY", API, R"(<CLIENT_PASSWORD_CHGVERIFY e2Rnd_Old="0a1b" NewEncryptPwd="2c3d"/>)",
         tagCLIENT_PASSWORD_CHGVERIFY r;
         Put(r.e2Rnd_Old, "0a1b"); Put(r.NewEncryptPwd, "2c3d"); return api.Req_client_password_chgverify(&r);),
    CASE("CLIENT_PASSWORD_POLICY", API, R"(<CLIENT_PASSWORD_POLICY/>)", return api.Req_client_password_policy();),
    CASE("PASSWORD_POLICY_LIST", API, R"(<PASSWORD_POLICY_LIST/>)", return api.Req_password_policy_list();),
    CASE("RESET_USERLOGON_FAILCOUNT", API, R"(<RESET_USERLOGON_FAILCOUNT LogonCode="L1" Type="1" FailCountOnly="Y"/>)",
         tagRESET_USERLOGON_FAILCOUNT r;
         Put(r.LogonCode, "L1"); r.Type = 1; Put(r.FailCountOnly, "Y"); return api.Req_reset_userlogon_failcount(&r);),
    CASE("EMAIL_CONFIG_UPDATE", API,
         R"(<EMAIL_CONFIG_UPDATE SMTP="smtp.x" Authorization="1" UserName="mail" Password="mailpw" RequestBy="U1"/>)",
         email_config_update_field r;
         Put(r.SMTP, "smtp.x"); r.Authorization = true; Put(r.UserName, "mail"); Put(r.Password, "mailpw");
         Put(r.RequestBy, "U1"); return api.Req_email_config_update(&r);),
    CASE("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL, two recipients", API,
         "<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL Login=\"L1\" Password=\"492fd4536ee5\" "
         "SenderName=\"Desk\" Sendermail=\"d@x\" Replyto=\"r@x\" SMTP=\"smtp.x\">\n"
         "<ROW Recipient=\"c@x\" AccountID=\"A1\" AccountName=\"Chan\" ServiceType=\"1\"/>\n"
         "<ROW Recipient=\"e@x\" AccountID=\"A2\" AccountName=\"\" ServiceType=\"2\"/>\n"
         "</REQUEST_RESET_PASSWORD_AND_SEND_EMAIL>",
         generate_password_reset_row rows[2];
         Put(rows[0].Recipient, "c@x"); Put(rows[0].AccountID, "A1"); Put(rows[0].AccountName, "Chan");
         rows[0].ServiceType = 1; Put(rows[1].Recipient, "e@x"); Put(rows[1].AccountID, "A2"); rows[1].ServiceType = 2;
         generate_password_reset_field r; r.TotalItem = 2; r.Rows = rows; Put(r.Login, "L1"); Put(r.Password, "secret");
         Put(r.SMTP, "smtp.x"); Put(r.SenderName, "Desk"); Put(r.Sendermail, "d@x"); Put(r.Replyto, "r@x");
         return api.Req_reset_password_and_send_email(&r);),
    CASE(
        "REQUEST_RESET_PASSWORD_AND_SEND_EMAIL, empty password", API,
        R"(<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL Login="L1" Password="" SenderName="" Sendermail="" Replyto="" SMTP=""/>)",
        generate_password_reset_field r;
        Put(r.Login, "L1"); return api.Req_reset_password_and_send_email(&r);),
    CASE("CLIENT_STATUS_UPDATE", API,
         R"(<CLIENT_STATUS_UPDATE AccountID="A1" RequestBy="U1" MarginAccountType="2" Action="3" )"
         R"(LimitValue="12.5000" Value="4" Exchange="HKF"/>)",
         tagCLIENT_STATUS_UPDATE r;
         Put(r.AccountID, "A1"); Put(r.RequestBy, "U1"); r.MarginAccountType = 2; r.Action = 3; r.LimitValue = 12.5;
         r.Value = 4; Put(r.Exchange, "HKF"); return api.Req_client_status_update(&r);),
    CASE("CLIENT_POSITION_FORCESETTLE, two rows", API,
         "<CLIENT_POSITION_FORCESETTLE AccountID=\"A1\" Exchange=\"HKF\" BidSpread=\"1\" AskSpread=\"2\" "
         "From=\"3\" RequestBy=\"U1\" TotalItem=\"2\">\n<ROW Symbol=\"S1\" Qty=\"5\" Side=\"1\"/>\n"
         "<ROW Symbol=\"S2\" Qty=\"6\" Side=\"2\"/>\n</CLIENT_POSITION_FORCESETTLE>",
         tagCLIENT_POSITION_FORCESETTLE_ROW rows[2];
         Put(rows[0].Symbol, "S1"); rows[0].Qty = 5; rows[0].Side = 1; Put(rows[1].Symbol, "S2"); rows[1].Qty = 6;
         rows[1].Side = 2; tagCLIENT_POSITION_FORCESETTLE r; Put(r.AccountID, "A1"); Put(r.Exchange, "HKF");
         r.BidSpread = 1; r.AskSpread = 2; r.From = 3; Put(r.RequestBy, "U1"); r.TotalItem = 2; r.Rows = rows;
         return api.Req_client_position_forcesettle(&r);),
    CASE(
        "CLIENT_POSITION_FORCESETTLE, no rows", API,
        R"(<CLIENT_POSITION_FORCESETTLE AccountID="A1" Exchange="" BidSpread="0" AskSpread="0" From="0" RequestBy="" TotalItem="0"/>)",
        tagCLIENT_POSITION_FORCESETTLE r;
        Put(r.AccountID, "A1"); return api.Req_client_position_forcesettle(&r);),
    CASE("TRV_CLIENT_POSITION_FORCESETTLE", API,
         "<TRV_CLIENT_POSITION_FORCESETTLE AccountID=\"A1\" BidSpread=\"1\" AskSpread=\"2\" "
         "RequestBy=\"U1\" TotalItem=\"1\">\n<ROW Symbol=\"S1\" Qty=\"5\" Side=\"1\"/>\n"
         "</TRV_CLIENT_POSITION_FORCESETTLE>",
         tagCLIENT_POSITION_FORCESETTLE_ROW rows[1];
         Put(rows[0].Symbol, "S1"); rows[0].Qty = 5; rows[0].Side = 1; tagTRV_CLIENT_POSITION_FORCESETTLE r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); r.BidSpread = 1; r.AskSpread = 2; r.From = 3;
         Put(r.RequestBy, "U1"); r.TotalItem = 1; r.Rows = rows; return api.Req_trv_client_position_forcesettle(&r);),
    CASE("CLIENT_STOCKHOLDING_QUERYVALUE", API, R"(<CLIENT_STOCKHOLDING_QUERYVALUE AccountID="A1"/>)",
         tagCLIENT_STOCKHOLDING_QUERYVALUE r;
         Put(r.AccountID, "A1"); return api.Req_client_stockholding_queryvalue(&r);),
    CASE("CLIENT_VALUES_LIST", API,
         R"(<CLIENT_VALUES_LIST Exchange="HKF" AccountID="A1" ValueType="1" MarginAccountType="2"/>)",
         tagCLIENT_VALUES_LIST r;
         Put(r.Exchange, "HKF"); Put(r.AccountID, "A1"); r.ValueType = 1; r.MarginAccountType = 2;
         return api.Req_client_values_list(&r);),
    CASE("CLIENT_STRATEGY_REQUESTSPLIT", API,
         "<CLIENT_STRATEGY_REQUESTSPLIT AccountID=\"A1\" OrderNo=\"O1\" TradeNo=\"T1\" Symbol=\"S1\" "
         "BuySell=\"1\" SKey=\"K\" Strategy=\"2\" Exchange=\"HKF\">\n<ROW SplitQty=\"3\" SplitStrategy=\"4\"/>\n"
         "</CLIENT_STRATEGY_REQUESTSPLIT>",
         client_strategy_requestsplit_row rows[1];
         rows[0].SplitQty = 3; rows[0].SplitStrategy = 4; client_strategy_requestsplit_field r; Put(r.AccountID, "A1");
         Put(r.OrderNo, "O1"); Put(r.TradeNo, "T1"); Put(r.Symbol, "S1"); r.BuySell = 1; r.Strategy = 2;
         Put(r.Exchange, "HKF"); Put(r.SKey, "K"); r.RowCount = 1; r.Rows = rows;
         return api.Req_client_strategy_requestsplit(&r);),
    CASE(
        "CLIENT_STRATEGY_REQUESTUPDATE", API,
        R"(<CLIENT_STRATEGY_REQUESTUPDATE AccountID="A1" OrderNo="O1" TradeNo="T1" Symbol="S1" BuySell="1" SKey="K" Strategy="2" Exchange="HKF"/>)",
        client_strategy_requestupdate_field r;
        Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); Put(r.TradeNo, "T1"); Put(r.Symbol, "S1"); r.BuySell = 1;
        r.Strategy = 2; Put(r.Exchange, "HKF"); Put(r.SKey, "K"); return api.Req_client_strategy_requestupdate(&r);),
    CASE("CLIENT_STRATEGYPOSITION_QUERYVALUE", API,
         R"(<CLIENT_STRATEGYPOSITION_QUERYVALUE AccountID="A1" Exchange="HKF"/>)",
         client_strategyposition_queryvalue_field r;
         Put(r.AccountID, "A1"); Put(r.Exchange, "HKF"); return api.Req_client_strategyposition_queryvalue(&r);),
    CASE("CLIENTS_LIST", API, R"(<CLIENTS_LIST TotalItem="50" StartItem="1"/>)", tagCLIENTS_LIST r; r.StartItem = 1;
         r.TotalItem = 50; return api.Req_clients_list(&r);),
    CASE("SHORTKEY_SEARCH_ACCOUNT_LIST", API,
         R"(<SHORTKEY_SEARCH_ACCOUNT_LIST UserID="U1" ShortKey="SK" TotalItem="50" StartItem="1"/>)",
         shortkey_search_account_list_t r;
         Put(r.UserID, "U1"); Put(r.ShortKey, "SK"); r.StartItem = 1; r.TotalItem = 50;
         return api.Req_shortkey_search_account_list(&r);),
    CASE("LEADER_ASSOCIATED_USERID_LIST", API, R"(<LEADER_ASSOCIATED_USERID_LIST UserID="U1"/>)",
         tagLEADER_ASSOCIATED_USERID_LIST r;
         Put(r.UserID, "U1"); return api.Req_leader_associated_userid_list(&r);),
    CASE("HANDLING_AE_LIST", API, R"(<HANDLING_AE_LIST/>)", tagHANDLING_AE_LIST r;
         return api.Req_handling_ae_list(&r);),

    // --- Vouchers, credit orders and company positions ---
    CASE("CLIENT_VOUCHER_REQUESTCREATE, no optional texts", API,
         R"(<CLIENT_VOUCHER_REQUESTCREATE AccountID="A1" AccountType="C" Currency="HKD" VoucherType="10" )"
         R"(Amount="12.50" RequestBy="U1" From="1" VoucherStatus="2" VoucherSrc="3" Remark=")" ZW
         R"(" Exchange="HKF" VoucherDate="D1" BankAccountCurrency="USD"/>)",
         ClientVoucherRequestCreateField r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.Currency, "HKD"); r.VoucherType = 10; r.Amount = 12.5;
         Put(r.RequestBy, "U1"); r.From = 1; r.VoucherStatus = 2; r.VoucherSrc = 3;
         Put(r.Remark, sizeof(r.Remark), u"中文"); Put(r.Exchange, "HKF"); Put(r.VoucherDate, "D1");
         Put(r.BankAccountCurrency, "USD"); return api.Req_client_voucher_requestcreate(&r);),
    CASE("HANDLEFUND_TRANSFER_CREATE, type 11 with optional texts", API,
         R"(<HANDLEFUND_TRANSFER_CREATE AccountID="A1" AccountType="C" Currency="HKD" VoucherType="11" )"
         R"(Amount="0.00" ToAccountType="M" BankAccountNo="B1" RequestBy="" From="0" VoucherStatus="0" )"
         R"(VoucherSrc="0" Remark="" Exchange="" VoucherDate="" BankAccountCurrency=""/>)",
         ClientVoucherRequestCreateField r;
         Put(r.AccountID, "A1"); Put(r.AccountType, "C"); Put(r.Currency, "HKD"); r.VoucherType = 11;
         Put(r.ToAccountType, "M"); Put(r.BankAccountNo, "B1"); return api.Req_client_voucher_requestcreate(&r);),
    CASE("CLIENT_VOUCHER_REQUESTCREATE, type 13", API,
         R"(<CLIENT_VOUCHER_REQUESTCREATE AccountID="" AccountType="" Currency="" VoucherType="13" )"
         R"(Amount="-1.25" RequestBy="" From="0" VoucherStatus="0" )"
         R"(VoucherSrc="0" Remark="" Exchange="" VoucherDate="" BankAccountCurrency=""/>)",
         ClientVoucherRequestCreateField r;
         r.VoucherType = 13; r.Amount = -1.25; return api.Req_client_voucher_requestcreate(&r);),
    CASE("HANDLEFUND_TRANSFER_HANDLE, type 12 status 2", API,
         R"(<HANDLEFUND_TRANSFER_HANDLE AccountID="A1" VoucherNo="V1" VoucherType="12" RequestBy="U1" )"
         R"(From="1" VoucherStatus="12" Remark="r" Exchange="HKF"/>)",
         ClientVoucherRequestHandleField r;
         Put(r.AccountID, "A1"); Put(r.VoucherNo, "V1"); r.VoucherType = 12; Put(r.RequestBy, "U1"); r.From = 1;
         r.VoucherStatus = 2; Put(r.Remark, sizeof(r.Remark), u"r"); Put(r.Exchange, "HKF");
         return api.Req_client_voucher_requesthandle(&r);),
    CASE("HANDLEFUND_TRANSFER_HANDLE, type 11 status 3", API,
         R"(<HANDLEFUND_TRANSFER_HANDLE AccountID="" VoucherNo="" VoucherType="11" RequestBy="" )"
         R"(From="0" VoucherStatus="3" Remark="" Exchange=""/>)",
         ClientVoucherRequestHandleField r;
         r.VoucherType = 11; r.VoucherStatus = 3; return api.Req_client_voucher_requesthandle(&r);),
    CASE("CLIENT_VOUCHER_REQUESTHANDLE, type 1 status 2", API,
         R"(<CLIENT_VOUCHER_REQUESTHANDLE AccountID="" VoucherNo="" VoucherType="1" RequestBy="" )"
         R"(From="0" VoucherStatus="2" Remark="" Exchange=""/>)",
         ClientVoucherRequestHandleField r;
         r.VoucherType = 1; r.VoucherStatus = 2; return api.Req_client_voucher_requesthandle(&r);),
    CASE("CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", API,
         R"(<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE AccountID="A1" VoucherType="1" VoucherSrc="2" )"
         R"(SymbolNo="700" Share="100" RequestBy="U1" From="3" VoucherStatus="4" Remark=")" ZW R"("/>)",
         client_instrumentvoucher_requestcreate_field r;
         Put(r.AccountID, "A1"); r.VoucherType = 1; r.VoucherSrc = 2; Put(r.SymbolNo, "700"); r.Share = 100;
         Put(r.RequestBy, "U1"); r.From = 3; r.VoucherStatus = 4; Put(r.Remark, sizeof(r.Remark), u"中文");
         return api.Req_instrument_voucher_request_create(&r);),
    CASE("CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", API,
         R"(<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE AccountID="A1" VoucherNo="V1" VoucherType="1" )"
         R"(RequestBy="U1" From="3" VoucherStatus="2" Remark="r"/>)",
         client_instrumentvoucher_requesthandle_field r;
         Put(r.AccountID, "A1"); Put(r.VoucherNo, "V1"); r.VoucherType = 1; Put(r.RequestBy, "U1"); r.From = 3;
         r.VoucherStatus = 2; Put(r.Remark, sizeof(r.Remark), u"r");
         return api.Req_client_instrumentvoucher_requesthandle(&r);),
    CASE("INSTRUMENTVOUCHER_HISTORY_LIST", API,
         R"(<INSTRUMENTVOUCHER_HISTORY_LIST RequestBy="U1" DateFrom="D1" DateTo="D2"/>)",
         instrumentvoucher_history_list_field r;
         Put(r.RequestBy, "U1"); Put(r.DateFrom, "D1"); Put(r.DateTo, "D2");
         return api.Req_instrumentvoucher_history_list(&r);),
    CASE("INSTRUMENTVOUCHER_LIST", API, R"(<INSTRUMENTVOUCHER_LIST DateFrom="D1" DateTo="D2"/>)",
         instrumentvoucher_list_field r;
         Put(r.DateFrom, "D1"); Put(r.DateTo, "D2"); return api.Req_instrumentvoucher_list(&r);),
    CASE(
        "CREDIT_ORDER_REQUESTHANDLE", API,
        R"(<CREDIT_ORDER_REQUESTHANDLE AccountID="A1" OrderNo="O1" CreditSeqNo="2" Status="1" Comment="ok" RequestBy="U1" Exchange="HKF"/>)",
        CreditOrderRequestHandleField r;
        Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); r.CreditSeqNo = 2; r.Status = 1; Put(r.Comment, "ok");
        Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF"); return api.Req_credit_order_requesthandle(&r);),
    CASE("CREDIT_ORDERDETAILS_LIST", API, R"(<CREDIT_ORDERDETAILS_LIST OrderNo="O1" HistoryOrdersFlag="1"/>)",
         tagCREDIT_ORDERDETAILS_LIST r;
         Put(r.OrderNo, "O1"); r.HistoryOrdersFlag = 1; return api.Req_credit_orderdetails_list(&r);),
    CASE("CREDIT_ORDERS_HISTORY_LIST", API,
         R"(<CREDIT_ORDERS_HISTORY_LIST RequestBy="U1" OrderDateFrom="D1" OrderDateTo="D2"/>)",
         tagCREDIT_ORDERS_HISTORY_LIST r;
         Put(r.RequestBy, "U1"); Put(r.OrderDateFrom, "D1"); Put(r.OrderDateTo, "D2");
         return api.Req_credit_orders_history_list(&r);),
    CASE("COMPANY_POSITION_QUERYVALUE, empty exchange", API, R"(<COMPANY_POSITION_QUERYVALUE Exchange=""/>)",
         CompanyPositionQueryValueField r;
         return api.Req_company_position_queryvalue(&r);),
    CASE("COMPANY_POSITION_QUERYVALUE, no argument", API, R"(<COMPANY_POSITION_QUERYVALUE/>)",
         return api.Req_company_position_queryvalue();),
    CASE("COMPANY_EOPERCENTAGE_QUERYVALUE", API, R"(<COMPANY_EOPERCENTAGE_QUERYVALUE Exchange="HKF"/>)",
         CompanyEopercentageQueryValueField r;
         Put(r.Exchange, "HKF"); return api.Req_company_eopercentage_queryvalue(&r);),
    CASE("COMPANY_EOSYMBOLSUMMARY_QUERYVALUE", API,
         R"(<COMPANY_EOSYMBOLSUMMARY_QUERYVALUE Percentage="0.5000" Exchange="HKF"/>)",
         CompanyEoSymbolSummaryQueryValueField r;
         r.Percentage = 0.5; Put(r.Exchange, "HKF"); return api.Req_company_eosymbolsummary_queryvalue(&r);),
    CASE("EOSSYMBOLPRICE_HISTORY_QUERY", API,
         R"(<EOSSYMBOLPRICE_HISTORY_QUERY SymbolClass="HSI" Month="2024-01" TradeDate="20240102"/>)",
         tag_EOSSYMBOLPRICE_HISTORY_QUERY r;
         Put(r.SymbolClass, "HSI"); Put(r.Month, "2024-01"); Put(r.TradeDate, "20240102");
         return api.Req_eossymbolprice_history_query(&r);),
    CASE("EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE", API,
         R"(<EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE SymbolClass="HSI" Month="2024-01"/>)",
         tag_EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE r;
         Put(r.SymbolClass, "HSI"); Put(r.Month, "2024-01"); return api.Req_eossymbolprice_history_querytradedate(&r);),

    // --- Reference lists ---
    CASE("ERROR_CODE_LIST, all zero", API, R"(<ERROR_CODE_LIST ErrorCode="" ErrorCategory=""/>)", tagERROR_CODE_LIST r;
         return api.Req_error_code_list(&r);),
    CASE("ERROR_CODE_LIST", API, R"(<ERROR_CODE_LIST ErrorCode="9055" ErrorCategory="Order"/>)", tagERROR_CODE_LIST r;
         r.ErrorCode = 9055; Put(r.ErrorCategory, "Order"); return api.Req_error_code_list(&r);),
    CASE("EXCHANGE_SYMBOLCLASS_LIST", API, R"(<EXCHANGE_SYMBOLCLASS_LIST Exchange="HKF" Class="HSI"/>)",
         tagEXCHANGE_SYMBOLCLASS_LIST r;
         Put(r.Exchange, "HKF"); Put(r.Class, "HSI"); return api.Req_exchange_symbolclass_list(&r);),
    CASE("EXCHANGE_SYMBOLDETAILS_LIST", API, R"(<EXCHANGE_SYMBOLDETAILS_LIST Symbol="HSIZ5" Exchange="HKF"/>)",
         tagEXCHANGE_SYMBOLDETAILS_LIST r;
         Put(r.Symbol, "HSIZ5"); Put(r.Exchange, "HKF"); return api.Req_exchange_symboldetails_list(&r);),
    CASE("EXCHANGE_SYMBOLS_BATCHLIST", API,
         R"(<EXCHANGE_SYMBOLS_BATCHLIST Exchange="HKF" Class="HSI" FuturesOptions="2" GetNewSymbol="1"/>)",
         tagEXCHANGE_SYMBOLS_BATCHLIST r;
         Put(r.Exchange, "HKF"); Put(r.Class, "HSI"); r.FuturesOptions = 2; r.GetNewSymbol = 1;
         return api.Req_exchange_symbols_batchlist(&r);),
    CASE("EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", API, R"(<EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST Exchange="HKF"/>)",
         tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST r;
         Put(r.Exchange, "HKF"); return api.Req_exchange_symbols_longpricedepth_list(&r);),
    CASE("EXCHANGE_SYMBOLUNDERLYING_LIST", API, R"(<EXCHANGE_SYMBOLUNDERLYING_LIST Exchange="HKF"/>)",
         EXCHANGE_SYMBOLUNDERLYING_LIST r;
         Put(r.Exchange, "HKF"); return api.Req_exchange_symbolunderlying_list(&r);),
    CASE("LOAD_ALL_SYMBOLS_LIST", API, R"(<LOAD_ALL_SYMBOLS_LIST DateTime="20240102" Exchange=""/>)",
         load_all_symbols_list_field r;
         r.DateTime = 20240102; return api.Req_load_all_symbols_list(&r);),
    CASE("MARGINCLASS_LIST", API, R"(<MARGINCLASS_LIST Exchange="HKF"/>)", tagMARGINCLASS_LIST r;
         Put(r.Exchange, "HKF"); return api.Req_marginclass_list(&r);),
    CASE("COMMISSIONCLASS_LIST", API, R"(<COMMISSIONCLASS_LIST/>)", tagCOMMISSINOCLASS_LIST r;
         return api.Req_commissionclass_list(&r);),
    CASE("SERVER_LIST", API, R"(<SERVER_LIST/>)", tagSERVER_LIST r; return api.Req_server_list(&r);),
    CASE("SERVICE_TYPE_LIST", API, R"(<SERVICE_TYPE_LIST/>)", return api.Req_service_type_list();),
    CASE("RIGHTS_SETTINGS_LIST", API, R"(<RIGHTS_SETTINGS_LIST/>)", tagRIGHTS_SETTINGS_LIST r;
         return api.Req_rights_settings_list(&r);),
    CASE("OTHERS_ORDER_COLOR_LIST", API, R"(<OTHERS_ORDER_COLOR_LIST/>)", tagOTHERS_ORDER_COLOR_LIST r;
         return api.Req_others_order_color_list(&r);),

    // --- Market making and fair prices ---
    CASE("MARKET_MAKING_REQUESTCREATE, no automatic settlement", API,
         R"(<MARKET_MAKING_REQUESTCREATE AccountID="A1" BuySell="1" Status="2" Symbol="S1" BidPrice="10" )"
         R"(BidQty="3" AskPrice="11" AskQty="4" EServiceType="5" Comment=")" ZW R"(" Exchange="HKF" OI="6" )"
         R"(OV="7" ExpiryDate="E1" ClientInfo="8" From="9" SalesRep="SR" OpenClose="10" FIFO="11" )"
         R"(Warning="12" InputIPAddress="10.0.0.1" RequestBy="U1" T_Plus_1="13" StrategyID="14" )"
         R"(Symbol_1="L1" Symbol_1_Src="0" Symbol_2="L2" Symbol_2_Src="-1" Symbol_3="L3" Symbol_3_Src="" )"
         R"(Adjustment="0.100000000000000" BidSpread="15" AskSpread="16" BidSpread_1="17" AskSpread_1="18" )"
         R"(MinFairBid="9" MaxFairAsk="12" ExeQty2Cancel="19" AutoRegen="20" AutoSettle="0" )"
         R"(Settle_Symbol="" Settle_Symbol_Src="" SettleSpread="" Settle_Symbol_1="" Settle_Symbol_1_Src="" )"
         R"(SettleSpread_1="" SettleBoundSpread="" Threshold="2.000000" Threshold_1="0.500000"/>)",
         tagMARKET_MAKING_REQUESTCREATE_FIELD r;
         Put(r.AccountID, "A1"); r.BuySell = 1; r.Status = 2; Put(r.Symbol, "S1"); Put(r.BidPrice, "10"); r.BidQty = 3;
         Put(r.AskPrice, "11"); r.AskQty = 4; r.EServiceType = 5; Put(r.Comment, sizeof(r.Comment), u"中文");
         Put(r.Exchange, "HKF"); r.OI = 6; r.OV = 7; Put(r.ExpiryDate, "E1"); r.ClientInfo = 8; r.From = 9;
         Put(r.SalesRep, "SR"); r.OpenClose = 10; r.FIFO = 11; r.Warning = 12; Put(r.InputIPAddress, "10.0.0.1");
         Put(r.RequestBy, "U1"); r.T_Plus_1 = 13; r.StrategyID = 14; Put(r.Symbol_1, "L1"); Put(r.Symbol_2, "L2");
         r.Symbol_2_Src = -1; Put(r.Symbol_3, "L3"); r.Adjustment = 0.1; r.BidSpread = 15; r.AskSpread = 16;
         r.BidSpread_1 = 17; r.AskSpread_1 = 18; Put(r.MinFairBid, "9"); Put(r.MaxFairAsk, "12"); r.ExeQty2Cancel = 19;
         r.AutoRegen = 20; Put(r.Settle_Symbol, "X"); r.Settle_Symbol_Src = 1; r.SettleSpread = 2; r.Threshold = 2;
         Put(r.Settle_Symbol_1, "Y"); r.Settle_Symbol_1_Src = 3; r.SettleSpread_1 = 4; r.Threshold_1 = 0.5;
         r.SettleBoundSpread = 5; return api.Req_market_making_requestcreate(&r);),
    CASE("MARKET_MAKING_REQUESTCREATE, automatic settlement", API,
         R"(<MARKET_MAKING_REQUESTCREATE AccountID="A1" BuySell="0" Status="0" Symbol="" BidPrice="" )"
         R"(BidQty="0" AskPrice="" AskQty="0" EServiceType="0" Comment="" Exchange="" OI="0" )"
         R"(OV="0" ExpiryDate="" ClientInfo="0" From="0" SalesRep="" OpenClose="0" FIFO="0" )"
         R"(Warning="0" InputIPAddress="" RequestBy="" T_Plus_1="0" StrategyID="0" )"
         R"(Symbol_1="" Symbol_1_Src="0" Symbol_2="" Symbol_2_Src="0" Symbol_3="" Symbol_3_Src="2" )"
         R"(Adjustment="0.000000000000000" BidSpread="0" AskSpread="0" BidSpread_1="0" AskSpread_1="0" )"
         R"(MinFairBid="" MaxFairAsk="" ExeQty2Cancel="0" AutoRegen="0" AutoSettle="1" )"
         R"(Settle_Symbol="X" Settle_Symbol_Src="" SettleSpread="0" Settle_Symbol_1="Y" Settle_Symbol_1_Src="3" )"
         R"(SettleSpread_1="4" SettleBoundSpread="5" Threshold="0.000000" Threshold_1="0.000000"/>)",
         tagMARKET_MAKING_REQUESTCREATE_FIELD r;
         Put(r.AccountID, "A1"); r.Symbol_3_Src = 2; r.AutoSettle = 1; Put(r.Settle_Symbol, "X");
         Put(r.Settle_Symbol_1, "Y"); r.Settle_Symbol_1_Src = 3; r.SettleSpread_1 = 4; r.SettleBoundSpread = 5;
         return api.Req_market_making_requestcreate(&r);),
    CASE("MARKET_MAKING_PREVIEW_FAIR_BIDASK", API,
         R"(<MARKET_MAKING_PREVIEW_FAIR_BIDASK AccountID="A1" Symbol="S1" RequestBy="U1" StrategyID="2" )"
         R"(Symbol_1="L1" Symbol_1_Src="1" Symbol_2="L2" Symbol_2_Src="2" Symbol_3="L3" Symbol_3_Src="" )"
         R"(Adjustment="-0.250000000000000" BidSpread="3" AskSpread="4" BidSpread_1="5" AskSpread_1="6" )"
         R"(Threshold="1.5" MinFairBid="9" MaxFairAsk="12" Threshold_1="2.5"/>)",
         tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD r;
         Put(r.AccountID, "A1"); Put(r.Symbol, "S1"); Put(r.RequestBy, "U1"); r.StrategyID = 2; Put(r.Symbol_1, "L1");
         r.Symbol_1_Src = 1; Put(r.Symbol_2, "L2"); r.Symbol_2_Src = 2; Put(r.Symbol_3, "L3"); r.Symbol_3_Src = -3;
         r.Adjustment = -0.25; r.BidSpread = 3; r.AskSpread = 4; r.BidSpread_1 = 5; r.AskSpread_1 = 6;
         Put(r.Threshold, "1.5"); Put(r.MinFairBid, "9"); Put(r.MaxFairAsk, "12"); Put(r.Threshold_1, "2.5");
         return api.Req_market_making_preview_fair_bidask(&r);),
    CASE("MARKET_MAKING_REQUESTAMEND, status 4", API,
         R"(<MARKET_MAKING_REQUESTAMEND From="1" Exchange="HKF" OrderNo="O1" Status="4" FromStatus="2" )"
         R"(ToStatus="3" Comment="c" RequestBy="U1" Warning="1" InputIPAddress="ip"/>)",
         tagMARKET_MAKING_REQUESTAMEND_FIELD r;
         r.From = 1; Put(r.Exchange, "HKF"); Put(r.OrderNo, "O1"); r.Status = 4; Put(r.BidPrice, "10"); r.BidQty = 1;
         r.FromStatus = 2; r.ToStatus = 3; Put(r.Comment, sizeof(r.Comment), u"c"); Put(r.RequestBy, "U1");
         r.Warning = 1; Put(r.InputIPAddress, "ip"); return api.Req_market_making_requestamend(&r);),
    CASE("MARKET_MAKING_REQUESTAMEND, status 1", API,
         R"(<MARKET_MAKING_REQUESTAMEND From="1" Exchange="HKF" OrderNo="O1" Status="1" BidPrice="10" )"
         R"(BidQty="5" AskPrice="11" AskQty="6" Comment="" RequestBy="" Warning="0" InputIPAddress=""/>)",
         tagMARKET_MAKING_REQUESTAMEND_FIELD r;
         r.From = 1; Put(r.Exchange, "HKF"); Put(r.OrderNo, "O1"); r.Status = 1; Put(r.BidPrice, "10"); r.BidQty = 5;
         Put(r.AskPrice, "11"); r.AskQty = 6; r.FromStatus = 2; r.ToStatus = 3;
         return api.Req_market_making_requestamend(&r);),
    CASE("MARKET_MAKING_REQUESTCANCEL", API,
         R"(<MARKET_MAKING_REQUESTCANCEL OrderNo="O1" From="1" Exchange="HKF" RequestBy="U1"/>)",
         tagMARKET_MAKING_REQUESTCANCEL_FIELD r;
         Put(r.OrderNo, "O1"); r.From = 1; Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF");
         return api.Req_market_making_requestcancel(&r);),
    CASE("MARKET_MAKING_EXCHANGEREQ_LIST", API, R"(<MARKET_MAKING_EXCHANGEREQ_LIST/>)",
         tagMARKET_MAKING_EXCHANGEREQ_LIST r;
         return api.Req_market_making_exchangereq_list(&r);),
    CASE("MM_EXCHREQ_HISTORY_LIST", API,
         R"(<MM_EXCHREQ_HISTORY_LIST AccountID="A1" Symbol="S1" OrderDateFrom="D1" OrderDateTo="D2"/>)",
         tagMM_EXCHREQ_HISTORY_LIST r;
         Put(r.AccountID, "A1"); Put(r.Symbol, "S1"); Put(r.OrderDateFrom, "D1"); Put(r.OrderDateTo, "D2");
         return api.Req_mm_exchreq_history_list(&r);),
    CASE("MM_PRICEFEED_LISTALL", API, R"(<MM_PRICEFEED_LISTALL/>)", tagMM_PRICEFEED_LISTALL r;
         return api.Req_mm_pricefeed_listall(&r);),
    CASE("MM_STRATEGY_LISTALL", API, R"(<MM_STRATEGY_LISTALL/>)", tagMM_STRATEGY_LISTALL_FIELD r;
         return api.Req_mm_strategy_listall(&r);),
    CASE("FAIRPRICE_LOAD_PARAMETER", API,
         R"(<FAIRPRICE_LOAD_PARAMETER SymbolClass="HSI" ContractMonth="2024-01" Multiplier="50" RequestBy="U1"/>)",
         tagFAIRPRICE_LOAD_PARAMETER r;
         Put(r.SymbolClass, "HSI"); Put(r.ContractMonth, "2024-01"); r.Multiplier = 50; Put(r.RequestBy, "U1");
         return api.Req_fairprice_load_parameter(&r);),
    CASE("FAIRPRICE_TEMPLATE_LIST", API, R"(<FAIRPRICE_TEMPLATE_LIST UserID="U1"/>)", tagFAIRPRICE_TEMPLATE_LIST r;
         Put(r.UserID, "U1"); return api.Req_fairprice_template_list(&r);),

    // --- Trigger orders, split orders and order lists ---
    CASE("TRIGGER_ORDER_REQUESTCREATE, time to send", API, TRIGGER_CREATE(1) R"( TriggerTime="TT")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 1); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, OCO", API,
         TRIGGER_CREATE(3) R"( TriggerPrice="PX" TriggerTolerPrice="TP" TriggerToler="TO")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 3); return api.Req_trigger_order_requestcreate(&r);),
    CASE(
        "TRIGGER_ORDER_REQUESTCREATE, enhanced stop", API,
        TRIGGER_CREATE(
            8) R"( TriggerPrice="PX" TriggerToler="TO" TrailingStop="21" TriggerStepValue="22" TriggerTolerPrice="TP")" TRIGGER_CREATE_TAIL,
        tagTRIGGER_ORDER_REQUESTCREATE r;
        FillTriggerCreate(r, 8); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, stop limit", API, TRIGGER_CREATE(11) R"( TriggerPrice="PX")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 11); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, down", API, TRIGGER_CREATE(13) R"( TriggerPrice="PX")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 13); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, bull/bear", API,
         TRIGGER_CREATE(14) R"( TriggerToler="TO" TriggerTolerGain="TG" TriggerTolerLoss="TL")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 14); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, ping-pong", API,
         TRIGGER_CREATE(15) R"( TriggerTolerPrice="TP")" TRIGGER_CREATE_TAIL, tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 15); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, ping-pong 2", API,
         TRIGGER_CREATE(16) R"( TriggerAskSpread="31" TriggerBidSpread="32" TriggerAutoRegen="33")" TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 16); return api.Req_trigger_order_requestcreate(&r);),
    CASE("TRIGGER_ORDER_REQUESTCREATE, market maker", API, TRIGGER_CREATE(99) TRIGGER_CREATE_TAIL,
         tagTRIGGER_ORDER_REQUESTCREATE r;
         FillTriggerCreate(r, 99); return api.Req_trigger_order_requestcreate(&r);),
    CASE(
        "TRIGGER_ORDER_REQUESTAMEND, amend OCO", API,
        TRIGGER_AMEND(
            3,
            7) R"( Price="P" FromQty="1" ToQty="2" TriggerPrice="PX" TriggerTolerPrice="TP" TriggerToler="TO")" TRIGGER_AMEND_TAIL,
        tagTRIGGER_ORDER_REQUESTAMEND r;
        FillTriggerAmend(r, 7, 3); return api.Req_trigger_order_requestamend(&r);),
    CASE(
        "TRIGGER_ORDER_REQUESTAMEND, amend enhanced stop", API,
        TRIGGER_AMEND(
            8,
            7) R"( Price="P" FromQty="1" ToQty="2" TriggerTolerPrice="TP" TriggerToler="TO" TrailingStop="21" TriggerStepValue="22")" TRIGGER_AMEND_TAIL,
        tagTRIGGER_ORDER_REQUESTAMEND r;
        FillTriggerAmend(r, 7, 8); return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTAMEND, amend time, same quantities", API,
         TRIGGER_AMEND(1, 7) R"( Price="P" TriggerTime="TT")" TRIGGER_AMEND_TAIL, tagTRIGGER_ORDER_REQUESTAMEND r;
         FillTriggerAmend(r, 7, 1); r.ToQty = 1; return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTAMEND, amend up", API,
         TRIGGER_AMEND(12, 7) R"( Price="P" FromQty="1" ToQty="2" TriggerPrice="PX")" TRIGGER_AMEND_TAIL,
         tagTRIGGER_ORDER_REQUESTAMEND r;
         FillTriggerAmend(r, 7, 12); return api.Req_trigger_order_requestamend(&r);),
    CASE(
        "TRIGGER_ORDER_REQUESTAMEND, amend bull/bear", API,
        TRIGGER_AMEND(
            14,
            7) R"( Price="P" FromQty="1" ToQty="2" TriggerToler="TO" TriggerTolerGain="TG" TriggerTolerLoss="TL")" TRIGGER_AMEND_TAIL,
        tagTRIGGER_ORDER_REQUESTAMEND r;
        FillTriggerAmend(r, 7, 14); return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTAMEND, amend ping-pong", API,
         TRIGGER_AMEND(15, 7) R"( Price="P" FromQty="1" ToQty="2" TriggerTolerPrice="TP")" TRIGGER_AMEND_TAIL,
         tagTRIGGER_ORDER_REQUESTAMEND r;
         FillTriggerAmend(r, 7, 15); return api.Req_trigger_order_requestamend(&r);),
    CASE(
        "TRIGGER_ORDER_REQUESTAMEND, amend ping-pong 2", API,
        TRIGGER_AMEND(
            16,
            7) R"( Price="P" FromQty="1" ToQty="2" TriggerAskSpread="31" TriggerBidSpread="32" TriggerAutoRegen="33")" TRIGGER_AMEND_TAIL,
        tagTRIGGER_ORDER_REQUESTAMEND r;
        FillTriggerAmend(r, 7, 16); return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTAMEND, status change", API,
         TRIGGER_AMEND(3, 4) R"( FromStatus="41" ToStatus="42")" TRIGGER_AMEND_TAIL, tagTRIGGER_ORDER_REQUESTAMEND r;
         FillTriggerAmend(r, 4, 3); return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTAMEND, other action", API, TRIGGER_AMEND(8, 5) TRIGGER_AMEND_TAIL,
         tagTRIGGER_ORDER_REQUESTAMEND r;
         FillTriggerAmend(r, 5, 8); return api.Req_trigger_order_requestamend(&r);),
    CASE("TRIGGER_ORDER_REQUESTCANCEL", API,
         R"(<TRIGGER_ORDER_REQUESTCANCEL AccountID="A1" OrderNo="O1" From="1" RequestBy="U1" Exchange="HKF"/>)",
         TriggerOrderRequestCancelField r;
         Put(r.AccountID, "A1"); Put(r.OrderNo, "O1"); r.From = 1; Put(r.RequestBy, "U1"); Put(r.Exchange, "HKF");
         return api.Req_trigger_order_requestcancel(&r);),
    CASE(
        "SPLIT_ORDER_REQUESTHANDLE", API,
        R"(<SPLIT_ORDER_REQUESTHANDLE OrderNo="O1" RequestBy="U1" SplitSeqNo="2" SplitStatus="3" Comment="c" Exchange="HKF"/>)",
        tagSPLIT_ORDER_REQUESTHANDLE r;
        Put(r.OrderNo, "O1"); Put(r.RequestBy, "U1"); r.SplitSeqNo = 2; r.SplitStatus = 3; Put(r.Comment, "c");
        Put(r.Exchange, "HKF"); return api.Req_split_order_requesthandle(&r);),
    CASE("SUPER_ORDERS_LISTFILL, any channel and owner", API, SUPER_ORDERS("SUPER_ORDERS_LISTFILL", "", ""),
         tagSUPER_ORDERS_LISTFILL r;
         FillSuperOrders(r, 9, 9); return api.Req_super_orders_listfill(&r);),
    CASE("SUPER_ORDERS_LISTUNFILL", API, SUPER_ORDERS("SUPER_ORDERS_LISTUNFILL", "1", "0"),
         tagSUPER_ORDERS_LISTUNFILL r;
         FillSuperOrders(r, 5, 2); return api.Req_super_orders_listunfill(&r);),
    CASE("SUPER_TRIGGER_ORDERS_LIST", API, SUPER_ORDERS("SUPER_TRIGGER_ORDERS_LIST", "0", "1"),
         tagSUPER_TRIGGER_ORDERS_LIST r;
         FillSuperOrders(r, 0, 1); return api.Req_super_trigger_orders_list(&r);),
    CASE("USER_ORDERS_SHOWHIDE_LIST", API, R"(<USER_ORDERS_SHOWHIDE_LIST UserID="U1"/>)",
         _user_orders_showhide_list_t r;
         Put(r.UserID, "U1"); return api.Req_user_orders_showhide_list(&r);),
    CASE(
        "USER_ORDERS_SHOWHIDE_UPDATE", API,
        R"(<USER_ORDERS_SHOWHIDE_UPDATE UserID="U1" AccountID="A1" RequestBy="U2" From="1" OrderNo="O1" StatusFlag="H"/>)",
        _user_orders_showhide_update_t r;
        Put(r.UserID, "U1"); Put(r.AccountID, "A1"); Put(r.RequestBy, "U2"); r.From = 1; Put(r.OrderNo, "O1");
        Put(r.StatusFlag, "H"); return api.Req_user_orders_showhide_update(&r);),

    // --- Teams, titles, users and credit settings ---
    CASE("TEAM_ASSOCIATED_ACCOUNT_LIST", API,
         R"(<TEAM_ASSOCIATED_ACCOUNT_LIST StartItem="1" TotalItem="50" TeamID="T1"/>)",
         tagTEAM_ASSOCIATED_ACCOUNT_LIST r;
         r.StartItem = 1; r.TotalItem = 50; Put(r.TeamID, "T1"); return api.Req_team_associated_account_list(&r);),
    CASE("TEAM_LIST", API, R"(<TEAM_LIST TeamID="T1"/>)", tagTEAM_LIST r; Put(r.TeamID, "T1");
         return api.Req_team_list(&r);),
    CASE("TEAM_LIST_DELETE", API, R"(<TEAM_LIST_DELETE TeamID="T1"/>)", tagTEAM_LIST_DELETE r; Put(r.TeamID, "T1");
         return api.Req_team_list_delete(&r);),
    CASE("TEAM_LIST_INSERT", API, R"(<TEAM_LIST_INSERT Desc="d" Name="n" Leader="L"/>)", tagTEAM_LIST_INSERT r;
         Put(r.Desc, "d"); Put(r.Name, "n"); Put(r.Leader, "L"); return api.Req_team_list_insert(&r);),
    CASE("TEAM_LIST_UPDATE, flag 0", API,
         R"(<TEAM_LIST_UPDATE TeamID="T1" Desc="d" Name="n" Leader="L" UpdateFlag="0"/>)", tagTEAM_LIST_UPDATE r;
         Put(r.TeamID, "T1"); Put(r.Desc, "d"); Put(r.Name, "n"); Put(r.Leader, "L");
         return api.Req_team_list_update(&r);),
    CASE("TEAM_MEMBERS_DELETE", API, R"(<TEAM_MEMBERS_DELETE TeamID="T1" UserID="U1"/>)", tagTEAM_MEMBERS_DELETE r;
         Put(r.TeamID, "T1"); Put(r.UserID, "U1"); return api.Req_team_members_delete(&r);),
    CASE("TEAM_MEMBERS_INSERT", API, R"(<TEAM_MEMBERS_INSERT TeamID="T1" UserID="U1" AuthorizeType="2" Remark="r"/>)",
         tagTEAM_MEMBERS_INSERT r;
         Put(r.TeamID, "T1"); Put(r.UserID, "U1"); r.AuthorizeType = 2; Put(r.Remark, "r");
         return api.Req_team_members_insert(&r);),
    CASE("TEAM_MEMBERS_LIST", API, R"(<TEAM_MEMBERS_LIST TeamID="T1"/>)", tagTEAM_MEMBERS_LIST r; Put(r.TeamID, "T1");
         return api.Req_team_members_list(&r);),
    CASE("TEAM_MULTIMEMBERS_INSERT, three users", API,
         "<TEAM_MULTIMEMBERS_INSERT TeamID=\"T1\" AuthorizeType=\"1\" Remark=\"r\">\n<ROW UserID=\"U1\"/>\n"
         "<ROW UserID=\"U2\"/>\n<ROW UserID=\"U3\"/>\n</TEAM_MULTIMEMBERS_INSERT>",
         TeamMemberUser users[3];
         Put(users[0].UserID, "U1"); Put(users[1].UserID, "U2"); Put(users[2].UserID, "U3");
         tagTEAM_MULTIMEMBERS_INSERT r; Put(r.TeamID, "T1"); r.AuthorizeType = 1; Put(r.Remark, "r"); r.UserCount = 3;
         r.UserList = users; return api.Req_team_multimembers_insert(&r);),
    CASE("TEAM_MULTIMEMBERS_INSERT, no users", API,
         R"(<TEAM_MULTIMEMBERS_INSERT TeamID="T1" AuthorizeType="0" Remark=""/>)", tagTEAM_MULTIMEMBERS_INSERT r;
         Put(r.TeamID, "T1"); return api.Req_team_multimembers_insert(&r);),
    CASE("TITLE_MASTER_DELETE", API, R"(<TITLE_MASTER_DELETE TitleID="TI" Name="n"/>)", tagTITLE_MASTER_DELETE r;
         Put(r.TitleID, "TI"); Put(r.Name, "n"); return api.Req_title_master_delete(&r);),
    CASE("TITLE_MASTER_INSERT", API, R"(<TITLE_MASTER_INSERT Name="n"/>)", tagTITLE_MASTER_INSERT r; Put(r.Name, "n");
         return api.Req_title_master_insert(&r);),
    CASE("TITLE_MASTER_LIST", API, R"(<TITLE_MASTER_LIST/>)", tagTITLE_MASTER_LIST r;
         return api.Req_title_master_list(&r);),
    CASE("TITLE_SETTINGS_DELETE", API, R"(<TITLE_SETTINGS_DELETE TitleID="TI" RightsID="R1"/>)",
         tagTITLE_SETTINGS_DELETE r;
         Put(r.TitleID, "TI"); Put(r.RightsID, "R1"); return api.Req_title_settings_delete(&r);),
    CASE("TITLE_SETTINGS_INSERT", API, R"(<TITLE_SETTINGS_INSERT TitleID="TI" RightsID="R1,R2"/>)",
         tagTITLE_SETTINGS_INSERT r;
         Put(r.TitleID, "TI"); Put(r.RightsID, "R1,R2"); return api.Req_title_settings_insert(&r);),
    CASE("UNASSOCIATED_ACCOUNT_LIST", API, R"(<UNASSOCIATED_ACCOUNT_LIST StartItem="1" TotalItem="50"/>)",
         tagUNASSOCIATED_ACCOUNT_LIST r;
         r.StartItem = 1; r.TotalItem = 50; return api.Req_unassociated_account_list(&r);),
    CASE("USER_AUTHORIZE_REQ_LIST", API, R"(<USER_AUTHORIZE_REQ_LIST AssignToUserID="U1"/>)",
         tagUSER_AUTHORIZE_REQ_LIST r;
         Put(r.AssignToUserID, "U1"); return api.Req_user_authorize_req_list(&r);),
    CASE("USER_CREDIT_SETTINGS_DELETE", API, R"(<USER_CREDIT_SETTINGS_DELETE UserID="U1" Currency="HKD"/>)",
         tagUSER_CREDIT_SETTINGS_DELETE r;
         Put(r.UserID, "U1"); Put(r.Currency, "HKD"); return api.Req_user_credit_settings_delete(&r);),
    CASE("USER_CREDIT_SETTINGS_LIST", API, R"(<USER_CREDIT_SETTINGS_LIST UserID="U1" Currency="HKD"/>)",
         tagUSER_CREDIT_SETTINGS_LIST r;
         Put(r.UserID, "U1"); Put(r.Currency, "HKD"); return api.Req_user_credit_settings_list(&r);),
    CASE("USER_CREDIT_SETTINGS_UPDATE, bit 0", API,
         R"(<USER_CREDIT_SETTINGS_UPDATE UserID="U1" Currency="HKD" CreditLimit="1000.500" UpdateFlag="1"/>)",
         tagUSER_CREDIT_SETTINGS_UPDATE r;
         Put(r.UserID, "U1"); Put(r.Currency, "HKD"); r.CreditLimit = 1000.5; r.CashLimit = 7; r.UpdateFlag = 1;
         return api.Req_user_credit_settings_update(&r);),
    CASE(
        "USER_CREDIT_SETTINGS_UPDATE, bits 0 and 1", API,
        R"(<USER_CREDIT_SETTINGS_UPDATE UserID="U1" Currency="HKD" CreditLimit="1000.500" CashLimit="7.000" UpdateFlag="3"/>)",
        tagUSER_CREDIT_SETTINGS_UPDATE r;
        Put(r.UserID, "U1"); Put(r.Currency, "HKD"); r.CreditLimit = 1000.5; r.CashLimit = 7; r.UpdateFlag = 3;
        return api.Req_user_credit_settings_update(&r);),
    CASE("USER_MASTER_INSERT", API, R"(<USER_MASTER_INSERT UserID="U1" UserName="n"/>)", tagUSER_MASTER_INSERT r;
         Put(r.UserID, "U1"); Put(r.UserName, "n"); return api.Req_user_master_insert(&r);),
    CASE("USER_MASTER_LIST", API, R"(<USER_MASTER_LIST UserID="U1"/>)", tagUSER_MASTER_LIST r; Put(r.UserID, "U1");
         return api.Req_user_master_list(&r);),
    CASE("USER_MASTER_UPDATE, flag 0", API, R"(<USER_MASTER_UPDATE UserID="U1" UpdateFlag="0"/>)",
         tagUSER_MASTER_UPDATE r;
         Put(r.UserID, "U1"); Put(r.UserName, "n"); Put(r.NewPassword, "newpass");
         return api.Req_user_master_update(&r);),
    CASE("USER_MASTER_UPDATE, every bit", API,
         R"(<USER_MASTER_UPDATE UserID="U1" UpdateFlag="255" UserName="n" TitleID="TI" )"
         R"(NewPassword="253c2e786c2414dcaec8dbf11df515b5075371454b93a5687d24d96ddbf3b939" )"
         R"(CreditLimit="1000.500000" CashLimit="0.250000" LotLimit="10" Status="1"/>)",
         tagUSER_MASTER_UPDATE r;
         Put(r.UserID, "U1"); r.UpdateFlag = 255; Put(r.UserName, "n"); Put(r.TitleID, "TI");
         Put(r.NewPassword, "newpass"); r.CreditLimit = 1000.5; r.CashLimit = 0.25; r.LotLimit = 10; r.Status = 1;
         return api.Req_user_master_update(&r);),
    CASE("USER_MASTER_UPDATE, empty new password", API,
         R"(<USER_MASTER_UPDATE UserID="U1" UpdateFlag="4" )"
         R"(NewPassword="e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"/>)",
         tagUSER_MASTER_UPDATE r;
         Put(r.UserID, "U1"); r.UpdateFlag = 4; return api.Req_user_master_update(&r);),
    CASE("USER_MULTITEAM_LIST", API, R"(<USER_MULTITEAM_LIST UserID="U1"/>)", tagUSER_MULTITEAM_LIST r;
         Put(r.UserID, "U1"); return api.Req_user_multiteam_list(&r);),

    // --- Symbols, settings, volatility and positions ---
    CASE("SYMBOL_CLEARINGTRADE_LIST", API, R"(<SYMBOL_CLEARINGTRADE_LIST TradeDate="20240102"/>)",
         tagSYMBOL_CLEARINGTRADE_LIST r;
         Put(r.TradeDate, "20240102"); return api.Req_symbol_clearingtrade_list(&r);),
    CASE("SYMBOL_CLASS_QUERY", API, R"(<SYMBOL_CLASS_QUERY Symbol="S1" Exchange="HKF" SymbolClass="HSI" Action="-7"/>)",
         symbol_request_contract_size_field r;
         Put(r.Symbol, "S1"); Put(r.Exchange, "HKF"); Put(r.SymbolClass, "HSI"); r.Action = -7;
         return api.Req_symbol_contract_size_request(&r);),
    CASE("SYMBOL_OPTIONS_UNDERLYINGFUTURES", API,
         R"(<SYMBOL_OPTIONS_UNDERLYINGFUTURES Exchange="HKF" Market="M" SymbolClass="HSI" Month="2024-01"/>)",
         tagSYMBOL_OPTIONS_UNDERLYINGFUTURES r;
         Put(r.Exchange, "HKF"); Put(r.Market, "M"); Put(r.SymbolClass, "HSI"); Put(r.Month, "2024-01");
         return api.Req_symbol_options_underlyingfutures(&r);),
    CASE("SYMBOL_UNDERLYING_LASTPRICE_LIST", API,
         R"(<SYMBOL_UNDERLYING_LASTPRICE_LIST Exchange="HKF" Underlying="HSI"/>)",
         tagsymbol_underlying_lastprice_list_field r;
         Put(r.Exchange, "HKF"); Put(r.Underlying, "HSI"); return api.Req_symbol_underlying_lastprice_list(&r);),
    CASE("SYMBOLCLASS_EAS_LISTALLINDEX", API, R"(<SYMBOLCLASS_EAS_LISTALLINDEX/>)", tagSYMBOLCLASS_EAS_LISTALLINDEX r;
         return api.Req_symbolclass_eas_listallindex(&r);),
    CASE("SYMBOLCLASS_PHYSICALSETTLE_LISTALL", API, R"(<SYMBOLCLASS_PHYSICALSETTLE_LISTALL/>)",
         tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL r;
         return api.Req_symbolclass_physicalsettle_listall(&r);),
    CASE("SYSTEM_GENERAL_SETTINGS_LIST", API, R"(<SYSTEM_GENERAL_SETTINGS_LIST/>)",
         return api.Req_system_general_settings_list();),
    CASE("SYSTEM_SETTING_REQUESTQUERY", API,
         R"(<SYSTEM_SETTING_REQUESTQUERY QueryName="Q" Server="srv" Exchange="HKF"/>)",
         tagSYSTEM_SETTING_REQUESTQUERY r;
         Put(r.QueryName, "Q"); Put(r.Server, "srv"); Put(r.Exchange, "HKF");
         return api.Req_system_setting_requestquery(&r);),
    CASE("VOLATILITY_EXECUTE_RISKFILE", API, R"(<VOLATILITY_EXECUTE_RISKFILE Exchange="HKF" File="f.csv"/>)",
         tagVOLATILITY_EXECUTE_RISKFILE r;
         Put(r.Exchange, "HKF"); Put(r.File, "f.csv"); return api.Req_volatility_execute_riskfile(&r);),
    CASE("VOLATILITY_INUSE_RISKFILE", API, R"(<VOLATILITY_INUSE_RISKFILE Exchange="HKF"/>)",
         tagVOLATILITY_INUSE_RISKFILE r;
         Put(r.Exchange, "HKF"); return api.Req_volatility_inuse_riskfile(&r);),
    CASE("VOLATILITY_QUERY, empty market", API,
         R"(<VOLATILITY_QUERY Exchange="HKF" SymbolClass="HSI" ContractExpiryDate="E1"/>)", tagVOLATILITY_QUERY r;
         Put(r.Exchange, "HKF"); Put(r.SymbolClass, "HSI"); Put(r.ContractExpiryDate, "E1");
         return api.Req_volatility_query(&r);),
    CASE("VOLATILITY_QUERY", API,
         R"(<VOLATILITY_QUERY Exchange="HKF" Market="M" SymbolClass="HSI" ContractExpiryDate="E1"/>)",
         tagVOLATILITY_QUERY r;
         Put(r.Exchange, "HKF"); Put(r.Market, "M"); Put(r.SymbolClass, "HSI"); Put(r.ContractExpiryDate, "E1");
         return api.Req_volatility_query(&r);),
    CASE("VOLATILITY_RISKFILE_LIST", API, R"(<VOLATILITY_RISKFILE_LIST Exchange="HKF" Date="D1"/>)",
         tagVOLATILITY_RISKFILE_LIST r;
         Put(r.Exchange, "HKF"); Put(r.Date, "D1"); return api.Req_volatility_riskfile_list(&r);),
    CASE("UI_SETTING", API, R"(<UI_SETTING OwnerID="U1" ActionType="2" FormID="1" Symbol="S1" ParameterList=""/>)",
         tagUI_SETTING r;
         Put(r.OwnerID, "U1"); r.ActionType = 2; r.FormID = 1; Put(r.Symbol, "S1"); return api.Req_ui_setting(&r);),
    CASE("POSITION_CLASS_LIST", API, R"(<POSITION_CLASS_LIST Exchange="HKF"/>)", ts_position_class_list_field_t r;
         Put(r.Exchange, "HKF"); return api.request_position_class_list(&r);),
    CASE("SYMBOLCLASS_ALLOWID_LIST", API, R"(<SYMBOLCLASS_ALLOWID_LIST Exchange="HKF"/>)",
         ts_symbolclass_allowID_list_field_t r;
         Put(r.Exchange, "HKF"); return api.request_symbolclass_allowID_list(&r);),
    CASE("TRADEROUTING_CLASS_LIST", API, R"(<TRADEROUTING_CLASS_LIST Exchange="HKF"/>)",
         ts_TradeRouting_class_list_field_t r;
         Put(r.Exchange, "HKF"); return api.request_traderouting_class_list(&r);),
    CASE("CLIENT_POSITION_QUERYVALUE", API, R"(<CLIENT_POSITION_QUERYVALUE AccountID="A1" MarginAccountType="2"/>)",
         client_position_queryvalue_field r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 2; return api.request_client_position_queryvalue(&r);),
    CASE("CLIENT_TRADE_PREVIEWPORTFOLIO, two rows", API,
         "<CLIENT_TRADE_PREVIEWPORTFOLIO AccountID=\"A1\" MarginAccountType=\"2\">\n"
         "<ROW Symbol=\"S1\" Price=\"10\" Qty=\"1\" FIFO=\"2\" BuySell=\"3\" OI=\"4\" OV=\"5\" ExpiryDate=\"E1\"/>\n"
         "<ROW Symbol=\"S2\" Price=\"\" Qty=\"0\" FIFO=\"0\" BuySell=\"0\" OI=\"0\" OV=\"0\" ExpiryDate=\"\"/>\n"
         "</CLIENT_TRADE_PREVIEWPORTFOLIO>",
         client_trade_previewportfolio_row rows[2];
         Put(rows[0].Symbol, "S1"); Put(rows[0].Price, "10"); rows[0].Qty = 1; rows[0].FIFO = 2; rows[0].BuySell = 3;
         rows[0].OI = 4; rows[0].OV = 5; Put(rows[0].ExpiryDate, "E1"); Put(rows[1].Symbol, "S2");
         client_trade_previewportfolio_field r; Put(r.AccountID, "A1"); r.MarginAccountType = 2; r.RowCount = 2;
         r.Rows = rows; return api.request_client_trade_previewportfolio(&r);),
    CASE("CLIENT_TRADE_PREVIEWPORTFOLIO, rows null", API,
         R"(<CLIENT_TRADE_PREVIEWPORTFOLIO AccountID="A1" MarginAccountType="0"/>)",
         client_trade_previewportfolio_field r;
         Put(r.AccountID, "A1"); r.RowCount = 3; return api.request_client_trade_previewportfolio(&r);),

    // --- Single sign-on and PINs ---
    CASE("SSO_CHANGE_LOGONID", API,
         R"(<SSO_CHANGE_LOGONID LogonID="L1" NewLogonID="L2" UUID="uuid" RegistrationID="reg"/>)",
         sso_change_id_field r;
         Put(r.LogonID, "L1"); Put(r.NewLogonID, "L2"); Put(r.UUID, "uuid"); Put(r.RegistrationID, "reg");
         return api.Req_sso_change_id(&r);),
    CASE("SSO_CHANGE_PIN", API, R"(<SSO_CHANGE_PIN LogonID="L1" PIN="e1" Old_PIN="e0"/>)",
         auto r = std::make_unique<sso_change_pin_field>();
         Put(r->LogonID, "L1"); Put(r->PIN, "e1"); Put(r->Old_PIN, "e0"); return api.Req_sso_change_pin(r.get());),
    CASE("SSO_REQUEST_CHANGE_PIN", API, R"(<SSO_REQUEST_CHANGE_PIN LogonID="L1" UUID="uuid" RegistrationID="reg"/>)",
         sso_request_change_pin_field r;
         Put(r.LogonID, "L1"); Put(r.UUID, "uuid"); Put(r.RegistrationID, "reg");
         return api.Req_sso_request_change_pin(&r);),
    CASE(
        "USER_PIN_VERIFY", API,
        R"(<USER_PIN_VERIFY AccountID="A1" UserID="U1" Pin="03ac674216f3e15c761ee1a5e255f067953623c8b388b4459e13f978d7c846f4"/>)",
        UserPinVerifyField r;
        Put(r.AccountID, "A1"); Put(r.UserID, "U1"); Put(r.Pin, "1234"); return api.UserPinVerify(&r);),
    CASE(
        "USER_PIN_VERIFY, empty PIN", API,
        R"(<USER_PIN_VERIFY AccountID="" UserID="" Pin="e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"/>)",
        UserPinVerifyField r;
        return api.UserPinVerify(&r);),

    // --- Push registrations ---
    CASE("EXCHANGE_TRADEDATE_PUSH", DF, R"(<EXCHANGE_TRADEDATE_PUSH Action="5"/>)",
         return api.RegisterExchangeTradeDatePush(5);),
    CASE("ACCOUNT_LOGINCHANNEL_PUSH, action unchanged", DF, R"(<ACCOUNT_LOGINCHANNEL_PUSH AccountID="A1" Action="5"/>)",
         tagACCOUNT_LOGINCHANNEL_PUSH r;
         Put(r.AccountID, "A1"); r.Action = 5; return api.register_account_loginchannel_push(&r);),
    CASE("AE_ORDER_PUSH", DF, R"(<AE_ORDER_PUSH AECode="AE" Action="1"/>)", AEOrderPushField r; Put(r.AECode, "AE");
         r.Action = -3; return api.register_ae_order_push(&r);),
    CASE("AE_STATUS_PUSH", DF, R"(<AE_STATUS_PUSH UserID="U1" Action="0"/>)", tagAE_STATUS_PUSH r; Put(r.UserID, "U1");
         return api.register_ae_status_push(&r);),
    CASE("CLIENT_COVERCALL_PUSH", DF, R"(<CLIENT_COVERCALL_PUSH AccountID="A1" Action="1"/>)",
         tagCLIENT_SCOVERCALL_PUSH r;
         Put(r.AccountID, "A1"); r.Action = 1; return api.register_client_covercall_push(&r);),
    CASE("CLIENT_INSTRUMENTVOUCHER_PUSH", DF, R"(<CLIENT_INSTRUMENTVOUCHER_PUSH AccountID="A1" Action="1"/>)",
         tagCLIENT_INSTRUMENTVOUCHER_PUSH r;
         Put(r.AccountID, "A1"); r.Action = 2; return api.register_client_instrumentvoucher_push(&r);),
    CASE("CLIENT_MARGINCALL_PUSH", DF, R"(<CLIENT_MARGINCALL_PUSH Action="1"/>)",
         return api.register_client_margincall_push(7);),
    CASE("CLIENT_MARGINDELTA_PUSH", DF, R"(<CLIENT_MARGINDELTA_PUSH AccountID="A1" MarginAccountType="2" Action="1"/>)",
         tagCLIENT_MARGINDELTA_PUSH r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 2; r.Action = 1;
         return api.register_client_margindelta_push(&r);),
    CASE("CLIENT_MARGINMONITOR_PUSH", DF, R"(<CLIENT_MARGINMONITOR_PUSH Action="0"/>)",
         return api.register_client_marginmonitor_push(0);),
    CASE(
        "CLIENT_MARGINPOSITION_PUSH, type 2", DF,
        R"(<CLIENT_MARGINPOSITION_PUSH AccountID="A1" MarginAccountType="2" Exchange="NHK" Currency="HKD" Action="1"/>)",
        ClientMarginPositionPushField r;
        Put(r.AccountID, "A1"); r.MarginAccountType = 2; Put(r.Currency, "HKD"); r.Action = 1;
        return api.register_client_marginposition_push(&r);),
    CASE("CLIENT_MARGINPOSITION_PUSH, type 1", DF,
         R"(<CLIENT_MARGINPOSITION_PUSH AccountID="A1" MarginAccountType="1" Action="1"/>)",
         ClientMarginPositionPushField r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 1; Put(r.Currency, "HKD"); r.Action = 1;
         return api.register_client_marginposition_push(&r);),
    CASE("CLIENT_MARGINVALUES_PUSH", DF,
         R"(<CLIENT_MARGINVALUES_PUSH AccountID="A1" MarginAccountType="1" Action="1" Currency=""/>)",
         ClientMarginValuesPushField r;
         Put(r.AccountID, "A1"); r.MarginAccountType = 1; r.Action = 1;
         return api.register_client_marginvalues_push(&r);),
    CASE("CLIENT_ONLINE_PUSH, action unchanged", DF, R"(<CLIENT_ONLINE_PUSH AccountID="A1" Action="-2"/>)",
         tagCLIENT_ONLINE_PUSH r;
         Put(r.AccountID, "A1"); r.Action = -2; return api.register_client_online_push(&r);),
    CASE("CLIENT_ORDER_PUSH", DF, R"(<CLIENT_ORDER_PUSH AccountID="A1" Action="1"/>)", ClientOrderPushField r;
         Put(r.AccountID, "A1"); r.Action = 5; return api.register_client_order_push(&r);),
    CASE("CLIENT_STATUS_PUSH", DF, R"(<CLIENT_STATUS_PUSH AccountID="A1" Action="0"/>)", tagCLIENT_STATUS_PUSH r;
         Put(r.AccountID, "A1"); return api.register_client_status_push(&r);),
    CASE("CLIENT_STOCKHOLDING_PUSH", DF, R"(<CLIENT_STOCKHOLDING_PUSH AccountID="A1" Action="1"/>)",
         ClientStockHoldingPushField r;
         Put(r.AccountID, "A1"); r.Action = 1; return api.register_client_stockholding_push(&r);),
    CASE("CLIENT_VOUCHER_PUSH", DF, R"(<CLIENT_VOUCHER_PUSH AccountID="A1" Action="1"/>)", tagCLIENT_VOUCHER_PUSH r;
         Put(r.AccountID, "A1"); r.Action = 1; return api.register_client_voucher_push(&r);),
    CASE("COMPANY_SYMBOLPOSITION_PUSH", DF, R"(<COMPANY_SYMBOLPOSITION_PUSH Action="1"/>)",
         return api.register_company_symbolposition_push(1);),
    CASE("CREDIT_ORDER_PUSH", DF, R"(<CREDIT_ORDER_PUSH Action="1"/>)", tagCREDIT_ORDER_PUSH r; r.Action = 9;
         return api.register_credit_order_push(&r);),
    CASE("FOREX_RATE_PUSH", DF, R"(<FOREX_RATE_PUSH Exchange="HKF" Currency="USD" Action="1"/>)", tagFOREX_RATE_PUSH r;
         Put(r.Exchange, "HKF"); Put(r.Currency, "USD"); r.Action = 1; return api.register_forex_rate_push(&r);),
    CASE("INSTRUMENTVOUCHER_PUSH", DF, R"(<INSTRUMENTVOUCHER_PUSH Action="0"/>)", tagINSTRUMENTVOUCHER_PUSH r;
         return api.register_instrumentvoucher_push(&r);),
    CASE("MARKETMAKING_STATISTICS_PUSH", DF, R"(<MARKETMAKING_STATISTICS_PUSH AccountID="A1" Symbol="S1" Action="1"/>)",
         MarketMakingStatisticsPushField r;
         Put(r.AccountID, "A1"); Put(r.Symbol, "S1"); r.Action = 1;
         return api.register_marketmaking_statistics_push(&r);),
    CASE("NEW_VERSION_UPGRADE_PUSH", DF, R"(<NEW_VERSION_UPGRADE_PUSH Action="1"/>)",
         return api.register_new_version_upgrade_push(1);),
    CASE("ORDER_SHOWHIDE_PUSH", DF, R"(<ORDER_SHOWHIDE_PUSH Action="1"/>)",
         return api.register_order_showhide_push(-1);),
    CASE("SYMBOL_MM_FAIRVALUE", DF, R"(<SYMBOL_MM_FAIRVALUE OrderNo="O1" Action="1"/>)", SymbolMMFairValuePushField r;
         Put(r.OrderNo, "O1"); r.Action = 1; return api.register_symbol_mm_fairvalue_push(&r);),
    CASE("SYSTEM_MESSAGE_PUSH", DF, R"(<SYSTEM_MESSAGE_PUSH Action="1"/>)",
         return api.register_system_message_push(1);),
    CASE("SYSTEM_STATUS_PUSH, register", DF, R"(<SYSTEM_STATUS_PUSH Action="1"/>)",
         return api.register_system_status_push(1);),
    CASE("SYSTEM_STATUS_PUSH, withdraw", DF, R"(<SYSTEM_STATUS_PUSH Action="0"/>)",
         return api.register_system_status_push(0);),
    CASE("USER_STATUS_PUSH", DF, R"(<USER_STATUS_PUSH UserID="U1" Action="1"/>)", tagUSER_STATUS_PUSH r;
         Put(r.UserID, "U1"); r.Action = 1; return api.register_user_status_push(&r);),
    CASE("VOUCHER_PUSH", DF, R"(<VOUCHER_PUSH Action="1"/>)", tagVOUCHER_PUSH r; r.Action = 1;
         return api.register_voucher_push(&r);),
    // END OF CASES
};

// Gives each test its own API object and its own record of sent documents. The reference counter
// is not reset, so no test here may expect a particular number: they take the one the operation
// returns, or compare two of them.
class RequestMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest builds a new fixture for every test and calls SetUp once for it, so requests of one
    // test cannot appear in the documents of the next.
    api_ = CTorviApi::CreateTorviApi();
    // The API object gets the address of a member, so spi_ has to live as long as the object can
    // still send. Without the registration a request would be dropped and sent would stay empty.
    api_->RegisterTorviSpi(&spi_);
  }
  // Called while the fixture is still whole: Release ends the API object before spi_ is destroyed.
  void TearDown() override { api_->Release(); }

  // Sends one request and returns the document it produced, checking that the operation
  // returned the reference number the document carries.
  std::string Send(const MessageCase& c, int* reference) {
    // Makes the count below refer to this request alone. The earlier documents are lost, so a
    // caller that wants to compare two of them has to keep the returned strings.
    spi_.sent.clear();
    *reference = c.send(*api_);
    // An operation must hand over exactly one document: none would mean a dropped request, two a
    // repeated one. EXPECT is used because a method that returns a string cannot use gtest's
    // ASSERT macros, which return without a value.
    EXPECT_EQ(1u, spi_.sent.size());
    // Calling back() on an empty vector is undefined, so a request that sent nothing gives an
    // empty string. The caller's comparison then fails in the normal way and the loop goes on with
    // the next entry.
    return spi_.sent.empty() ? std::string() : spi_.sent.back();
  }

  // Collects the documents in the order in which they are sent; the tests read them straight after
  // the call, without waiting.
  RecordingSpi spi_;
  CTorviApi* api_ = nullptr;
};

// Update messages show best what the comparison covers. Flag 129 is 128 + 1, so bits 0 and 7 send
// the client's name and Chinese name, and the filled nationality and gender stay out. Flag 383 is
// 511 - 128, all of bits 0 to 8 but bit 7. In most messages UpdateFlag follows the chosen values;
// USER_MASTER_UPDATE writes it before them, and TEAM_LIST_UPDATE sends its texts even with flag 0.
TEST_F(RequestMessagesTest, EveryMessageSendsItsExactDocument) {
  // One API object serves the whole table, so each entry also shows that the request before it
  // left nothing behind. A mismatch does not stop the loop; all entries that differ are reported
  // in one run.
  for (const MessageCase& c : kCases) {
    // The loop uses the same two source lines for every message, so without the entry's name a
    // failure would not tell which message it belongs to.
    SCOPED_TRACE(c.name);
    // Filled by Send through the pointer; the value 0 is never compared.
    int reference = 0;
    // Sent in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated: inside the comparison, reference might be read before Send had set
    // it.
    const std::string sent = Send(c, &reference);
    // Compares the complete text, so an extra attribute, another order or another number format
    // fails as well as a wrong value. The formats differ from message to message: 12.5 leaves as
    // 12.500000 in a price alert, 12.5000 in a margin limit and 12.50 in a voucher amount. As the
    // envelope is built from the returned number, a document carrying any other reference is
    // caught too.
    EXPECT_EQ(Envelope(c.type, reference, c.element), sent);
  }
}

// Sends the same request twice, so that the number is the only thing that can differ between the
// two documents.
TEST_F(RequestMessagesTest, EachRequestDrawsAFreshReferenceNumber) {
  int first = 0;
  int second = 0;
  // Any entry would do here; the first one is taken because it is always there. The returned text
  // is not needed.
  Send(kCases[0], &first);
  Send(kCases[0], &second);
  // Exactly one apart, so a request draws one number and no more. This holds as long as nothing
  // else in the process draws a number between the two calls, because the counter does not belong
  // to this API object.
  EXPECT_EQ(first + 1, second);
}

// A text longer than its field is cut by the caller's bounded copy to N - 1 characters; a
// field the caller filled to the brim without a terminator is read to its width and never
// beyond, into the next field.
TEST_F(RequestMessagesTest, TextsNeverOverflowTheirFields) {
  // Three records are tried: texts cut by the copy, narrow fields without a terminator, and wide
  // fields without one. This message suits the first two because it has just two text attributes,
  // AccountID and then Exchange.
  tagACCOUNT_COMMISSION_LIST cut;
  // 40 characters for a field of 31 bytes, so 30 are kept and the last byte holds the terminator.
  Put(cut.AccountID, std::string(40, 'a'));
  // Set after the long text, and found whole in the document: the first copy must not have run
  // over, and the second field must not have been taken for a part of the first.
  Put(cut.Exchange, "HKF");
  api_->Req_account_commission_list(&cut);
  ASSERT_EQ(1u, spi_.sent.size());
  // The search text contains the quote after the thirtieth letter and the next attribute, so a
  // value that is longer or shorter by one character is not found.
  EXPECT_NE(std::string::npos, spi_.sent[0].find("AccountID=\"" + std::string(30, 'a') + "\" Exchange=\"HKF\""));

  // Cleared so that index 0 means the next document again.
  spi_.sent.clear();
  tagACCOUNT_COMMISSION_LIST brim;
  // Overwrites the terminator as well: sizeof counts all 31 bytes. Such a record can come from a
  // caller that fills the field with a plain memory copy.
  std::memset(brim.AccountID, 'b', sizeof(brim.AccountID));
  // Filled with another letter and also without a terminator, so there is no zero byte in either
  // field that could stop a reader which ignores the width.
  std::memset(brim.Exchange, 'c', sizeof(brim.Exchange));
  api_->Req_account_commission_list(&brim);
  ASSERT_EQ(1u, spi_.sent.size());
  // All 31 and all 10 characters are expected: a full field loses nothing, in contrast to the copy
  // above, which gave up one place for the terminator. The end of the element in the search text
  // shows that nothing follows the last "c".
  EXPECT_NE(std::string::npos, spi_.sent[0].find("AccountID=\"" + std::string(31, 'b') + "\" Exchange=\"" +
                                                 std::string(10, 'c') + "\"/>"));

  spi_.sent.clear();
  // Kept on the heap because of its size. The message alone has more than 65000 two-byte
  // characters, over 128 KB, which is much for a stack frame. The table entry for the same record
  // does likewise.
  auto online = std::make_unique<tagCLIENT_ONLINE_UPDATE>();
  // Fills every element of the wide array, the last one included, with a character that takes two
  // bytes in GBK. The text on the wire is therefore twice as many bytes long as it has characters,
  // and a limit applied to bytes instead of characters would cut it in half.
  std::fill(std::begin(online->Message2Client), std::end(online->Message2Client), u'\x4E2D');
  // The neighbouring wide text is filled to the end too, with a different character that takes a
  // single byte in GBK, so that reading past the message would bring S into it.
  std::fill(std::begin(online->Subject), std::end(online->Subject), u'S');
  api_->Req_client_online_update(online.get());
  ASSERT_EQ(1u, spi_.sent.size());
  std::string body;
  // The expected message, 65535 times the two bytes of that character: 131070 bytes in all.
  for (int i = 0; i < 65535; ++i) body += "\xD6\xD0";
  // The three attributes are searched for as one piece. RequestBy was not set and must be empty,
  // which shows that the subject, too, ended after its 255 characters and did not run on.
  EXPECT_NE(std::string::npos, spi_.sent[0].find("Message2Client=\"" + body + "\" Subject=\"" + std::string(255, 'S') +
                                                 "\" RequestBy=\"\""));
}

// Passwords and PINs leave only as digests or scrambled; the e-mail account's password and
// the sign-up password are the two the servers take as they are (inside TLS).
TEST_F(RequestMessagesTest, PasswordsAndPinsNeverLeaveInPlainText) {
  // Chosen so that it cannot turn up by accident: # is no hexadecimal digit, so no digest or
  // scrambled text written in hexadecimal can contain it. XML does not escape any of its
  // characters either, so a copy sent in plain text would be found as it stands.
  const std::string secret = "Secret#2024";
  tagUSER_MASTER_UPDATE user;
  Put(user.UserID, "U1");
  // The secret has to fit whole into each of the fields it is put in. If a field cut it, the
  // search below would look for a longer text than a plain copy could contain and would find
  // nothing.
  Put(user.NewPassword, secret);
  // Bits 0 to 6. Bit 2 is the one that matters, since it lets the new password into the message,
  // as the table's entry with flag 4 shows; without it the password would be missing and the check
  // would prove nothing.
  user.UpdateFlag = 127;
  api_->Req_user_master_update(&user);
  UserPinVerifyField pin;
  // The account and user are left empty; the request is sent all the same, as the table's entry
  // with an empty PIN shows.
  Put(pin.Pin, secret);
  api_->UserPinVerify(&pin);
  // Sent a second time with the same record, so that the two results can be compared at the end.
  // The comparison starts at the element's name, because the envelope in front of it carries the
  // reference number, which differs between the two.
  api_->UserPinVerify(&pin);
  generate_password_reset_field reset;
  Put(reset.Password, secret);
  // Unlike the PIN and the new user password, this one leaves scrambled and not digested, so its
  // length still depends on the password's.
  api_->Req_reset_password_and_send_email(&reset);
  // Fixes the order for the accesses below: 0 is the user update, 1 and 2 are the two PIN checks,
  // 3 is the password reset. With fewer documents those indexes would be out of range, so the test
  // stops here.
  ASSERT_EQ(4u, spi_.sent.size());
  // Searches the whole document, envelope included, and not just the attribute meant for the
  // password. On a failure the offending document is printed.
  for (const std::string& sent : spi_.sent) EXPECT_EQ(std::string::npos, sent.find(secret)) << sent;
  // The same PIN digests to the same text.
  EXPECT_EQ(spi_.sent[1].substr(spi_.sent[1].find("<USER_PIN_VERIFY")),
            spi_.sent[2].substr(spi_.sent[2].find("<USER_PIN_VERIFY")));
}

// The scrambled reset password keeps the password's length and runs byte by byte: a longest
// password gives 510 digits, and a change of the last character changes only the last byte.
TEST_F(RequestMessagesTest, ResetPasswordScrambleIsBytewise) {
  // Sends one reset request and cuts the scrambled password out of its document. It captures this
  // because it uses the fixture's API object and its list of sent documents, and returns a copy,
  // so that two results can be held side by side.
  auto password_attribute = [this](const std::string& password) {
    // A new record for each call, so nothing of a longer password can remain behind a shorter one.
    generate_password_reset_field reset;
    Put(reset.Password, password);
    // Must come before the request, since the document is then read at index 0.
    spi_.sent.clear();
    api_->Req_reset_password_and_send_email(&reset);
    // at() throws if nothing was sent, which gtest reports as a failure, where a plain index would
    // be undefined. The reference is valid until the next call clears the list, so it must not
    // leave the lambda.
    const std::string& sent = spi_.sent.at(0);
    // 10 is the length of the search text, eight letters, the equals sign and the quote, so begin
    // is the first character of the value. The element's own name contains PASSWORD in capitals
    // and does not match.
    const size_t begin = sent.find("Password=\"") + 10;
    // Takes everything up to the next quote. The value consists of hexadecimal digits, so it
    // cannot contain a quote itself, and an empty password gives an empty string.
    return sent.substr(begin, sent.find('"', begin) - begin);
  };
  // Of 300 characters the copy keeps 255, and each byte gives two digits: 2 * 255 = 510.
  EXPECT_EQ(510u, password_attribute(std::string(300, 'p')).size());
  // The same word as in the table, where the full result is written out as 492fd4536ee5. Here only
  // the relation between two results is looked at, so this test does not depend on those digits.
  const std::string one = password_attribute("secret");
  // Differs from the first word in the last letter alone, t against u, which are neighbours in
  // ASCII.
  const std::string two = password_attribute("secreu");
  // Six characters give twelve digits. The assertion also keeps the cuts at position 10 in range,
  // as substr throws when it starts beyond the end.
  ASSERT_EQ(12u, one.size());
  // Ten digits are the first five bytes, s, e, c, r and e. They stay equal, so a byte's result
  // does not depend on the bytes that come after it, nor on a value drawn anew for each request.
  EXPECT_EQ(one.substr(0, 10), two.substr(0, 10));
  // The last two digits belong to the sixth byte and must differ, otherwise two different
  // passwords would look the same to the receiver.
  EXPECT_NE(one.substr(10), two.substr(10));
}

}  // namespace

// The table's shorthands end with this file, which a unity batch shares with others.
#undef ZW
#undef CASE
#undef API
#undef DF
#undef TRIGGER_CREATE
#undef TRIGGER_CREATE_TAIL
#undef TRIGGER_AMEND
#undef TRIGGER_AMEND_TAIL
#undef SUPER_ORDERS
