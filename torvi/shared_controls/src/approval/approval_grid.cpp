#include "shared_controls/approval_grid.h"

#include <string>

#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

namespace approval_grid {

namespace {

template <class Base>
CGridColumnTrait* HeavyColoured(boost::shared_ptr<CGridColumnRowColorStrategy> strategy) {
  auto* trait = CGridColumnTraitStrategyRowColor<Base>::CreateInstance(strategy);
  LOGFONTW font = HeavyArial();
  trait->SetFont(&font);
  return trait;
}

}  // namespace

LOGFONTW HeavyArial() {
  LOGFONTW font{};
  font.lfHeight = 14;
  font.lfWeight = 900;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

CGridColumnTrait* ColouredCell(boost::shared_ptr<CGridColumnRowColorStrategy> strategy, bool pressed) {
  if (pressed) return HeavyColoured<CGridColumnTraitPressed3DCell>(strategy);
  return HeavyColoured<CGridColumnTraitText>(strategy);
}

void PrepareList(CMultipurposeGridListCtrl& list) {
  list.SetMultiColumnsSorter();
  list.SetCellMargin(1.2);
  list.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  list.InsertHiddenLabelColumn();
}

void KeepColumnProfiles(CGridListCtrlEx& list, const CString& name) {
  auto* profile = new CMultiGridListCtrlManagerProfile(name);
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  list.SetupColumnConfig(profile);
}

}  // namespace approval_grid
