/*
 * Reads text and state from dialog children, seeds the shared account cache and counts entries in
 * a log. Text is returned by value, so a test can still compare it after the dialog is gone.
 * Accounts go into the one CCommData instance and nothing here removes them, so an id added
 * earlier keeps its first names.
 */
#include "amendment_test_support.h"

#include "common_api/comm_data.h"
#include "win32/controls.h"
#include "win32/window.h"

namespace order_ticket_test {

std::string Narrow(const std::u16string& text) {
  std::string narrow;
  // A non-ASCII unit becomes one '?', so a surrogate pair gives two.
  for (char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

std::string Narrow(const CString& text) { return Narrow(std::u16string(text.GetString())); }

std::u16string ItemText(HWND dialog, int id) {
  WCHAR text[1024] = {};
  ::GetWindowTextW(::GetDlgItem(dialog, id), text, 1024);
  return text;
}

bool ItemEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

void AddCachedAccount(const std::string& id, const std::string& english_name, const std::u16string& chinese_name,
                      const std::string& short_key) {
  CCommData* cache = CCommData::GetInstance();
  if (cache->GetAccountDetail(id) == nullptr) {
    tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream account;
    testsupport::PutText(account.AccountID, id);
    testsupport::PutText(account.AccountName, english_name);
    // copy writes no terminator, so the bound leaves the last element untouched.
    chinese_name.copy(account.AccountChineseName, std::size(account.AccountChineseName) - 1);
    testsupport::PutText(account.ShortKey, short_key);
    cache->AddSubAccount(&account);
  }
  // The list the pickers show is made from the cache's accounts.
  cache->GenerateAccountArry();
}

int ReceivedEntries(const std::string& log, std::initializer_list<std::string> parts) {
  // The added newline lets an entry at the very start match "\n[" like the later ones.
  const std::string text = "\n" + log;
  int count = 0;
  for (std::size_t start = text.find("\n["); start != std::string::npos;) {
    const std::size_t end = text.find("\n[", start + 1);
    const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    bool all = entry.find(" <- ") != std::string::npos;
    for (const std::string& part : parts) all = all && entry.find(part) != std::string::npos;
    count += all ? 1 : 0;
    // npos after the last entry ends the loop.
    start = end;
  }
  return count;
}

}  // namespace order_ticket_test
