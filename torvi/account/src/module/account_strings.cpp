/*
 * Finds a text by number, trying test overrides first, then the language library, then the
 * library's own English, and cuts texts at "|". Tokens are taken from the same lookup, so an
 * override reaches them too; the own-English lookup skips the first two sources.
 */
#include "module/account_strings.h"

#include <atomic>
#include <map>
#include <mutex>

#include "config_store/res_mgr.h"
#include "module/account_module.h"
#include "win32/string_table.h"

namespace account {

namespace {

// The texts tests put in place. The GRID thread reads texts while it sorts, so the texts
// are kept under a lock; the count spares every other caller the lock.
struct TestTextStore {
  std::mutex lock;
  std::map<UINT, CString> texts;
  std::atomic<int> count{0};
};

TestTextStore& TestTexts() {
  static TestTextStore store;
  return store;
}

}  // namespace

CString LoadAccountString(UINT id) {
  TestTextStore& store = TestTexts();
  if (store.count.load() != 0) {
    std::lock_guard<std::mutex> hold(store.lock);
    const auto found = store.texts.find(id);
    if (found != store.texts.end()) return found->second;
  }
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  // A result of 0 moves on to the library's own English.
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

CString LoadOwnAccountString(UINT id) { return CString(win32::FindStringResource(ModuleHandle(), id)); }

std::vector<CString> SplitAccountText(const CString& text) {
  std::vector<CString> fields;
  // The "<=" keeps a trailing empty field: "A|" gives "A" and "", and an empty text gives one
  // empty field.
  for (int start = 0; start <= text.GetLength();) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    fields.push_back(text.Mid(start, end - start));
    start = end + 1;
  }
  return fields;
}

CString AccountStringToken(UINT id, int index) {
  if (index < 0) return CString();
  const CString text = LoadAccountString(id);
  int start = 0;
  for (int token = 0; start <= text.GetLength(); ++token) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    if (token == index) return text.Mid(start, end - start);
    start = end + 1;
  }
  return CString();
}

ScopedAccountStringForTesting::ScopedAccountStringForTesting(UINT id, const CString& text) : id_(id) {
  TestTextStore& store = TestTexts();
  std::lock_guard<std::mutex> hold(store.lock);
  const auto found = store.texts.find(id);
  // Overrides of one id must end in reverse order, or an older text comes back too early.
  if (found != store.texts.end()) previous_ = found->second;
  store.texts[id] = text;
  // The count is the map's size, so a nested override of the same id leaves it at 1.
  store.count.store(static_cast<int>(store.texts.size()));
}

ScopedAccountStringForTesting::~ScopedAccountStringForTesting() {
  TestTextStore& store = TestTexts();
  std::lock_guard<std::mutex> hold(store.lock);
  if (previous_) {
    store.texts[id_] = *previous_;
  } else {
    store.texts.erase(id_);
  }
  store.count.store(static_cast<int>(store.texts.size()));
}

}  // namespace account
