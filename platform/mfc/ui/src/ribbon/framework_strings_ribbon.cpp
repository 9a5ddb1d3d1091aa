/*
 * Loads the ribbon's menu texts by ID, handing the shared loader a table of built-in English
 * texts.
 */
#include "framework_strings_ribbon.h"

#include "mfc/framework_strings.h"

namespace ribbon {
namespace {

// The & precedes each menu line's access key, so Mi&nimize answers to N.
constexpr mfc::detail::FrameworkText kBuiltInTexts[] = {
    {AFX_IDS_RIBBON_ADD_TO_QAT, u"&Add to Quick Access Toolbar"},
    {AFX_IDS_RIBBON_REMOVE_FROM_QAT, u"&Remove from Quick Access Toolbar"},
    {AFX_IDS_RIBBON_MINIMIZE, u"Mi&nimize the Ribbon"},
    {AFX_IDS_STATUSBAR_CUSTOMIZE, u"Customize Status Bar"},
};

}  // namespace

CString LoadRibbonString(UINT id) { return mfc::detail::LoadStringOrBuiltIn(id, kBuiltInTexts); }

}  // namespace ribbon
