/*
 * Claims the command IDs that the shell handles itself and runs them on the main frame: dialogs,
 * layouts, product scope, tick chart tools and three quantity edits. HasShellCommand and
 * RunShellCommand have to cover the same IDs, since one claims a command and the other carries it
 * out. A quantity edit's text is read without commas and checked for digits and range. A refused
 * text is replaced by a default in an edit, while an accepted one is written to the shared
 * preferences, which are saved and reloaded at once.
 */
#include "torvi/shell_commands.h"

#include <cstddef>
#include <initializer_list>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/win_app.h"
#include "torvi/change_id_dlg.h"
#include "torvi/command_ids.h"
#include "torvi/ext_time_dlg.h"
#include "torvi/layout_commands.h"
#include "torvi/layout_presets.h"
#include "torvi/mainfrm.h"
#include "torvi/options/option_property_sheet.h"
#include "torvi/pane_table.h"
#include "torvi/ribbon_items.h"
#include "torvi/tick_chart_tools.h"
#include "win32/message_box.h"

namespace torvi {

namespace {

using cmd::kChangeLoginId;
using cmd::kExchangeClock;
using cmd::kFuturesView;
using cmd::kGlobalView;
using cmd::kLoadLayout;
using cmd::kMaxQty;
using cmd::kMinQty;
using cmd::kOptionsView;
using cmd::kQtySpread;
using cmd::kSaveLayout;
// The application menu's Preference and the Settings panel's Options open the same sheet.
constexpr UINT kOptions = cmd::kPreference;
constexpr UINT kOptionsButton = cmd::kOptions;
constexpr UINT kFuturesAndOptionsScope = cmd::kFirstProductScope;
constexpr UINT kAllProductsScope = cmd::kLastProductScope;
constexpr UINT kNotNumeric = 44201;
constexpr UINT kOutOfRange = 44202;
constexpr int kLowestQty = 1;
constexpr int kHighestQty = 300;

// A quantity edit's text as typed, without its thousands separators.
CString QuantityText(CMainFrame& frame, UINT id) {
  // A missing edit reads as empty text, which passes IsNumeric, counts as 0 and so fails InRange.
  CMFCRibbonEditEx* edit = frame.GetPreferenceEdit(id);
  CString text = edit != nullptr ? edit->GetEditText() : CString();
  text.Remove(u',');
  return text;
}

// Digits only; an empty text counts as numeric and reads as 0.
bool IsNumeric(const CString& text) {
  // A sign, a space or a decimal point fails here: "-5" and "1.5" are both refused.
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
  }
  return true;
}

// The decimal value of a numeric text, held above the quantity range rather than overflowing.
int QuantityValue(const CString& text) {
  int value = 0;
  // The loop stops at the first value above 300, so "99999" gives 9, 99, 999 and returns 999. That
  // is enough to fail InRange, and the result can never exceed 3009.
  for (int i = 0; i < text.GetLength() && value <= kHighestQty; ++i) value = value * 10 + (text[i] - u'0');
  return value;
}

void ShowQuantity(CMainFrame& frame, UINT id, const char16_t* text) {
  if (CMFCRibbonEditEx* edit = frame.GetPreferenceEdit(id)) edit->SetEditText(text);
}

// Writes `value` into the preference fields and saves the preferences.
template <std::size_t N>
void StoreQuantity(int value, std::initializer_list<WCHAR (*)[N]> fields) {
  CString text;
  text.Format(u"%d", value);
  for (WCHAR(*field)[N] : fields) {
    // The extra character copied is the terminating null; without it the end of a longer old value
    // would remain after a shorter new one.
    std::char_traits<WCHAR>::copy(*field, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
  }
  CConfigData* config = CConfigData::GetInstance();
  // The save has to come first, or the load would work from what was stored before this change.
  config->SavePreferenceInfo();
  config->LoadPreferenceInfo();
}

bool InRange(int value) { return value >= kLowestQty && value <= kHighestQty; }

// Each refusal returns before StoreQuantity, so the preference keeps its earlier value. Text with
// a leading zero, such as "0" or "05", goes back to 1 silently, while 301 or an empty text also
// brings up the range message.
void OnQtySpreadChanged(CMainFrame& frame) {
  const CString text = QuantityText(frame, kQtySpread);
  if (!IsNumeric(text)) {
    AfxMessageBox(LanguageText(kNotNumeric), MB_OK);
    ShowQuantity(frame, kQtySpread, u"1");
    return;
  }
  if (text.Left(1) == u"0") {
    ShowQuantity(frame, kQtySpread, u"1");
    return;
  }
  const int value = QuantityValue(text);
  if (!InRange(value)) {
    AfxMessageBox(LanguageText(kOutOfRange), MB_OK);
    ShowQuantity(frame, kQtySpread, u"1");
    return;
  }
  sDefauleValueInfo& values = CConfigData::GetInstance()->GetDefValInfo();
  StoreQuantity(value, {&values.SetQtySpreadValue});
}

void OnMinQtyChanged(CMainFrame& frame) {
  const CString text = QuantityText(frame, kMinQty);
  if (!IsNumeric(text)) {
    AfxMessageBox(LanguageText(kNotNumeric), MB_OK);
    ShowQuantity(frame, kMinQty, u"1");
    return;
  }
  const int value = QuantityValue(text);
  // Only non-digits bring up a message here; the other refusals are silent. With a maximum of 20,
  // a minimum of 50 goes back to 1.
  if (text.Left(1) == u"0" || !InRange(value) || value > QuantityValue(QuantityText(frame, kMaxQty))) {
    ShowQuantity(frame, kMinQty, u"1");
    return;
  }
  sDefauleValueInfo& values = CConfigData::GetInstance()->GetDefValInfo();
  StoreQuantity(value, {&values.SetMinimumValue});
}

void OnMaxQtyChanged(CMainFrame& frame) {
  const CString text = QuantityText(frame, kMaxQty);
  if (!IsNumeric(text)) {
    AfxMessageBox(LanguageText(kNotNumeric), MB_OK);
    ShowQuantity(frame, kMaxQty, u"300");
    return;
  }
  if (text.Left(1) == u"0") {
    ShowQuantity(frame, kMaxQty, u"300");
    return;
  }
  const int value = QuantityValue(text);
  const CString minimum = QuantityText(frame, kMinQty);
  // A minimum that is not all digits counts as 0, so it cannot hold back the maximum.
  if (value < (IsNumeric(minimum) ? QuantityValue(minimum) : 0)) {
    ShowQuantity(frame, kMinQty, u"1");
    return;
  }
  if (!InRange(value)) {
    ShowQuantity(frame, kMaxQty, u"300");
    return;
  }
  sDefauleValueInfo& values = CConfigData::GetInstance()->GetDefValInfo();
  // One edit feeds three maximum fields, which therefore always receive the same text from here.
  StoreQuantity(value, {&values.SetMaximumValue, &values.SetMaximumValueHKF, &values.SetMaximumValueNHK});
}

}  // namespace

// The range tests rely on the IDs between each pair of ends belonging together. A new ID placed
// inside a range is claimed without a change here, but still needs its own handling in
// RunShellCommand.
bool HasShellCommand(UINT command) {
  return command == kExchangeClock || command == kChangeLoginId || command == kOptions || command == kOptionsButton ||
         command == kSaveLayout || command == kLoadLayout || (command >= kFuturesView && command <= kGlobalView) ||
         (command >= kQtySpread && command <= kMaxQty) ||
         (command >= kFuturesAndOptionsScope && command <= kAllProductsScope) ||
         (command >= kFirstTickTool && command <= kLastTickTool);
}

void RunShellCommand(CMainFrame& frame, UINT command) {
  switch (command) {
    case kExchangeClock:
      CExtTimeDlg::Open(frame);
      break;
    case kOptions:
    case kOptionsButton:
      COptionPropertySheet::Open(&frame);
      break;
    case kSaveLayout:
      SaveLayout(frame);
      break;
    case kLoadLayout:
      LoadLayout(frame);
      break;
    case kFuturesView:
      ApplyLayoutPreset(frame, LayoutPreset::kFutures);
      break;
    case kOptionsView:
      ApplyLayoutPreset(frame, LayoutPreset::kOptions);
      break;
    case kGlobalView:
      ApplyLayoutPreset(frame, LayoutPreset::kGlobal);
      break;
    case kChangeLoginId:
      CChangeIDDlg::Open(frame);
      break;
    case kQtySpread:
      OnQtySpreadChanged(frame);
      break;
    case kMinQty:
      OnMinQtyChanged(frame);
      break;
    case kMaxQty:
      OnMaxQtyChanged(frame);
      break;
    default:
      // The scope passed on is the offset from the first ID: 30553 gives 0, 30554 gives 1 and
      // 30555 gives 2. The IDs must therefore stay in the order of the scopes.
      if (command >= kFuturesAndOptionsScope && command <= kAllProductsScope) {
        // 30553 futures and options, 30554 stock options, 30555 all products.
        CCommData::GetInstance()->SetProductScope(static_cast<int>(command - kFuturesAndOptionsScope));
      }
      // The tick tools share one handler that works out the tool from the ID. A command outside
      // both ranges does nothing.
      if (command >= kFirstTickTool && command <= kLastTickTool) OnTickChartTool(frame, command);
      break;
  }
}

}  // namespace torvi
