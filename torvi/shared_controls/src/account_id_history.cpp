/*
 * Keeps a most-recent-first list of account ids and names as one binary value in the application's
 * settings. Each add loads the stored list, changes it in memory and writes it back whole. Loading
 * and storing must agree on the layout: a LONG count, then an id and a name per entry.
 */
#include "shared_controls/account_id_history.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "mfc/archive.h"
#include "mfc/exception.h"
#include "mfc/mem_file.h"
#include "mfc/win_app.h"

namespace {

constexpr char16_t kSection[] = u"SearchAccountIdHistory";
constexpr char16_t kEntry[] = u"AccountIdList";

}  // namespace

std::vector<CAccountIdSearch::Account> LoadAccountIdHistory() {
  std::vector<CAccountIdSearch::Account> history;
  auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
  BYTE* data = nullptr;
  UINT bytes = 0;
  if (app == nullptr || !app->GetSectionBinary(kSection, kEntry, &data, &bytes)) return history;
  // The caller owns this buffer; declared before the file and the archive, it outlives both.
  const std::unique_ptr<BYTE[]> owned(data);
  CMemFile file(data, bytes);
  CArchive archive(&file, CArchive::load);
  try {
    LONG count = 0;
    archive >> count;
    if (count < 0) return {};
    for (LONG i = 0; i < std::min<LONG>(count, kAccountIdHistorySize); ++i) {
      CString id, name;
      archive >> id >> name;
      history.emplace_back(id, name);
    }
  } catch (CException* error) {
    error->Delete();
    archive.Abort();
    // A damaged value gives an empty list, not the entries read so far.
    return {};
  }
  return history;
}

void AddAccountIdHistory(const CString& id, const CString& name) {
  auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
  if (app == nullptr || id.IsEmpty()) return;
  std::vector<CAccountIdSearch::Account> history = LoadAccountIdHistory();
  // With A, B, C stored, adding C gives C, A, B, and C takes the new name.
  std::erase_if(history, [&](const CAccountIdSearch::Account& entry) { return entry.first == id; });
  history.insert(history.begin(), {id, name});
  if (history.size() > kAccountIdHistorySize) history.resize(kAccountIdHistorySize);
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    archive << static_cast<LONG>(history.size());
    for (const auto& [entry_id, entry_name] : history) archive << entry_id << entry_name;
    // Flushes the buffered bytes into the file before its length is taken.
    archive.Close();
  }
  const ULONGLONG length = file.GetLength();
  BYTE* bytes = file.Detach();
  app->WriteSectionBinary(kSection, kEntry, bytes, static_cast<UINT>(length));
  free(bytes);
}
