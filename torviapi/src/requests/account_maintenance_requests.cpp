// The exchange lists and the account master-data maintenance messages.
#include "torviapi/requests/account_maintenance_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(ExchangeMarketList, ExchangeMarketListField, kApi, "EXCHANGE_MARKET_LIST", F(Exchange),
                      F(Market));
// Has no fields, so its method below is declared with the no-argument macro.
TORVI_REQUEST_BARE_MESSAGE(SymbolClassAllowList, kApi, "SYMBOL_CLASS_ALLOW_LIST");
// Names one client of one account. The insert and the list use the same two fields, but each has
// its own record type.
TORVI_REQUEST_MESSAGE(AssociatedClientDelete, tagACCOUNT_ASSOCIATED_CLIENT_DELETE, kApi,
                      "ACCOUNT_ASSOCIATED_CLIENT_DELETE", F(AccountID), F(ClientID));
TORVI_REQUEST_MESSAGE(AssociatedClientInsert, tagACCOUNT_ASSOCIATED_CLIENT_INSERT, kApi,
                      "ACCOUNT_ASSOCIATED_CLIENT_INSERT", F(AccountID), F(ClientID));
TORVI_REQUEST_MESSAGE(AssociatedClientList, tagACCOUNT_ASSOCIATED_CLIENT_LIST, kApi, "ACCOUNT_ASSOCIATED_CLIENT_LIST",
                      F(AccountID), F(ClientID));
// The server knows this message by its misspelt element name.
TORVI_REQUEST_MESSAGE(AssociatedClientUpdate, tagACCOUNT_ASSOCIATED_CLIENT_UPDATE, kApi,
                      "ACCOUNT_ASSOCIATED_CLINET_UPDATE", F(AccountID), F(ClientID), F(Birthday).Bit(6),
                      F(BRNumber).Bit(3), F(ClientChineseName).Bit(7), F(ClientName).Bit(0), F(Nationality).Bit(5),
                      F(PassportID).Bit(2), F(ResidentID).Bit(1), F(Gender).Bit(4), F(UpdateFlag).Flag());
// Sends every field of the bank entry, not just its identifiers; the insert has the same five.
TORVI_REQUEST_MESSAGE(BankDelete, AccountBankDeleteField, kApi, "ACCOUNT_BANK_DELETE", F(AccountID), F(BankID),
                      F(BankAccountID), F(Currency), F(IsDefault));
TORVI_REQUEST_MESSAGE(BankInsert, AccountBankInsertField, kApi, "ACCOUNT_BANK_INSERT", F(AccountID), F(BankID),
                      F(BankAccountID), F(Currency), F(IsDefault));
TORVI_REQUEST_MESSAGE(AccountBankList, tagACCOUNT_BANK_LIST, kApi, "ACCOUNT_BANK_LIST", F(AccountID));
// The three Old fields name the existing entry and have no bit. The new values use bits 0 to 3 of
// UpdateFlag: changing only the currency takes 4, and the currency with IsDefault takes 4 + 8 =
// 12. IsDefault has no Old counterpart, so it is not part of what names the entry.
TORVI_REQUEST_MESSAGE(BankUpdate, AccountBankUpdateField, kApi, "ACCOUNT_BANK_UPDATE", F(AccountID), F(OldBankID),
                      F(OldBankAccountID), F(OldCurrency), F(BankID).Bit(0), F(BankAccountID).Bit(1),
                      F(Currency).Bit(2), F(IsDefault).Bit(3), F(UpdateFlag).Flag());
// Takes no Channel, although an update needs one to name its entry.
TORVI_REQUEST_MESSAGE(CommissionList, tagACCOUNT_COMMISSION_LIST, kApi, "ACCOUNT_COMMISSION_LIST", F(AccountID),
                      F(Exchange));
// Account, channel and exchange name the entry. CommissionClassID is the one value with a bit, so
// an UpdateFlag of 1 marks it as changed.
TORVI_REQUEST_MESSAGE(CommissionUpdate, tagACCOUNT_COMMISSION_UPDATE, kApi, "ACCOUNT_COMMISSION_UPDATE", F(AccountID),
                      F(Channel), F(Exchange), F(CommissionClassID).Bit(0), F(UpdateFlag).Flag());
TORVI_REQUEST_MESSAGE(ContactList, tagACCOUNT_CONTACT_LIST, kApi, "ACCOUNT_CONTACT_LIST", F(AccountID));
// AccountID and SeqNo name the contact. The bits do not follow the order of the list: Attendee,
// near the end, has bit 0, and Address, the first, has bit 1. Changing Email and FaxNo takes 4 +
// 64 = 68. AssociatedClientUpdate above is numbered out of order in the same way, with ClientName
// at bit 0, so take a bit from the table and never from a field's position.
TORVI_REQUEST_MESSAGE(ContactUpdate, tagACCOUNT_CONTACT_UPDATE, kApi, "ACCOUNT_CONTACT_UPDATE", F(AccountID), F(SeqNo),
                      F(Address).Bit(1), F(Email).Bit(2), F(HomeNo).Bit(3), F(MobileNo).Bit(4), F(BusinessNo).Bit(5),
                      F(Attendee).Bit(0), F(FaxNo).Bit(6), F(UpdateFlag).Flag());
// Lists Exchange before AccountID, the reverse of the commission and currency lists.
TORVI_REQUEST_MESSAGE(CoveredCallList, tagACCOUNT_COVERED_CALL_LIST, kApi, "ACCOUNT_COVERED_CALL_LIST", F(Exchange),
                      F(AccountID));
TORVI_REQUEST_MESSAGE(CurrencyList, account_currency_list_field, kApi, "ACCOUNT_CURRENCY_LIST", F(AccountID),
                      F(Exchange));
// Selects by account alone, where the information list below also takes an AccountType.
TORVI_REQUEST_MESSAGE(DetailsList, tagACCOUNT_DETAILS_LIST, kApi, "ACCOUNT_DETAILS_LIST", F(AccountID));
TORVI_REQUEST_MESSAGE(InformationList, tagACCOUNT_INFORMATION_LIST, kApi, "ACCOUNT_INFORMATION_LIST", F(AccountID),
                      F(AccountType));

}  // namespace

// Each line ties a public request method to its record type and to a table above. The type must be
// the one the table was declared with, as the table's fields are members of that type. Every table
// has one line here, so a new message needs both. These lines must stay before the closing include
// at the end, which finishes the use of the table macros.
TORVI_TABLE_REQUEST(QueryExchangeMarketList, ExchangeMarketListField, ExchangeMarketList)
TORVI_TABLE_REQUEST_NO_ARGUMENT(QuerySymbolClassAllowList, SymbolClassAllowList)
TORVI_TABLE_REQUEST(Req_account_associated_client_delete, tagACCOUNT_ASSOCIATED_CLIENT_DELETE, AssociatedClientDelete)
TORVI_TABLE_REQUEST(Req_account_associated_client_insert, tagACCOUNT_ASSOCIATED_CLIENT_INSERT, AssociatedClientInsert)
TORVI_TABLE_REQUEST(Req_account_associated_client_list, tagACCOUNT_ASSOCIATED_CLIENT_LIST, AssociatedClientList)
TORVI_TABLE_REQUEST(Req_account_associated_client_update, tagACCOUNT_ASSOCIATED_CLIENT_UPDATE, AssociatedClientUpdate)
TORVI_TABLE_REQUEST(Req_account_bank_delete, AccountBankDeleteField, BankDelete)
TORVI_TABLE_REQUEST(Req_account_bank_insert, AccountBankInsertField, BankInsert)
TORVI_TABLE_REQUEST(Req_account_bank_list, tagACCOUNT_BANK_LIST, AccountBankList)
TORVI_TABLE_REQUEST(Req_account_bank_update, AccountBankUpdateField, BankUpdate)
TORVI_TABLE_REQUEST(Req_account_commission_list, tagACCOUNT_COMMISSION_LIST, CommissionList)
TORVI_TABLE_REQUEST(Req_account_commission_update, tagACCOUNT_COMMISSION_UPDATE, CommissionUpdate)
TORVI_TABLE_REQUEST(Req_account_contact_list, tagACCOUNT_CONTACT_LIST, ContactList)
TORVI_TABLE_REQUEST(Req_account_contact_update, tagACCOUNT_CONTACT_UPDATE, ContactUpdate)
TORVI_TABLE_REQUEST(Req_account_covered_call_list, tagACCOUNT_COVERED_CALL_LIST, CoveredCallList)
TORVI_TABLE_REQUEST(Req_account_currency_list, account_currency_list_field, CurrencyList)
TORVI_TABLE_REQUEST(Req_account_details_list, tagACCOUNT_DETAILS_LIST, DetailsList)
TORVI_TABLE_REQUEST(Req_account_information_list, tagACCOUNT_INFORMATION_LIST, InformationList)

#include "requests/request_table_end.h"
