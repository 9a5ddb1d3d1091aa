// The messages the API object builds itself, beside the message families.
#include "crypt/digest.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

#include <cstring>
#include <string_view>

int CTorviApi::Logoff(RequestLogoffField* /*field*/) {
  CMarkup xml;
  const int reference = BuildEnvelope(kLogoffRequestType, xml);
  return SendRequest(xml, reference);
}

int CTorviApi::AccountExtList(AccountExtListField* field) {
  CMarkup xml;
  const int reference = BuildEnvelope(kApiRequestType, xml);
  xml.AddElem("ACCOUNT_EXT_LIST");
  AddTextAttrib(xml, "AccountID", field->AccountID);
  return SendRequest(xml, reference);
}

int CTorviApi::AccountPhoneInPinVerify(AccountPhoneInPinVerifyField* field) {
  CMarkup xml;
  const int reference = BuildEnvelope(kApiRequestType, xml);
  xml.AddElem("ACCOUNT_PHONE_IN_PIN_VERIFY");
  AddTextAttrib(xml, "AccountID", field->AccountID);
  // The server compares digests; the PIN itself never leaves the engine.
  const std::string_view pin(field->PhoneInPin, strnlen(field->PhoneInPin, sizeof(field->PhoneInPin)));
  xml.AddAttrib("PhoneInPin", MD5Encode(pin));
  return SendRequest(xml, reference);
}

int CTorviApi::HandleFundQueryCashBalance(HandleFundQueryCashBalanceField* field) {
  CMarkup xml;
  const int reference = BuildEnvelope(kApiRequestType, xml);
  xml.AddElem("HANDLEFUND_QUERY_CASHBALANCE");
  AddTextAttrib(xml, "AccountID", field->AccountID);
  AddTextAttrib(xml, "Currency", field->Currency);
  AddTextAttrib(xml, "BankAccountNo", field->BankAccountNo);
  AddIntAttrib(xml, "BalanceSrc", field->BalanceSrc);
  AddTextAttrib(xml, "BankAccountCurrency", field->BankAccountCurrency);
  return SendRequest(xml, reference);
}
