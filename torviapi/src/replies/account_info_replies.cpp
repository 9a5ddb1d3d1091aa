// Parsers of the account master-data replies.
#include "torviapi/replies/account_info_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace account_info_replies {

using InformationItem = tagACCOUNT_INFORMATION_LIST_RSP::_ItemDataStream;
using AssociatedItem = tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream;
using ClientItem = tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP::_ItemDataStream;
using ContactItem = tagACCOUNT_CONTACT_LIST_RSP::_ItemDataStream;
using TypeItem = tagACCOUNT_TYPE_LIST_RSP::_ItemDataStream;
using SearchItem = tagACCOUNT_SEARCH_LIST_RSP::_ItemDataStream;

// AccountID is read as kText here, whereas the associated, contact, type and search tables read
// theirs as kUpperText. Code that matches accounts across these replies should not assume the same
// letter case.
const ReplyField kInformationItemFields[] = {
    REPLY_FIELD(InformationItem, AccountID, kText),
    REPLY_FIELD(InformationItem, AccountType, kText),
    REPLY_FIELD(InformationItem, AccountName, kText),
    REPLY_FIELD(InformationItem, AccountChineseName, kWideText),
    REPLY_FIELD(InformationItem, AccountNature, kInt),
    REPLY_FIELD(InformationItem, HandlingAE, kText),
    REPLY_FIELD(InformationItem, AccountControl, kInt),
    REPLY_FIELD(InformationItem, Status, kInt),
    REPLY_FIELD(InformationItem, ServiceType, kInt),
    REPLY_FIELD(InformationItem, FIFO, kInt),
    REPLY_FIELD(InformationItem, MarginClassID, kText),
    REPLY_FIELD(InformationItem, CommissionClassID, kText),
    REPLY_FIELD(InformationItem, MaxMarginLimit, kDoubleOrZero),
    REPLY_FIELD(InformationItem, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(InformationItem, PositionLimit, kDoubleOrZero),
    REPLY_FIELD(InformationItem, OrderLimit, kDoubleOrZero),
    REPLY_FIELD(InformationItem, TradeLotLimit, kInt),
    REPLY_FIELD(InformationItem, Comment, kWideText),
    REPLY_FIELD(InformationItem, ShortKey, kText),
    REPLY_FIELD(InformationItem, PositionClassID, kText),
    REPLY_FIELD(InformationItem, MonthLimitType, kInt),
    REPLY_FIELD(InformationItem, StrategyType, kInt),
    REPLY_FIELD(InformationItem, BullBearType, kInt),
    REPLY_FIELD(InformationItem, PriceDepthType, kInt),
    REPLY_FIELD(InformationItem, SymbolClassAllowID, kText),
    REPLY_FIELD(InformationItem, RoutingClassID, kText),
    REPLY_FIELD(InformationItem, AllInOneMarginRights, kInt),
    REPLY_FIELD(InformationItem, AllInOneMargin, kInt),
    REPLY_FIELD(InformationItem, AccountOpenDate, kText),
    REPLY_FIELD(InformationItem, AccountClosedDate, kText),
    REPLY_FIELD(InformationItem, PingPongType, kInt),
    REPLY_FIELD(InformationItem, MMOrderType, kInt),
    REPLY_FIELD(InformationItem, PingPong_2Type, kInt),
    REPLY_FIELD(InformationItem, Currency, kText),
    REPLY_FIELD(InformationItem, EOS_MarginType, kInt),
    REPLY_FIELD(InformationItem, AutoReverseType, kInt),
    REPLY_FIELD(InformationItem, AutoRearrangeCoverCallType, kInt),
    REPLY_FIELD(InformationItem, KVNasCoverCallType, kInt),
    REPLY_FIELD(InformationItem, ClientFeeType, kInt),
};

// The rows common to two tables of the same item type, kept in one place so that a change reaches
// both replies. The list ends without a comma, which lets a table either close after it or add a
// comma and further rows.
#define ASSOCIATED_ACCOUNT_FIELDS                                                                                 \
  REPLY_FIELD(AssociatedItem, AccountID, kUpperText), REPLY_FIELD(AssociatedItem, AccountName, kText),            \
      REPLY_FIELD(AssociatedItem, AccountNature, kInt), REPLY_FIELD(AssociatedItem, AccountShortName, kText),     \
      REPLY_FIELD(AssociatedItem, AccountChineseName, kWideText), REPLY_FIELD(AssociatedItem, HandlingAE, kText), \
      REPLY_FIELD(AssociatedItem, Comment, kWideText), REPLY_FIELD(AssociatedItem, FIFO, kInt),                   \
      REPLY_FIELD(AssociatedItem, ShortKey, kText), REPLY_FIELD(AssociatedItem, AccountTypeFlag, kInt)

// InternetTradeFlag exists in the item but has no row here, so this reply's table does not fill
// it; only the details table does.
const ReplyField kAssociatedItemFields[] = {ASSOCIATED_ACCOUNT_FIELDS};
// The shared rows plus InternetTradeFlag. Both tables fill AssociatedItem, so a consumer of the
// record cannot tell from its type which of the two replies supplied it.
const ReplyField kDetailsItemFields[] = {ASSOCIATED_ACCOUNT_FIELDS,
                                         REPLY_FIELD(AssociatedItem, InternetTradeFlag, kInt)};
#undef ASSOCIATED_ACCOUNT_FIELDS

// The flag carries three bits; anything above them is not the account's type.
void KeepAccountTypeBits(void* item, const CMarkup&) {
  // The mask is 7: a received 13 (binary 1101) becomes 5, and 8 becomes 0. It works on the value
  // already in the item, so it has to run after the field table has filled AccountTypeFlag. The
  // cast from void* is unchecked; a shape may name this fixup only if its items are
  // AssociatedItem, as kDetailsList and kAssociatedList do.
  static_cast<AssociatedItem*>(item)->AccountTypeFlag &= 1 | 2 | 4;
}

// Birthday and CreateDate are carried as text, so no date is parsed or validated by this table.
// Only the Chinese name is read as wide text; ClientName is plain text.
const ReplyField kClientItemFields[] = {
    REPLY_FIELD(ClientItem, ClientID, kUpperText), REPLY_FIELD(ClientItem, Gender, kText),
    REPLY_FIELD(ClientItem, Nationality, kText),   REPLY_FIELD(ClientItem, Birthday, kText),
    REPLY_FIELD(ClientItem, ClientName, kText),    REPLY_FIELD(ClientItem, ClientChineseName, kWideText),
    REPLY_FIELD(ClientItem, ResidentID, kText),    REPLY_FIELD(ClientItem, PassportID, kText),
    REPLY_FIELD(ClientItem, BRNumber, kText),      REPLY_FIELD(ClientItem, CreateDate, kText),
    REPLY_FIELD(ClientItem, Initial, kText),
};

// AccountID and SeqNo are both kept per item, so one account can appear with several contacts.
// Address and Attendee are the wide-text fields.
const ReplyField kContactItemFields[] = {
    REPLY_FIELD(ContactItem, AccountID, kUpperText), REPLY_FIELD(ContactItem, SeqNo, kInt),
    REPLY_FIELD(ContactItem, HomeNo, kText),         REPLY_FIELD(ContactItem, MobileNo, kText),
    REPLY_FIELD(ContactItem, BusinessNo, kText),     REPLY_FIELD(ContactItem, Address, kWideText),
    REPLY_FIELD(ContactItem, Email, kText),          REPLY_FIELD(ContactItem, Attendee, kWideText),
    REPLY_FIELD(ContactItem, FaxNo, kText),
};

// The dates and MarginableAccount stay text, while AccountVIP is a number; a consumer has to
// compare them accordingly.
const ReplyField kTypeItemFields[] = {
    REPLY_FIELD(TypeItem, AccountID, kUpperText),    REPLY_FIELD(TypeItem, AccountType, kText),
    REPLY_FIELD(TypeItem, MarginableAccount, kText), REPLY_FIELD(TypeItem, OpenDate, kText),
    REPLY_FIELD(TypeItem, ClosedDate, kText),        REPLY_FIELD(TypeItem, AccountVIP, kInt),
};

// These belong to the reply as a whole and not to a row, so they go in own_fields. This is the
// only list in the file that has such a table.
const ReplyField kSearchOwnFields[] = {
    REPLY_FIELD(tagACCOUNT_SEARCH_LIST_RSP, StartItem, kInt),
    REPLY_FIELD(tagACCOUNT_SEARCH_LIST_RSP, TableTotalItem, kInt),
};
// Both search replies use this table through kSearchList, so a row added here affects the
// short-key search as well as the ordinary one.
const ReplyField kSearchItemFields[] = {
    REPLY_FIELD(SearchItem, AccountID, kUpperText),
    REPLY_FIELD(SearchItem, AccountName, kText),
    REPLY_FIELD(SearchItem, HandlingAE, kText),
};

// UpdateFlag is read as kInt64 here but as kInt in the client and contact updates, so these
// one-row tables are not interchangeable even where the field name matches.
const ReplyField kInformationUpdateFields[] = {REPLY_FIELD(tagACCOUNT_INFORMATION_UPDATE_RSP, UpdateFlag, kInt64)};
// The client insert and delete answer with Result, while the client update answers with
// UpdateFlag; a handler common to all three has to read different fields.
const ReplyField kClientInsertFields[] = {REPLY_FIELD(tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP, Result, kInt)};
const ReplyField kClientDeleteFields[] = {REPLY_FIELD(tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP, Result, kInt)};
const ReplyField kClientUpdateFields[] = {REPLY_FIELD(tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP, UpdateFlag, kInt)};
const ReplyField kContactUpdateFields[] = {REPLY_FIELD(tagACCOUNT_CONTACT_UPDATE_RSP, UpdateFlag, kInt)};
// The only single reply here with two fields. Its AccountID is read as kText, while the type list
// reads it as kUpperText, so the letter case may differ between the list and the update of the
// same account.
const ReplyField kTypeUpdateFields[] = {
    REPLY_FIELD(account_type_update_rsp, AccountID, kText),
    REPLY_FIELD(account_type_update_rsp, Result, kInt),
};

// The shapes are template arguments of the parsers below, which is why they are named objects at
// namespace scope and not temporaries inside the registrations. Members left out keep their
// defaults.
const ListReplyShape kInformationList{.layout = {.item_fields = kInformationItemFields}};
// Shares its record type and fixup with kAssociatedList and differs only in the item table, which
// adds InternetTradeFlag.
const ListReplyShape kDetailsList{.layout = {.item_fields = kDetailsItemFields, .item_fixup = &KeepAccountTypeBits}};
const ListReplyShape kAssociatedList{
    .layout = {.item_fields = kAssociatedItemFields, .item_fixup = &KeepAccountTypeBits}};
const ListReplyShape kClientList{.layout = {.item_fields = kClientItemFields}};
const ListReplyShape kContactList{.layout = {.item_fields = kContactItemFields}};
const ListReplyShape kTypeList{.layout = {.item_fields = kTypeItemFields}};
// Unlike the other lists, this one fills fields of the record itself as well as its items:
// own_fields must describe the reply record and item_fields its item type.
const ListReplyShape kSearchList{.layout = {.own_fields = kSearchOwnFields, .item_fields = kSearchItemFields}};
// Single replies have no items, so the one table given describes the record itself.
const SingleReplyShape kInformationUpdate{kInformationUpdateFields};
const SingleReplyShape kClientInsert{kClientInsertFields};
const SingleReplyShape kClientDelete{kClientDeleteFields};
const SingleReplyShape kClientUpdate{kClientUpdateFields};
const SingleReplyShape kContactUpdate{kContactUpdateFields};
const SingleReplyShape kTypeUpdate{kTypeUpdateFields};

// Each row ties a reply name to a parser instantiated for one record type and one shape. The two
// must agree: the field tables are built for a particular struct, so pairing a shape with another
// record would write its fields to the wrong places. Two record types serve two names each: the
// details and associated lists with separate shapes, the two searches with the same one. A new
// reply needs its table and shape defined above and a row here.
const ReplyParserRegistration kRegistrations[] = {
    {"ACCOUNT_INFORMATION_LIST", &ListReplyParser<tagACCOUNT_INFORMATION_LIST_RSP, kInformationList>},
    {"ACCOUNT_DETAILS_LIST", &ListReplyParser<tagASSOCIATED_ACCOUNT_LIST_RSP, kDetailsList>},
    {"ASSOCIATED_ACCOUNT_LIST", &ListReplyParser<tagASSOCIATED_ACCOUNT_LIST_RSP, kAssociatedList>},
    {"ACCOUNT_ASSOCIATED_CLIENT_LIST", &ListReplyParser<tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP, kClientList>},
    {"ACCOUNT_CONTACT_LIST", &ListReplyParser<tagACCOUNT_CONTACT_LIST_RSP, kContactList>},
    {"ACCOUNT_TYPE_LIST", &ListReplyParser<tagACCOUNT_TYPE_LIST_RSP, kTypeList>},
    {"ACCOUNT_SEARCH_LIST", &ListReplyParser<tagACCOUNT_SEARCH_LIST_RSP, kSearchList>},
    {"SHORTKEY_SEARCH_ACCOUNT_LIST", &ListReplyParser<tagACCOUNT_SEARCH_LIST_RSP, kSearchList>},
    {"ACCOUNT_INFORMATION_UPDATE", &SingleReplyParser<tagACCOUNT_INFORMATION_UPDATE_RSP, kInformationUpdate>},
    {"ACCOUNT_ASSOCIATED_CLIENT_INSERT", &SingleReplyParser<tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP, kClientInsert>},
    {"ACCOUNT_ASSOCIATED_CLIENT_DELETE", &SingleReplyParser<tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP, kClientDelete>},
    {"ACCOUNT_ASSOCIATED_CLINET_UPDATE", &SingleReplyParser<tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP, kClientUpdate>},
    {"ACCOUNT_CONTACT_UPDATE", &SingleReplyParser<tagACCOUNT_CONTACT_UPDATE_RSP, kContactUpdate>},
    {"ACCOUNT_TYPE_UPDATE", &SingleReplyParser<account_type_update_rsp, kTypeUpdate>},
};

}  // namespace account_info_replies
}  // namespace
