#include "ui/grid/grid_parent_mode.h"

#include "base/logging.h"

#include <stdexcept>

CGridParentMode::CGridParentMode(CGridTaskProcessStrategy* pStrategy) : m_pStrategy(pStrategy) {
  DCHECK(m_pStrategy != nullptr) << "every mode has its strategy";
}

CGridParentMode::~CGridParentMode() = default;

void CGridParentMode::operator delete(CGridParentMode* mode, std::destroying_delete_t) {
  // The whole object's address, taken while its type is still the most derived one.
  void* const storage = dynamic_cast<void*>(mode);
  mode->m_pStrategy->Retire();
  mode->~CGridParentMode();
  ::operator delete(storage);
}

void CGridParentMode::ProcessTask(boost::shared_ptr<CTask> task) { m_pStrategy->ProcessTask(task); }

bool CGridParentMode::IsEnableCustomSelect() const {
  throw std::logic_error("The method or operation is not implemented.");
}

void CGridParentMode::GetColumnStringList(int /*nCol*/, std::vector<CString>& /*texts*/) const {}

void CGridParentMode::SetAsynGridListPtr(CMultipurposeGridListCtrl* grid) {
  m_pGrid = grid;
  m_pStrategy->SetGridPtr(grid);
}
