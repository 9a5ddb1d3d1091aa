#include "placement_archive.h"

#include <array>
#include <cstdint>

#include "mfc/archive.h"

namespace widget_panes {
namespace {

using Fields = std::array<std::int32_t*, 11>;

std::int32_t* Field(UINT& value) { return reinterpret_cast<std::int32_t*>(&value); }

Fields FieldsOf(WINDOWPLACEMENT& p, PlacementOrder order) {
  RECT& r = p.rcNormalPosition;
  if (order == PlacementOrder::kWindowsRecord) {
    return {Field(p.length),
            Field(p.flags),
            Field(p.showCmd),
            &p.ptMinPosition.x,
            &p.ptMinPosition.y,
            &p.ptMaxPosition.x,
            &p.ptMaxPosition.y,
            &r.left,
            &r.top,
            &r.right,
            &r.bottom};
  }
  return {
      Field(p.flags), Field(p.length), &p.ptMaxPosition.x, &p.ptMaxPosition.y, &p.ptMinPosition.x, &p.ptMinPosition.y,
      &r.left,        &r.top,          &r.right,           &r.bottom,          Field(p.showCmd)};
}

}  // namespace

void StorePlacement(CArchive& ar, const WINDOWPLACEMENT& placement, PlacementOrder order) {
  WINDOWPLACEMENT copy = placement;
  for (std::int32_t* field : FieldsOf(copy, order)) ar << static_cast<LONG>(*field);
}

void LoadPlacement(CArchive& ar, WINDOWPLACEMENT& placement, PlacementOrder order) {
  for (std::int32_t* field : FieldsOf(placement, order)) {
    LONG value = 0;
    ar >> value;
    *field = value;
  }
}

}  // namespace widget_panes
