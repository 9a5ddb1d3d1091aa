#include "framework_strings_ribbon.h"

namespace ribbon {
namespace {

constexpr struct {
  UINT id;
  const char16_t* text;
} kBuiltInTexts[] = {
    {AFX_IDS_RIBBON_ADD_TO_QAT, u"&Add to Quick Access Toolbar"},
    {AFX_IDS_RIBBON_REMOVE_FROM_QAT, u"&Remove from Quick Access Toolbar"},
    {AFX_IDS_RIBBON_MINIMIZE, u"Mi&nimize the Ribbon"},
    {AFX_IDS_STATUSBAR_CUSTOMIZE, u"Customize Status Bar"},
};

}  // namespace

CString LoadRibbonString(UINT id) {
  CString text;
  if (text.LoadString(id)) return text;
  for (const auto& entry : kBuiltInTexts) {
    if (entry.id == id) return CString(entry.text);
  }
  return text;
}

}  // namespace ribbon
