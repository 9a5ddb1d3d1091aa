// "SysListView32": groups.
#include <algorithm>
#include <numeric>

#include "../common_controls/control_helpers.h"
#include "../common_controls/stable_sort.h"
#include "../controls/control_drawing.h"
#include "list_view.h"
#include "win32/window_paint.h"

namespace win32::internal {
namespace {

bool HasField(const LVGROUP& info, size_t end_of_field) { return info.cbSize >= end_of_field; }

#define LV_GROUP_HAS(info, field) HasField(info, offsetof(LVGROUP, field) + sizeof(LVGROUP::field))

std::u16string TextOf(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace

int ListView::GroupIndex(int id) const {
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int ListView::ItemGroup(int item) {
  if (owner_data() || !valid(item)) return I_GROUPIDNONE;
  const int group = items_[item].group;
  if (group != I_GROUPIDCALLBACK) return group;
  Shown shown;
  int asked = I_GROUPIDNONE;
  AskDisplayInfo(item, 0, LVIF_GROUPID, 0, &shown, &asked);
  return asked;
}

LRESULT ListView::EnableGroupView(bool enable) {
  if (owner_data()) return -1;
  if (group_view_ == enable) return 0;
  group_view_ = enable;
  top_ = scroll_y_ = 0;
  MarkBandsDirty();
  Relayout();
  Redraw();
  return 1;
}

void ListView::ApplyGroupFields(Group* group, const LVGROUP& info) {
  if (info.mask & LVGF_HEADER) group->header = TextOf(info.pszHeader);
  if (info.mask & LVGF_FOOTER) group->footer = TextOf(info.pszFooter);
  if (info.mask & LVGF_STATE) group->state = (group->state & ~info.stateMask) | (info.state & info.stateMask);
  if (info.mask & LVGF_ALIGN) group->align = info.uAlign;
  if ((info.mask & LVGF_SUBTITLE) && LV_GROUP_HAS(info, pszSubtitle)) {
    group->subtitle = TextOf(info.pszSubtitle);
  }
  if ((info.mask & LVGF_TASK) && LV_GROUP_HAS(info, pszTask)) group->task = TextOf(info.pszTask);
  if ((info.mask & LVGF_DESCRIPTIONTOP) && LV_GROUP_HAS(info, pszDescriptionTop)) {
    group->description_top = TextOf(info.pszDescriptionTop);
  }
  if ((info.mask & LVGF_DESCRIPTIONBOTTOM) && LV_GROUP_HAS(info, pszDescriptionBottom)) {
    group->description_bottom = TextOf(info.pszDescriptionBottom);
  }
  if ((info.mask & LVGF_TITLEIMAGE) && LV_GROUP_HAS(info, iTitleImage)) {
    group->title_image = info.iTitleImage;
  }
  if ((info.mask & LVGF_EXTENDEDIMAGE) && LV_GROUP_HAS(info, iExtendedImage)) {
    group->extended_image = info.iExtendedImage;
  }
}

LRESULT ListView::InsertGroup(int index, const LVGROUP* info) {
  if (!info || owner_data() || !(info->mask & LVGF_GROUPID) || info->cbSize < LVGROUP_V5_SIZE) {
    return -1;
  }
  if (GroupIndex(info->iGroupId) >= 0) return -1;
  Group group;
  group.id = info->iGroupId;
  ApplyGroupFields(&group, *info);
  const int size = static_cast<int>(groups_.size());
  const int at = index < 0 || index > size ? size : index;
  groups_.insert(groups_.begin() + at, std::move(group));
  MarkBandsDirty();
  Relayout();
  Redraw();
  return at;
}

LRESULT ListView::SetGroupInfo(int id, const LVGROUP* info) {
  const int index = GroupIndex(id);
  if (!info || index < 0 || info->cbSize < LVGROUP_V5_SIZE) return -1;
  Group& group = groups_[index];
  ApplyGroupFields(&group, *info);
  if (info->mask & LVGF_GROUPID) {
    if (GroupIndex(info->iGroupId) >= 0 && info->iGroupId != id) return -1;
    group.id = info->iGroupId;
  }
  MarkBandsDirty();
  Relayout();
  Redraw();
  return group.id;
}

LRESULT ListView::GetGroupInfo(int index, LVGROUP* info) const {
  if (!info || index < 0 || index >= static_cast<int>(groups_.size()) || info->cbSize < LVGROUP_V5_SIZE) {
    return -1;
  }
  const Group& group = groups_[index];
  if (info->mask & LVGF_HEADER) CopyToBuffer(group.header, info->pszHeader, info->cchHeader);
  if (info->mask & LVGF_FOOTER) CopyToBuffer(group.footer, info->pszFooter, info->cchFooter);
  if (info->mask & LVGF_STATE) info->state = group.state & info->stateMask;
  if (info->mask & LVGF_ALIGN) info->uAlign = group.align;
  if (info->mask & LVGF_GROUPID) info->iGroupId = group.id;
  if ((info->mask & LVGF_SUBTITLE) && LV_GROUP_HAS(*info, cchSubtitle)) {
    CopyToBuffer(group.subtitle, info->pszSubtitle, static_cast<int>(info->cchSubtitle));
  }
  if ((info->mask & LVGF_TASK) && LV_GROUP_HAS(*info, cchTask)) {
    CopyToBuffer(group.task, info->pszTask, static_cast<int>(info->cchTask));
  }
  if ((info->mask & LVGF_DESCRIPTIONTOP) && LV_GROUP_HAS(*info, cchDescriptionTop)) {
    CopyToBuffer(group.description_top, info->pszDescriptionTop, static_cast<int>(info->cchDescriptionTop));
  }
  if ((info->mask & LVGF_DESCRIPTIONBOTTOM) && LV_GROUP_HAS(*info, cchDescriptionBottom)) {
    CopyToBuffer(group.description_bottom, info->pszDescriptionBottom, static_cast<int>(info->cchDescriptionBottom));
  }
  if ((info->mask & LVGF_TITLEIMAGE) && LV_GROUP_HAS(*info, iTitleImage)) {
    info->iTitleImage = group.title_image;
  }
  if ((info->mask & LVGF_EXTENDEDIMAGE) && LV_GROUP_HAS(*info, iExtendedImage)) {
    info->iExtendedImage = group.extended_image;
  }
  if ((info->mask & LVGF_ITEMS) && LV_GROUP_HAS(*info, cItems)) {
    int first = -1;
    UINT members = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].group != group.id) continue;
      if (first < 0) first = static_cast<int>(i);
      ++members;
    }
    info->iFirstItem = first;
    info->cItems = members;
  }
  return group.id;
}

LRESULT ListView::RemoveGroup(int id) {
  const int index = GroupIndex(id);
  if (index < 0) return -1;
  groups_.erase(groups_.begin() + index);
  MarkBandsDirty();
  Relayout();
  Redraw();
  return index;
}

LRESULT ListView::RemoveAllGroups() {
  groups_.clear();
  MarkBandsDirty();
  Relayout();
  Redraw();
  return TRUE;
}

LRESULT ListView::GroupRect(int id, RECT* rect) {
  const int index = GroupIndex(id);
  if (!rect || index < 0 || !group_view()) return FALSE;
  const int part = rect->top;
  const RECT area = ItemsArea();
  bool found = false;
  RECT whole{area.left - scroll_x_, 0, area.right, 0};
  RECT header = whole;
  for (const Band& band : Bands()) {
    if (band.group != index) continue;
    const int top = area.top + band.top - scroll_y_;
    if (!found) whole.top = top;
    whole.bottom = top + band.height;
    if (band.kind == Band::Kind::kHeader) {
      header.top = top;
      header.bottom = top + band.height;
    }
    found = true;
  }
  if (!found) return FALSE;
  switch (part) {
    case LVGGR_HEADER:
      *rect = header;
      return TRUE;
    case LVGGR_LABEL: {
      RECT label = header;
      label.left += 10;
      label.right =
          std::min(label.right, static_cast<LONG>(label.left + MeasureText(Font(), groups_[index].header).cx));
      *rect = label;
      return TRUE;
    }
    case LVGGR_SUBSETLINK:
      *rect = {header.right, header.top, header.right, header.top};
      return TRUE;
    default:
      *rect = whole;
      return TRUE;
  }
}

LRESULT ListView::SortGroups(PFNLVGROUPCOMPARE compare, void* value) {
  if (!compare) return FALSE;
  const int n = static_cast<int>(groups_.size());
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> ids(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) ids[i] = groups_[i].id;
  StableSortPositions(&order, [&](int a, int b) { return compare(ids[a], ids[b], value); });
  if (!alive() || static_cast<int>(groups_.size()) != n) return FALSE;
  std::vector<Group> sorted;
  sorted.reserve(static_cast<size_t>(n));
  for (int position : order) sorted.push_back(std::move(groups_[position]));
  groups_ = std::move(sorted);
  MarkBandsDirty();
  Relayout();
  Redraw();
  return TRUE;
}

void ListView::ToggleGroup(int group_index) {
  if (group_index < 0 || group_index >= static_cast<int>(groups_.size())) return;
  groups_[group_index].state ^= LVGS_COLLAPSED;
  MarkBandsDirty();
  Relayout();
  Redraw();
}

}  // namespace win32::internal
