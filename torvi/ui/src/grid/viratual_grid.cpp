/*
 * Answers the list control's requests for cell text from a value callback, so the texts need not
 * be stored in the control.
 */
#include "ui/grid/viratual_grid.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CViratualGrid, CListCtrl)

namespace {

// The copy limit of a text, its terminating zero included.
constexpr int kCopyLimit = 255;

}  // namespace

void CViratualGrid::OnLvnGetdispinfoListCtrl(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if (!(info->item.mask & LVIF_TEXT)) return;
  LPCWSTR value = m_ValueCallback(info->item.iItem, info->item.iSubItem);
  const std::u16string text = value != nullptr ? value : u"";
  if (info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const int room = std::min(kCopyLimit, info->item.cchTextMax);
  // One place is kept for the zero: a buffer of 260 is held to 255 and takes 254 characters, a
  // buffer of 10 takes 9.
  const int length = std::min(static_cast<int>(text.size()), room - 1);
  std::copy_n(text.data(), length, info->item.pszText);
  info->item.pszText[length] = u'\0';
}
