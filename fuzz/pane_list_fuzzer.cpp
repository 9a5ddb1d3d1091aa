// The stored pane list: the input is the "DockingPanes" record as the registry or a layout
// file hands it over. Every pane read must be of one of the two RC pane classes, or a K-line
// pane of the chart pane library, and have no window; written again and read back, the same
// panes must come back with the same IDs and floating rectangles.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "candle/kchart_panes.h"
#include "fuzz_support.h"
#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "torvi/stored_pane_list.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"

namespace {

std::vector<torvi::StoredPane> Read(std::string bytes) {
  CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive archive(&file, CArchive::load);
  return torvi::ReadStoredPaneList(archive);
}

std::string Write(const std::vector<torvi::StoredPane>& panes) {
  std::vector<std::pair<UINT, CBasePane*>> entries;
  for (const torvi::StoredPane& entry : panes) entries.emplace_back(entry.id, entry.pane.get());
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    torvi::WriteStoredPaneList(archive, entries);
    archive.Close();
  }
  const auto size = static_cast<std::size_t>(file.GetLength());
  BYTE* bytes = file.Detach();
  std::string record(reinterpret_cast<const char*>(bytes), size);
  free(bytes);
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::vector<torvi::StoredPane> panes = Read(std::string(reinterpret_cast<const char*>(data), size));
  for (const torvi::StoredPane& entry : panes) {
    FUZZ_CHECK(entry.pane != nullptr);
    FUZZ_CHECK(entry.pane->IsKindOf(RUNTIME_CLASS(CRCPaneDialog)) ||
               entry.pane->IsKindOf(RUNTIME_CLASS(CRCDockablePane)) ||
               entry.pane->IsKindOf(RUNTIME_CLASS(CKChartPaneBase)));
    FUZZ_CHECK(entry.pane->GetSafeHwnd() == nullptr);
  }
  const std::vector<torvi::StoredPane> again = Read(Write(panes));
  FUZZ_CHECK(again.size() == panes.size());
  for (std::size_t i = 0; i < panes.size(); ++i) {
    FUZZ_CHECK(again[i].id == panes[i].id);
    FUZZ_CHECK(again[i].pane->GetRuntimeClass() == panes[i].pane->GetRuntimeClass());
    FUZZ_CHECK(again[i].pane->m_recentDockInfo.m_rectRecentFloatingRect ==
               panes[i].pane->m_recentDockInfo.m_rectRecentFloatingRect);
  }
  return 0;
}
