/*
 * Makes the fonts of the charts' pop-ups and picks the brush behind each of their static texts.
 */
#include "module/info_popup_rows.h"

#include <string>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"

namespace quoteboard {

namespace {

// 9 and 8.5 points.
constexpr int kInfoLabelTenthsOfPoint = 90;
constexpr int kInfoValueTenthsOfPoint = 85;

}  // namespace

void CreateInfoPopupFonts(CFont& label_font, CFont& value_font, const char16_t* value_face) {
  LOGFONTW label = {};
  // CreatePointFontIndirect reads the height in tenths of a point, not in logical units.
  label.lfHeight = kInfoLabelTenthsOfPoint;
  label.lfWeight = FW_BOLD;
  // Six characters are the five letters and the terminator.
  std::char_traits<char16_t>::copy(label.lfFaceName, u"Arial", 6);
  label_font.CreatePointFontIndirect(&label);
  value_font.CreatePointFont(kInfoValueTenthsOfPoint, value_face);
}

HBRUSH InfoPopupRowBrush(CDC& dc, const CWnd& control, std::span<const InfoPopupRow> rows, const CBrush& light,
                         const CBrush& dark, const CBrush& other) {
  dc.SetBkMode(TRANSPARENT);
  const int id = control.GetDlgCtrlID();
  for (const InfoPopupRow& row : rows) {
    // The first row that names the control decides. The handle stays the caller's, whose brushes
    // must outlive the painting.
    if (id == row.label || id == row.value) return static_cast<HBRUSH>((row.light ? light : dark).GetSafeHandle());
  }
  return static_cast<HBRUSH>(other.GetSafeHandle());
}

}  // namespace quoteboard
