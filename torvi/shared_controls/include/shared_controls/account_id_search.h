// CAccountIdSearch: the search object of the account search edit's drop-down list. It asks
// the broker for one page (10 rows) of the signed-on AE's accounts matching a typed text, or
// of the accounts whose short key begins with a text typed with a trailing "+", and looks up
// the account a user committed. It owns every request it makes: the owner of the edit hands
// it, through the edit's OnOnwerWindowsClose, to SafeCloseWindow2, after which no reply
// reaches it. A reply counts only while the text it was asked for is still the current
// one. Its callbacks run on the UI thread. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_SEARCH_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_SEARCH_H_

#include <functional>
#include <utility>
#include <vector>

#include "mfc/c_string.h"

class CAccountIdSearch {
 public:
  static constexpr int kPageRows = 10;
  using Account = std::pair<CString, CString>;  // id, name
  using ResultCallback = std::function<void(const std::vector<Account>&)>;
  // found, then the account's id and name (both empty when not found).
  using LookupCallback = std::function<void(bool, const CString&, const CString&)>;

  CAccountIdSearch() = default;
  CAccountIdSearch(const CAccountIdSearch&) = delete;
  CAccountIdSearch& operator=(const CAccountIdSearch&) = delete;

  void SetResultCallback(ResultCallback callback) { m_fnResult = std::move(callback); }
  // Starts a new search of `text` from its first page; an empty text, or "0", "00" and
  // "000", only reset the counts. Answers whether a request went out.
  bool Search(const CString& text);
  // The page starting at `start` of the current text (previous / next).
  bool SearchPage(int start);
  // Asks for the account `id` of the signed-on AE; `callback` hears the outcome. A found
  // account is added to the client data cache.
  bool LookUp(const CString& id, LookupCallback callback);

  int GetStartIndex() const { return m_nStartIndex; }
  int GetTotalCount() const { return m_nTotalCount; }
  const CString& GetText() const { return m_strText; }
  bool HasPreviousPage() const { return m_nStartIndex > 0; }
  bool HasNextPage() const { return m_nStartIndex + kPageRows < m_nTotalCount; }

 private:
  bool Ask();
  void OnPage(const CString& text, int start, int total, std::vector<Account> accounts);

  int m_nStartIndex = 0;
  int m_nTotalCount = 0;
  CString m_strText;
  ResultCallback m_fnResult;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_SEARCH_H_
