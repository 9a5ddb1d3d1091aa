// CTorviDFApi: the data-feed API object, through which the terminal talks to the price
// data-feed server.
//
// Requests (the four Req_ operations) build an "APIReq" document with a fresh reference
// number, hand it to the registered CTorviDFSpi::SendXml on the calling thread and return
// that number. Registrations (the register_ operations) build a "DFReq" document that
// subscribes (action non-zero) or withdraws (action 0) one push message and always return 0;
// they draw no reference number. Neither validates its record: every text is read up to its
// zero byte within its field. Any thread may call them at the same time.
//
// Symbol keys come in two forms: `symbols`, an array of `count` zero-terminated texts, and
// `records`, whose first element points to one contiguous array of `count` _RegSymbolInfo
// keys (the other elements are not read). A count of 1 or less puts the first key on the
// message element; 2 or more writes one ROW child per key. A count of 0 sends the message
// without a key.
//
// Incoming traffic: HandleReadXml is called by the session on its decode thread, one text at
// a time; replies reach CTorviDFSpi::OnRspHandle and pushes CTorviDFSpi::OnPushHandle there.
//
// Calling order: CreateTorviApi; RegisterTorviSpi; requests, registrations and received
// texts; Release, once no thread is inside any of them.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_API_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_API_H_

#include <string>

#include "markup/markup.h"

class CTorviDFSpi;
struct tagCLIENT_SYMBOL_ORDERDEPTH;
struct tagCLIENT_SYMBOL_QUERYOPTIONSSTAT;
struct tagCLIENT_SYMBOL_QUERYPRICE;
struct tagCLIENT_SYMBOL_QUOTETICK;
struct _RegSymbolInfo;
struct _RegClientSymbolOptionsStatlInfo;

class CTorviDFApi {
 public:
  // The implementation object, which the reply and push parsers receive.
  class Impl;

  CTorviDFApi(const CTorviDFApi&) = delete;
  CTorviDFApi& operator=(const CTorviDFApi&) = delete;

  // A new object with both handler maps filled; the caller owns it until Release.
  static CTorviDFApi* CreateTorviApi();
  // Destroys the implementation and the object; the pointer is dead afterwards.
  void Release();

  // Stores `spi` (not owned). Without one, parsers deliver nothing and documents are
  // dropped.
  void RegisterTorviSpi(CTorviDFSpi* spi);
  // One received text: a reply or a push under the root TASKREPLY; anything else is dropped.
  void HandleReadXml(const std::string& xml);
  // The same for a document the session has parsed already (its position anywhere; it is
  // moved), so that the text is not parsed a second time.
  void HandleReadDocument(CMarkup& document);
  // True; the session is closed by its owner.
  bool Disconnect();

  int Req_client_symbol_orderdepth(tagCLIENT_SYMBOL_ORDERDEPTH* field);
  int Req_client_symbol_queryoptionsstat(tagCLIENT_SYMBOL_QUERYOPTIONSSTAT* field);
  int Req_client_symbol_queryprice(tagCLIENT_SYMBOL_QUERYPRICE* field);
  int Req_client_symbol_quotetick(tagCLIENT_SYMBOL_QUOTETICK* field);

  int register_symbol_pricedepth(int action, const char** symbols, int count);
  int register_symbol_pricedepth(int action, _RegSymbolInfo** records, int count);
  int register_symbol_pricedepth_v2(int action, const char** symbols, int count);
  int register_symbol_pricedepth_v2(int action, _RegSymbolInfo** records, int count);
  int register_symbol_longpricedepth(int action, const char** symbols, int count);
  int register_symbol_longpricedepth(int action, _RegSymbolInfo** records, int count);
  int register_symbol_longpricedepth_v2(int action, const char** symbols, int count);
  int register_symbol_longpricedepth_v2(int action, _RegSymbolInfo** records, int count);
  int register_symbol_priceinfo_bidask(int action, const char** symbols, int count);
  int register_symbol_priceinfo_bidask(int action, _RegSymbolInfo** records, int count);
  int register_symbol_priceinfo_price(int action, const char** symbols, int count);
  int register_symbol_priceinfo_price(int action, _RegSymbolInfo** records, int count);
  int register_symbol_priceinfo_underlying(int action, const char** symbols, int count);
  int register_symbol_priceinfo_underlying(int action, _RegSymbolInfo** records, int count);
  int register_symbol_priceinfo_eas(int action, const char** symbols, int count);
  int register_symbol_priceinfo_eas(int action, _RegSymbolInfo** records, int count);
  int register_symbol_priceinfo_eosunderlying(int action, const char** symbols, int count);
  int register_symbol_priceinfo_eosunderlying(int action, _RegSymbolInfo** records, int count);
  int register_symbol_profitloss_bidask(int action, const char** symbols, int count);
  int register_symbol_profitloss_bidask(int action, _RegSymbolInfo** records, int count);
  // The whole feed.
  int register_symbol_ticker(int action);
  // One exchange's feed: only the record's Exchange is sent; a null record sends no key.
  int register_symbol_ticker(int action, _RegSymbolInfo* exchange);
  int register_symbol_ticker(int action, const char** symbols, int count);
  int register_symbol_ticker(int action, _RegSymbolInfo** records, int count);
  int register_symbol_clearingtrade(int action);
  int register_symbol_exchangemessage(int action);
  int register_symbol_exchangestatus(int action);
  int register_symbol_exchange_quote_message(int action);
  int register_client_symbol_options_stat(int action, _RegClientSymbolOptionsStatlInfo* key);

 private:
  CTorviDFApi();
  ~CTorviDFApi();

  Impl* impl_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_API_H_
