// The clients' auto-reverse settings as the account executive sees them: the list of every
// setting the trade server holds, and the one request that adds or replaces a setting.
//
// Each list request is numbered; its reply builds rows of its own, and only the reply of
// the latest request reaches the list-result function, so two overlapping requests never
// mix their rows. Requests leave from the UI thread, replies are read on the API thread,
// and both result functions run on the UI thread. The model is the owner of its request
// handles: a safe close by the model drops what is still on its way.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_MODE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_MODE_H_

#include <atomic>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;

// One setting, as the list reply carries it.
struct CClientAutoReverseListItem {
  char Exchange[10] = {};
  char AccountID[31] = {};
  char Symbol[50] = {};
  int BidSpread = 0;
  int AskSpread = 0;
  int Enable = 0;

  CString GetAccountIDText() const;
  CString GetSymbolText() const;
  CString GetExchangeText() const;
  // "0" for 0, "," every three digits.
  CString GetBidSpreadText() const;
  CString GetAskSpreadText() const;
  // Whether both name one client's setting: account, symbol and exchange alike.
  bool IsSameKey(const CClientAutoReverseListItem& other) const;

  // The setting of the texts, converted with the thread's ANSI code page; false, with
  // `setting` untouched, when a text does not fit its field (Exchange 9, AccountID 30 and
  // Symbol 49 bytes): a cut key would name another client's setting.
  static bool FromTexts(const CString& account, const CString& symbol, const CString& exchange, int bid_spread,
                        int ask_spread, int enable, CClientAutoReverseListItem* setting);
};

// The rows of one list reply, in reply order.
class CClientAutoReverseListContainer : public std::vector<boost::shared_ptr<CClientAutoReverseListItem>> {};

class CClientAutoReverseMode {
 public:
  using ListResultFunc = boost::function<void(boost::shared_ptr<CClientAutoReverseListContainer>)>;
  using UpdateResultFunc = boost::function<void()>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;

  CClientAutoReverseMode();
  CClientAutoReverseMode(const CClientAutoReverseMode&) = delete;
  CClientAutoReverseMode& operator=(const CClientAutoReverseMode&) = delete;
  virtual ~CClientAutoReverseMode();

  void SetListResultFunc(ListResultFunc func) { m_ListResult = std::move(func); }
  void SetUpdateResultFunc(UpdateResultFunc func) { m_UpdateResult = std::move(func); }

  // Forgets the shown list and asks for every setting.
  void ReqClientAutoReverseList();
  // Sends the setting. An empty exchange is taken from the symbol's details in the symbol
  // database (left empty for a symbol it does not hold).
  void ReqClientAutoReverseUpdate(const CClientAutoReverseListItem& setting);

  // The reply callbacks (API thread). An error reply to the list throws CAPIException and
  // calls no result function; an error reply to an update still calls the update-result
  // function, so that the list is reloaded and shows the server's state again.
  void OnRspClientAutoReverseList(int request, const Handle& handle, Closure* closure);
  void OnRspClientAutoReverseUpdate(const Handle& handle, Closure* closure);

  // The rows of the latest request's reply; empty from a request until its reply is shown.
  boost::shared_ptr<CClientAutoReverseListContainer> GetList() const { return m_pList; }

  // Where requests go; by default each handle's own Request. Tests catch them.
  void SetSenderForTesting(boost::function<void(const Handle&)> sender) { m_Sender = std::move(sender); }

 private:
  void Send(const Handle& handle);

  boost::shared_ptr<CClientAutoReverseListContainer> m_pList;
  ListResultFunc m_ListResult;
  UpdateResultFunc m_UpdateResult;
  std::atomic<int> m_nLatestList{0};
  boost::function<void(const Handle&)> m_Sender;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_MODE_H_
