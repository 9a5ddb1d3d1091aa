// CTorviApi: the trading API object, the one object through which the terminal talks to the
// trade server.
//
// Requests: one operation per request message. Each builds its document in the request
// envelope (torviapi/request_envelope.h), hands it to the registered CTorviSpi::SendXml on
// the calling thread and returns the request's reference number; none fails and none checks
// its argument. Any thread may call them at the same time.
//
// Incoming traffic: HandleLogon, HandleReadXml and HandleReadStream are called by the
// transport on the trade session's decode thread, one at a time.
//
// Calling order: CreateTorviApi; RegisterTorviSpi; requests and entry points; Release, once
// the transport has stopped calling the entry points and no thread is inside a request.
//
// Where the request operations live. This header declares the object's own operations and
// the request operations of the message families. The families are listed, one line per
// operation, in torviapi/request_operations.inc, which this header reads twice (once to
// declare the records, once inside the class). A family adds its operations by adding lines
// there and defining them in its own source file; nothing else changes. Every message, the
// object's own included, is a table of the request writer (src/requests/request_table.h),
// and an operation's body writes it over the two private helpers below:
//
//   TORVI_REQUEST_MESSAGE(BankList, tagACCOUNT_BANK_LIST, kApiRequestType, "ACCOUNT_BANK_LIST",
//                         F(AccountID));
//   TORVI_TABLE_REQUEST(Req_account_bank_list, tagACCOUNT_BANK_LIST, BankList)

#ifndef TORVIAPI_INCLUDE_TORVIAPI_TORVI_API_H_
#define TORVIAPI_INCLUDE_TORVIAPI_TORVI_API_H_

#include <string>

#include "markup/markup.h"

class CTorviSpi;
struct RequestLogoffField;
struct AccountExtListField;
struct AccountPhoneInPinVerifyField;
struct HandleFundQueryCashBalanceField;

// Records of the family operations; they must be struct names (not typedefs).
#define TORVI_REQUEST_RECORD(operation, record) struct record;
#define TORVI_REQUEST_INT(operation)
#define TORVI_REQUEST_NO_ARGUMENT(operation)
#include "torviapi/request_operations.inc"
#undef TORVI_REQUEST_RECORD
#undef TORVI_REQUEST_INT
#undef TORVI_REQUEST_NO_ARGUMENT

class CTorviApi {
 public:
  // The implementation object, which the reply and push parsers receive.
  class Impl;

  CTorviApi(const CTorviApi&) = delete;
  CTorviApi& operator=(const CTorviApi&) = delete;

  // A new object with both handler maps filled; the caller owns it until Release.
  static CTorviApi* CreateTorviApi();
  // Destroys the implementation (closing a file left open by an unfinished transfer) and
  // the object; the pointer is dead afterwards.
  void Release();

  // Stores `spi` (not owned); a later call replaces it. Without one, replies are dropped
  // and requests have nowhere to go.
  void RegisterTorviSpi(CTorviSpi* spi);

  // The logon result (`xml` is the logon reply document; empty text allowed).
  void HandleLogon(bool succeeded, const std::string& session_code, const std::string& xml);
  // One received document: a reply, a push, the logoff reply or a heartbeat answer.
  void HandleReadXml(const std::string& xml);
  // The same for a document the transport has parsed already (its position anywhere; it is
  // moved), so that the text is not parsed a second time.
  void HandleReadDocument(CMarkup& document);
  // One binary packet of the file transfer.
  void HandleReadStream(unsigned int option, const char* data, unsigned int length);

  // The object's own messages.
  int Logoff(RequestLogoffField* field);
  int AccountExtList(AccountExtListField* field);
  int AccountPhoneInPinVerify(AccountPhoneInPinVerifyField* field);
  int HandleFundQueryCashBalance(HandleFundQueryCashBalanceField* field);

  // The message families' operations.
#define TORVI_REQUEST_RECORD(operation, record) int operation(record* field);
#define TORVI_REQUEST_INT(operation) int operation(int value);
#define TORVI_REQUEST_NO_ARGUMENT(operation) int operation();
#include "torviapi/request_operations.inc"
#undef TORVI_REQUEST_RECORD
#undef TORVI_REQUEST_INT
#undef TORVI_REQUEST_NO_ARGUMENT

 private:
  CTorviApi();
  ~CTorviApi();

  // Starts the envelope of a request of kind `type` in `xml` (MakeRequestEnvelope with this
  // object's product text) and returns the reference number it wrote.
  int BuildEnvelope(const char* type, CMarkup& xml) const;
  // Hands the document to the registered callback interface (SendRequestXml) and returns
  // `reference`.
  int SendRequest(const CMarkup& xml, int reference) const;

  Impl* impl_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_TORVI_API_H_
