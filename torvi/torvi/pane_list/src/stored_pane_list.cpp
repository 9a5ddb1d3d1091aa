#include "torvi/stored_pane_list.h"

#include <utility>

#include "candle/kchart_panes.h"
#include "mfc/archive.h"
#include "mfc/exception.h"
#include "mfc/runtime_class.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"

namespace torvi {

namespace {

// The RC panes, and the chart pane library's K-line panes, which keep their symbol and chart
// type in their record.
bool IsListedPaneClass(const CRuntimeClass* pane_class) {
  return pane_class->IsDerivedFrom(RUNTIME_CLASS(CRCPaneDialog)) ||
         pane_class->IsDerivedFrom(RUNTIME_CLASS(CRCDockablePane)) ||
         pane_class->IsDerivedFrom(RUNTIME_CLASS(CKChartPaneBase));
}

// One entry's pane, or null when the list ends here.
std::unique_ptr<CBasePane> ReadPane(CArchive& archive) {
  UINT schema = 0;
  DWORD tag = 0;
  CRuntimeClass* pane_class = archive.ReadClass(nullptr, &schema, &tag);
  // A reference back to an object read before: no pane is stored twice.
  if (pane_class == nullptr) return nullptr;
  if (!IsListedPaneClass(pane_class) || pane_class->m_pfnCreateObject == nullptr) return nullptr;
  std::unique_ptr<CBasePane> pane(static_cast<CBasePane*>(pane_class->CreateObject()));
  if (pane == nullptr) return nullptr;
  archive.MapObject(pane.get());
  archive.SetObjectSchema(schema);
  pane->Serialize(archive);
  return pane;
}

}  // namespace

bool IsStorablePaneClass(const CRuntimeClass* pane_class) {
  return pane_class != nullptr && pane_class->m_wSchema != AFX_NO_SCHEMA && IsListedPaneClass(pane_class);
}

void WriteStoredPaneList(CArchive& archive, const std::vector<std::pair<UINT, CBasePane*>>& panes) {
  std::vector<std::pair<UINT, CBasePane*>> kept;
  for (const auto& entry : panes) {
    if (entry.second != nullptr && IsStorablePaneClass(entry.second->GetRuntimeClass())) kept.push_back(entry);
  }
  archive << static_cast<LONG>(kept.size());
  for (const auto& [id, pane] : kept) {
    archive << static_cast<LONG>(id);
    archive.WriteObject(pane);
  }
}

std::vector<StoredPane> ReadStoredPaneList(CArchive& archive) {
  std::vector<StoredPane> panes;
  try {
    LONG count = 0;
    archive >> count;
    for (LONG index = 0; index < count; ++index) {
      LONG id = 0;
      archive >> id;
      std::unique_ptr<CBasePane> pane = ReadPane(archive);
      if (pane == nullptr) break;
      panes.push_back({static_cast<UINT>(id), std::move(pane)});
    }
  } catch (CException* error) {
    // The pane of the failing entry was freed with its unique_ptr.
    error->Delete();
  }
  return panes;
}

}  // namespace torvi
