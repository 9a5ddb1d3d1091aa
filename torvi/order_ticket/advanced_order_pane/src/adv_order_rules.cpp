// The advanced order pane's input rules: the symbol and its details, the reference price,
// the price grid and quantity steps, AO, T+1 and the trigger rules, the validity lists, the
// enhanced-stop price, the options value and the preferences.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "adv_order_code_page.h"
#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_client_strategy.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/price_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"
#include "torviapi/error_rsp.h"
#include "ui/widgets/symbol_price_delta.h"
#include "win32/code_page.h"

using namespace adv_order_ids;

namespace {

using adv_order_code_page::Narrow;
using adv_order_code_page::Wide;

// Turns a symbol, typed or sent by a panel, into the state that governs the pane's other inputs.
// The symbol's detail record is looked up first, and its decimals, ticks, exchange and flags go
// into members that the later rules read, so they must be set before the validity list, the AO box
// and the options value are worked out. The reference price is asked for on the way and comes back
// through a callback, which checks that the pane still shows the symbol it was asked for. Price
// and quantity edits, steps and the wheel then work within those members, and each refreshes what
// depends on it.
template <std::size_t N>
void PutNarrow(char (&field)[N], const std::string& text) {
  // Clearing the whole field and copying at most N - 1 characters leaves a terminating zero even
  // when the text is too long, which is then cut.
  std::memset(field, 0, N);
  std::strncpy(field, text.c_str(), N - 1);
}

// The length test comes first, so a flag string shorter than 15 characters means no AO rather than
// a read past its end.
bool AllowsAO(const char* flags) { return std::strlen(flags) >= 15 && flags[14] == '0'; }

bool IsOptionFlags(const char* flags) { return flags[0] == '1' && flags[3] == '1'; }

// The option test plus position 2, so each symbol that passes here passes IsOptionFlags too.
bool IsCoverCallFlags(const char* flags) { return flags[0] == '1' && flags[2] == '1' && flags[3] == '1'; }

// The validity entry's text: text 2052-2056 without its '&'.
CString ValidityText(int validity) {
  // A validity is an offset from the first validity text, so 0 loads text 2052 and 4 loads 2056.
  CString text = order_ticket::LoadOrderTicketString(kFokRadio + validity);
  text.Remove(u'&');
  return text;
}

// `value` written with `decimals` + 1 digits and cut to `decimals`.
double CutToDecimals(double value, int decimals) {
  char text[64] = {};
  // One digit more than wanted is printed and then dropped. With 2 decimals 12.3456 prints as
  // "12.346" and is cut to 12.34. The print still rounds at the extra digit, so 7.96 with 0
  // decimals becomes "8.0" and then 8.
  std::snprintf(text, sizeof(text), "%.*f", decimals + 1, value);
  std::string digits(text);
  if (decimals <= 0) {
    digits = digits.substr(0, digits.find('.'));
  } else {
    digits.pop_back();
  }
  return std::strtod(digits.c_str(), nullptr);
}

}  // namespace

// The symbol -----------------------------------------------------------------------------------

void CADVOrderDlg::OnSymbolChanged() {
  // The refusal's box takes the focus from the symbol edit, which tells of leaving once more
  // while the box is up: that second telling is the same change.
  if (m_bClosing || m_bApplyingSymbol || GetSafeHwnd() == nullptr) return;
  // The flag is set and cleared here and not in ApplySymbolText, which has several early returns
  // that would each have to clear it.
  m_bApplyingSymbol = true;
  ApplySymbolText();
  m_bApplyingSymbol = false;
}

// Checks the symbol, loads its detail, and then either keeps the kind and validity or starts them
// afresh. An unknown symbol, or one without the cover-call flags in cover-call mode, is emptied
// from the edit and leaves the decimals, ticks and exchange of the previous symbol untouched.
void CADVOrderDlg::ApplySymbolText() {
  UpdateData(TRUE);
  m_strSymbol.Trim();
  if (m_strSymbol.IsEmpty()) {
    // With the last symbol forgotten, typing the same symbol again counts as a change and goes
    // through the full path below.
    m_strLastSymbol.Empty();
    SetPaneTitle(nullptr);
    return;
  }
  const DetailPtr record = FindDetail(m_strSymbol);
  if (!record) {
    ShowMessage(kInvalidSymbolText);
    m_strSymbol.Empty();
    m_SymbolEdit.SetWindowText(u"");
    m_SymbolEdit.SetFocus();
    return;
  }
  if (m_nCoverCallMode != 0 && !IsCoverCallFlags(record->StatusFlag)) {
    ShowMessage(kNotCoverCallText);
    m_strSymbol.Empty();
    m_SymbolEdit.SetWindowText(u"");
    m_SymbolEdit.SetFocus();
    return;
  }
  // Takes the record's own spelling, since replies and later comparisons are matched against
  // m_strSymbol.
  m_strSymbol = Wide(record->Symbol);
  m_SymbolEdit.SetWindowText(m_strSymbol);
  // Set ahead of OnSymbolDetail, which sets them again, because the options value row is refreshed
  // before that call and rounds to m_nDecimals.
  m_nDecimals = record->DecInPremium;
  m_nTicksPerPoint = record->TicksPerPoint;
  m_dTickPrice = record->TickSize;
  m_bAOAllowed = AllowsAO(record->StatusFlag) ? 1 : 0;
  // The options value row is the new symbol's, not the last one's.
  if (m_nCoverCallMode == 0) m_nFuturesOptionsType = SymbolCache::judgeFutureOrOption(record->StatusFlag);
  UpdateOptionsValueVisibility();
  if (m_pCoverCallPanel) m_pCoverCallPanel->SetSymbol(m_strSymbol);
  OnSymbolDetail(record.get());
  // The same symbol entered again has had its detail and reference price refreshed by now, but its
  // kind and validity stay as the user left them.
  if (m_strSymbol == m_strLastSymbol) return;
  m_strLastSymbol = m_strSymbol;
  // The kind can be kept only if the list it was picked from still fits: the new symbol must agree
  // with the list's symbol on being a stock option and on the exchange. Then the kind, its panel
  // and the validity stay and only a repaint is needed.
  if (m_bKeepKind && m_pKindListDetail &&
      SymbolCache::IsStockOption(record->StatusFlag) == SymbolCache::IsStockOption(m_pKindListDetail->StatusFlag) &&
      std::string(record->Exchange) == std::string(m_pKindListDetail->Exchange)) {
    for (auto& panel : m_Panels) {
      if (panel && panel->GetPanelWindow()) panel->GetPanelWindow()->Invalidate();
    }
    if (CWnd* group = GetDlgItem(kOptionGroup)) group->Invalidate();
    Invalidate();
    return;
  }
  m_bKeepKind = 0;
  CheckDlgButton(kKeepKind, BST_UNCHECKED);
  m_KindCombo.EnableWindow(TRUE);
  // The old kind's panel has to be hidden before m_nCurrentKind is zeroed, as that number says
  // which panel it is.
  if (m_nCurrentKind >= 1 && m_nCurrentKind <= kLastKind) ShowKindPanel(m_nCurrentKind, false);
  m_nCurrentKind = 0;
  if (m_nCoverCallMode == 0) RebuildKindList(m_strSymbol);
  m_KindCombo.SetCurSel(0);
  m_nKindIndex = 0;
  m_ValidityCombo.EnableWindow(TRUE);
  if (m_nCoverCallMode != 0) {
    FillValidityList(-1);
  } else {
    RefreshValidityForSymbol(2);
  }
  // OnSymbolDetail has already run this rule, but with the old kind and validity; both may have
  // been reset since, and AO depends on them.
  UpdateAOState();
}

// Takes a detail record into the pane and returns false, changing nothing, when there is no
// record, no window, or the record is for another symbol than the one shown. Case is ignored in
// that comparison.
bool CADVOrderDlg::OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  if (record == nullptr || GetSafeHwnd() == nullptr) return false;
  if (Wide(record->Symbol).CompareNoCase(m_strSymbol) != 0) return false;
  m_bOption = IsOptionFlags(record->StatusFlag) ? 1 : 0;
  m_bSpread = record->StatusFlag[1] == '1' ? 1 : 0;
  m_nDecimals = record->DecInPremium;
  m_nTicksPerPoint = record->TicksPerPoint;
  m_dTickPrice = record->TickSize;
  // Must precede RequestReferencePrice, which sends the exchange with the symbol, and the AO rule,
  // which tests it.
  m_strExchange = Wide(record->Exchange);
  m_bAOAllowed = AllowsAO(record->StatusFlag) ? 1 : 0;
  UpdateAOState();
  if (m_nCoverCallMode == 0) m_nFuturesOptionsType = SymbolCache::judgeFutureOrOption(record->StatusFlag);
  m_PriceEdit.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickPrice);
  SetPaneTitle(record);
  RequestReferencePrice();
  // Also runs the AO rule once more, this time with the options type set just above.
  ApplyPriceProperty(m_bOption);
  m_bTPlusOneAllowed = SymbolCache::IsTPlus1Allowed(record->StatusFlag);
  ApplyTPlusOneRule(*record);
  return true;
}

// T+1 can be ticked only for an "HKF" symbol whose flags allow it. Otherwise the box is cleared
// and disabled. When allowed, the box goes back to the preference's default with each detail
// taken, so a tick made by hand doesn't outlast the next one.
void CADVOrderDlg::ApplyTPlusOneRule(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  CWnd* box = GetDlgItem(kTPlusOneCheck);
  if (std::string(record.Exchange) != "HKF" || !m_bTPlusOneAllowed) {
    m_bTPlusOne = 0;
    CheckDlgButton(kTPlusOneCheck, BST_UNCHECKED);
    if (box != nullptr) box->EnableWindow(FALSE);
    return;
  }
  m_bTPlusOne = CConfigData::GetInstance()->EnableTPlusByDefault() ? 1 : 0;
  CheckDlgButton(kTPlusOneCheck, m_bTPlusOne ? BST_CHECKED : BST_UNCHECKED);
  if (box != nullptr) box->EnableWindow(TRUE);
}

// wParam and lParam carry pointers to the symbol and exchange texts, which must stay valid until
// this handler has copied them. A null exchange counts as empty; a null symbol ends the call.
LRESULT CADVOrderDlg::OnPanelSymbol(WPARAM wParam, LPARAM lParam) {
  const auto* symbol = reinterpret_cast<const WCHAR*>(wParam);
  const auto* exchange = reinterpret_cast<const WCHAR*>(lParam);
  if (symbol == nullptr) return 0;
  m_strSymbol = symbol;
  m_strExchange = exchange != nullptr ? CString(exchange) : CString();
  const DetailPtr record = FindDetail(m_strSymbol);
  if (!record) return 0;
  m_strSymbol = Wide(record->Symbol);
  m_nDecimals = record->DecInPremium;
  m_nTicksPerPoint = record->TicksPerPoint;
  m_dTickPrice = record->TickSize;
  m_bAOAllowed = AllowsAO(record->StatusFlag) ? 1 : 0;
  UpdateData(FALSE);
  UpdateOptionsValueVisibility();
  OnSymbolDetail(record.get());
  // Marks the symbol as already applied, so leaving the symbol edit later takes the short path in
  // ApplySymbolText and doesn't reset the kind.
  m_strLastSymbol = m_strSymbol;
  return 0;
}

void CADVOrderDlg::UpdateExchangeName() {
  CString text;
  if (m_SymbolEdit.GetSafeHwnd() != nullptr) m_SymbolEdit.GetWindowText(text);
  // Text still in the edit wins over the member, which may lag behind typing. With neither, the
  // exchange name keeps its value.
  if (text.IsEmpty()) text = m_strSymbol;
  if (text.IsEmpty()) return;
  CCommData::GetInstance()->SearchSymbolExchangeName(text, m_strExchangeName);
}

// The reference price -------------------------------------------------------------------------

void CADVOrderDlg::RequestReferencePrice() {
  tagCLIENT_SYMBOL_QUERYPRICE query;
  PutNarrow(query.Symbol, Narrow(m_strSymbol));
  query.QueryType = 0;
  PutNarrow(query.Exchange, Narrow(m_strExchange));
  SendPriceQuery(query, m_strSymbol);
  // The price of the previous symbol must not linger while the query is under way, so the pane and
  // panels 4 and 8 show 0 until OnReferencePrice fills it in.
  m_dReferencePrice = 0;
  if (m_Panels[4]) m_Panels[4]->SetReferencePrice(0);
  if (m_Panels[8]) m_Panels[8]->SetReferencePrice(0, m_nDirection);
}

void CADVOrderDlg::SendPriceQuery(const tagCLIENT_SYMBOL_QUERYPRICE& query, const CString& symbol) {
  auto handle = CAPI_client_symbol_queryprice_field::CreateInstance();
  handle->SetData(query);
  handle->m_pVistor = this;
  // The symbol is captured by value, so the reply can still be matched with what was asked after
  // the pane has moved on.
  handle->m_fnCallback = [this, symbol](const boost::shared_ptr<CAPITrait>& reply, boost::function<void()>* closure) {
    OnQueryPriceReply(reply, symbol, closure);
  };
  handle->Request();
}

// Doesn't touch the pane itself: it works out the result and leaves the work on the controls in
// *closure for the caller to run. Without a closure the result is dropped.
void CADVOrderDlg::OnQueryPriceReply(const boost::shared_ptr<CAPITrait>& handle, const CString& symbol,
                                     boost::function<void()>* closure) {
  if (const error_rsp* error = handle->m_pRspError) {
    const int number = error->ErrNo;
    // A query the data feed could not carry says nothing of the symbol: it stays, without a
    // reference price. The server's refusal empties it.
    const bool symbol_refused = !CMsgBok::IsConnectionError(number);
    if (closure != nullptr) {
      *closure = [this, symbol, symbol_refused] {
        if (symbol_refused) {
          // Once the symbol is emptied, the OnReferencePrice call below no longer matches and does
          // nothing, so the price stays at the 0 set with the request. After a connection error
          // the symbol still matches and DBL_MAX becomes 0 there.
          m_strSymbol.Empty();
          m_SymbolEdit.SetWindowText(u"");
          m_SymbolEdit.SetFocus();
        }
        OnReferencePrice(DBL_MAX, symbol);
      };
    }
    // The closure has to be filled before this, since the throw ends the function. The exception
    // is thrown by pointer, so a handler must catch CAPIException*.
    throw new CAPIException(number);
  }
  const auto* record = dynamic_cast<const tagCLIENT_SYMBOL_QUERYPRICE_RSP*>(handle->m_pAPIStruct);
  // DBL_MAX stands for "no price", used here when the reply holds no record of the expected type.
  const double price = record != nullptr ? record->LastPrice : DBL_MAX;
  if (closure != nullptr) *closure = [this, price, symbol] { OnReferencePrice(price, symbol); };
}

void CADVOrderDlg::OnReferencePrice(double price, const CString& symbol) {
  // Drops a late reply for a symbol the pane no longer shows.
  if (symbol != m_strSymbol) return;
  if (price == DBL_MAX) price = 0;
  m_dReferencePrice = price;
  if (m_Panels[4]) m_Panels[4]->SetReferencePrice(price);
  if (m_Panels[8]) m_Panels[8]->SetReferencePrice(price, m_nDirection);
}

// Price properties and the client type ---------------------------------------------------------

void CADVOrderDlg::ApplyPriceProperty(int option_flag) {
  FillClientTypeList(option_flag, false);
  UpdateAOState();
  for (int slot = 1; slot <= kLastKind; ++slot) {
    // A slot may be empty, and slot 6 is left out of the price settings.
    if (m_Panels[slot] && slot != 6) m_Panels[slot]->SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickPrice);
  }
}

void CADVOrderDlg::FillClientTypeList(int option_flag, bool keep_selection) {
  if (m_ClientTypeCombo.GetSafeHwnd() == nullptr) return;
  // Read before ResetContent, which loses the selection.
  const int kept = m_ClientTypeCombo.GetCurSel();
  m_ClientTypeCombo.ResetContent();
  CStringArray types;
  CCommData::Split(order_ticket::LoadOrderTicketString(kClientTypesText), u"|", types);
  // The first three types are for other symbols, the ones from index 3 on for options. With eight
  // types in the text an option gets indexes 3 to 7, shown at positions 0 to 4.
  const int first = option_flag ? 3 : 0;
  const int end = option_flag ? static_cast<int>(types.GetSize()) : std::min<int>(3, static_cast<int>(types.GetSize()));
  for (int i = first; i < end; ++i) m_ClientTypeCombo.AddString(types[i]);
  int selection = 0;
  if (keep_selection && kept >= 0) {
    selection = kept;
  } else if (option_flag) {
    // Positions count within the filled part of the list: client type 5 is position 0 for an
    // option but position 1 otherwise.
    selection = m_nClientType == 5 ? 0 : 4;
  } else {
    selection = m_nClientType == 2 ? 2 : (m_nClientType == 5 ? 1 : 0);
  }
  // A shorter list falls back to its first entry: seven types give an option four entries, so
  // position 4 becomes 0.
  if (selection >= m_ClientTypeCombo.GetCount()) selection = 0;
  m_ClientTypeCombo.SetCurSel(selection);
}

// AO, the trigger rules ------------------------------------------------------------------------

void CADVOrderDlg::UpdateAOState() {
  if (GetSafeHwnd() == nullptr) return;
  // AO is offered only when all of these hold, so this has to run again whenever the exchange,
  // options type, validity, kind or flags change.
  const bool shown = m_strExchange == u"HKF" && m_nFuturesOptionsType != IAdvOrderPane::kOptionsType &&
                     m_nValidity == kToday && m_nCurrentKind == 0 && m_bAOAllowed;
  ShowItem(kAOCheck, shown);
  if (shown) return;
  m_bAO = 0;
  CheckDlgButton(kAOCheck, BST_UNCHECKED);
  // Kinds 5 and 9 don't take their price from the edit, so dropping AO must not open it for them.
  if (m_nCurrentKind != 5 && m_nCurrentKind != 9) {
    m_PriceEdit.EnableWindow(!m_bKeepPrice);
    m_bPriceEditable = true;
  }
  EnablePriceSteps();
}

void CADVOrderDlg::ApplyAOState() {
  if (m_bAO) {
    if (m_nValidity == kDate) ShowDateRow(false);
    // Setting a combo's selection from code sends no change notice, so the member and the entry
    // are each set here.
    m_nValidity = kToday;
    SelectValidityEntry(kToday);
    if (m_dPrice == 0) m_PriceEdit.SetWindowText(u"0");
  }
  m_PriceEdit.EnableWindow(!m_bAO && !m_bKeepPrice && m_bPriceEditable);
  EnablePriceSteps();
}

void CADVOrderDlg::EnablePriceSteps() {
  if (m_pStrategy == nullptr) return;
  // The same three conditions that open the price edit in ApplyAOState, so the arrows and the edit
  // agree.
  const BOOL enable = !m_bAO && m_bPriceEditable && !m_bKeepPrice;
  m_pStrategy->EnableArrowButtons(TRUE, enable);
}

// While a trigger rule is shown, AO and inactive are cleared, the AO box is disabled, and the
// validity is fixed at kToday with its list disabled. Hiding it gives the box and list back, but
// the validity still returns to kToday and the inactive tick isn't restored.
void CADVOrderDlg::SetTriggerRules(bool show) {
  CWnd* ao = GetDlgItem(kAOCheck);
  if (show) {
    m_bAO = 0;
    CheckDlgButton(kAOCheck, BST_UNCHECKED);
    if (ao != nullptr) ao->EnableWindow(FALSE);
    m_bInactive = 0;
    CheckDlgButton(kInactiveCheck, BST_UNCHECKED);
  } else if (ao != nullptr) {
    ao->EnableWindow(TRUE);
  }
  m_nValidity = kToday;
  SelectValidityEntry(kToday);
  m_ValidityCombo.EnableWindow(show ? FALSE : TRUE);
}

// The validity lists ---------------------------------------------------------------------------

void CADVOrderDlg::FillValidityEntries(const std::vector<int>& validities, int select) {
  m_ValidityCombo.ResetContent();
  for (int validity : validities) {
    const int at = m_ValidityCombo.AddString(ValidityText(validity));
    // The lists differ in order and length, so each entry carries its validity as item data and
    // OnValidityChange needn't derive it from the position.
    m_ValidityCombo.SetItemData(at, static_cast<DWORD_PTR>(validity));
  }
  m_ValidityCombo.SetCurSel(select);
}

void CADVOrderDlg::SelectValidityEntry(int validity) {
  const int found = m_ValidityCombo.FindStringExact(-1, ValidityText(validity));
  // A validity the current list doesn't offer leaves the selection as it is.
  if (found >= 0) m_ValidityCombo.SetCurSel(found);
}

void CADVOrderDlg::FillDefaultValidityList() {
  if (m_nCoverCallMode != 0) {
    FillValidityEntries({kToday, kFok, kFak}, 0);
  } else {
    FillValidityEntries({kToday, kGtc, kDate}, 0);
  }
}

void CADVOrderDlg::FillPlainValidityList() { FillValidityEntries({kToday, kGtc, kDate}, 0); }

// Cover-call mode and "NHK" symbols get three entries with kToday first; other symbols get five
// with kToday at position 2. `mode` counts only for the five: a value other than -1 also sets
// m_nValidity to kToday, to match the selected entry. An unknown symbol leaves the list alone.
void CADVOrderDlg::FillValidityList(int mode) {
  CString text;
  if (m_SymbolEdit.GetSafeHwnd() != nullptr) m_SymbolEdit.GetWindowText(text);
  if (text.IsEmpty()) text = m_strSymbol;
  const DetailPtr record = FindDetail(text);
  if (!record) return;
  if (m_nCoverCallMode != 0) {
    FillValidityEntries({kToday, kFok, kFak}, 0);
    return;
  }
  if (std::string(record->Exchange) == "NHK") {
    FillValidityEntries({kToday, kGtc, kDate}, 0);
    return;
  }
  FillValidityEntries({kFok, kFak, kToday, kGtc, kDate}, 2);
  if (mode != -1) m_nValidity = kToday;
}

void CADVOrderDlg::RefreshValidityForSymbol(int mode) {
  UpdateExchangeName();
  CString text;
  if (m_SymbolEdit.GetSafeHwnd() != nullptr) m_SymbolEdit.GetWindowText(text);
  if (text.IsEmpty()) text = m_strSymbol;
  const DetailPtr record = FindDetail(text);
  if (!record) return;
  FillValidityList(mode);
  if (!SymbolCache::IsStockOption(record->StatusFlag) && std::string(record->Exchange) != "NHK" &&
      m_nCoverCallMode == 0 && mode == 2) {
    if (m_nValidity == kDate) ShowDateRow(false);
    m_nValidity = kToday;
  }
}

void CADVOrderDlg::OnValidityChange() {
  const int selected = m_ValidityCombo.GetCurSel();
  if (selected < 0) return;
  const int chosen = static_cast<int>(m_ValidityCombo.GetItemData(selected));
  if (chosen == m_nValidity) return;
  CString price;
  // The price text is held and put back at the end, so what the user typed survives the steps
  // between.
  m_PriceEdit.GetWindowText(price);
  UpdateExchangeName();
  if (m_nCoverCallMode != 0) {
    // Must keep the order of the cover-call lists in FillDefaultValidityList and FillValidityList.
    const int by_position[] = {kToday, kFok, kFak};
    m_nValidity = selected < 3 ? by_position[selected] : kToday;
  } else {
    // Tests the old validity, so it has to come before the assignment; the AO rule reads the new
    // one and comes after.
    if (m_nValidity == kDate) ShowDateRow(false);
    m_nValidity = chosen;
    if (chosen == kDate) ShowDateRow(true);
    UpdateAOState();
  }
  m_PriceEdit.SetWindowText(price);
}

bool CADVOrderDlg::CheckCoverCallQty(int first, int second) {
  // Reaching either number is enough: with 5 and 10, a quantity of 7 passes and 4 gets the
  // message.
  if (m_nQty >= first || m_nQty >= second) return true;
  ShowMessage(kCoverQtyText);
  return false;
}

// Price and quantity -------------------------------------------------------------------------

void CADVOrderDlg::OnPriceKillFocus() {
  if (!m_bReady) return;
  m_dPrice = m_PriceEdit.GetValue();
  // Without tick data there is no price grid to fit to, and the price stays as typed.
  if (m_nTicksPerPoint != 0 || m_dTickPrice != 0) {
    SymbolPriceDelta delta(m_dPrice, m_nTicksPerPoint, m_dTickPrice, m_nDecimals);
    m_dPrice = delta.GetValidPrice();
  }
  m_PriceEdit.SetWindowText(
      CString(CConfigData::GetInstance()->DoubleToFraction(m_dPrice, m_nTicksPerPoint, m_nDecimals, 1).c_str()));
}

void CADVOrderDlg::OnPriceChange() {
  if (!m_bReady) return;
  m_dPrice = m_PriceEdit.GetValue();
  UpdateOptionsValue();
}

void CADVOrderDlg::OnQtyChange() {
  if (!m_bReady) return;
  const int quantity = static_cast<int>(m_QtyEdit.GetValue());
  // A quantity of 0 isn't taken, so m_nQty holds the last usable one: after 5, an edit that reads
  // 0 leaves 5 and the options value is worked out with it.
  if (quantity != 0 && quantity != m_nQty) m_nQty = quantity;
  UpdateOptionsValue();
}

void CADVOrderDlg::StepPrice(int direction) {
  if (m_pStrategy != nullptr) m_pStrategy->StepPrice(direction);
}

// The text is compared only after the floor has been applied, so a downward step that the floor
// takes back doesn't count as entering a price.
void CADVOrderDlg::StepPriceBy(int direction) {
  const CString before = PriceText();
  StepPrice(direction);
  if (direction < 0) KeepPriceNonNegative();
  NotePriceStep(before);
}

// A step that moved the price gives it; one that left it where it was (keep-price, the floor
// of an "HKF" price) gives nothing.
void CADVOrderDlg::NotePriceStep(const CString& before) {
  if (PriceText() != before) m_bPriceEntered = true;
}

CString CADVOrderDlg::PriceText() const {
  CString text;
  m_PriceEdit.GetWindowText(text);
  return text;
}

bool CADVOrderDlg::LeavesPriceUnsaid(int kind) const {
  // The enhanced stop derives its price from its panel, market making sends the panel's bid
  // and ask, and an auction order goes at 0.
  constexpr int kEnhancedStopKind = 5;
  constexpr int kMarketMakingKind = 9;
  if (kind == kEnhancedStopKind || kind == kMarketMakingKind || m_bAO) return false;
  // Tells a price of 0 reached by stepping, which is a real price, from one nobody gave.
  return m_dPrice == 0 && !m_bPriceEntered;
}

void CADVOrderDlg::StepQty(int direction) {
  if (m_pStrategy != nullptr) m_pStrategy->StepQty(direction);
}

void CADVOrderDlg::KeepPriceNonNegative() {
  // Spreads may have a negative price, so the floor leaves them alone.
  if (m_strExchange != u"HKF" || m_bSpread) return;
  // Brings the stepped text into m_dPrice before the test.
  UpdateData(TRUE);
  // Minus zero compares equal to 0, so "<=" catches it where "<" would let it through.
  if (m_dPrice <= 0) {
    // A step below zero can leave minus zero, whose sign the edit would keep for a text.
    m_dPrice = 0;
    m_PriceEdit.SetValue(0.0);
  }
}

BOOL CADVOrderDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  const CString before = PriceText();
  if (m_pStrategy != nullptr) m_pStrategy->OnMouseWheel(nFlags, zDelta, pt.x, pt.y);
  // A negative delta is a turn towards the user, the only direction that can take the price below
  // zero.
  if (zDelta < 0) KeepPriceNonNegative();
  NotePriceStep(before);
  UpdateOptionsValue();
  return TRUE;
}

LRESULT CADVOrderDlg::OnPriceSelectAll(WPARAM, LPARAM) {
  // 0 and -1 select the whole text.
  m_PriceEdit.SetSel(0, -1);
  m_bPriceFreshlySelected = true;
  return 0;
}

// The enhanced-stop price and the options value --------------------------------------------------

void CADVOrderDlg::UpdateEnhancedStopPrice(int mode) {
  IConditionPanel* panel = m_Panels[5].get();
  if (panel == nullptr) return;
  const double toler = panel->GetTriggerToler();
  const double toler_price = panel->GetTriggerTolerPrice();
  int direction = m_nDirection;
  if (mode == 1) direction = kBuy;
  if (mode == 2) direction = kSell;
  if (direction == kNoDirection) return;
  // The tolerance is added for a buy and taken off for a sell: a trigger price of 100 and a
  // tolerance of 2 give 102 to buy and 98 to sell.
  m_dPrice = direction == kBuy ? toler_price + toler : toler_price - toler;
  m_PriceEdit.SetValue(m_dPrice);
}

LRESULT CADVOrderDlg::OnEnhancedStopPrice(WPARAM, LPARAM) {
  UpdateEnhancedStopPrice(0);
  return 0;
}

double CADVOrderDlg::OptionValueOf(double price, int quantity) { return m_pOrderMode->GetOptionValue(price, quantity); }

void CADVOrderDlg::AskContractSize() { m_pOrderMode->RequestContractSize(m_strSymbol); }

void CADVOrderDlg::UpdateOptionsValue() {
  if (m_nFuturesOptionsType != IAdvOrderPane::kOptionsType) return;
  const double step = std::pow(0.1, m_nDecimals + 1);
  // Adding half of the last decimal before the cut rounds the price: with 2 decimals 1.236 becomes
  // 1.241 and then 1.24, while 1.234 becomes 1.239 and then 1.23. The value below is cut without
  // that half.
  const double price = CutToDecimals(m_dPrice + 5 * step, m_nDecimals);
  const double value = CutToDecimals(OptionValueOf(price, m_nQty), m_nDecimals);
  std::u16string text = FormatPriceText(value, m_nDecimals, true, true);
  const std::size_t point = text.find(u'.');
  // Drops a fraction of nothing but zeros, so "1200.00" shows as "1200" while "1200.50" stays
  // whole.
  if (point != std::u16string::npos && text.find_first_not_of(u'0', point + 1) == std::u16string::npos) {
    text.erase(point);
  }
  m_strOptionsValue = text.empty() ? CString(u"0") : CString(text.c_str());
  SetDlgItemText(kOptionsValue, m_strOptionsValue);
}

// Needs the type, symbol and decimals set beforehand, as it may ask for the contract size and work
// out the value at once. For other types the member and the control are both emptied, so no old
// value is left behind.
void CADVOrderDlg::UpdateOptionsValueVisibility() {
  const bool options = m_nFuturesOptionsType == IAdvOrderPane::kOptionsType;
  ShowItem(kOptionsValueLabel, options);
  ShowItem(kOptionsValue, options);
  if (options) {
    AskContractSize();
    UpdateOptionsValue();
  } else {
    m_strOptionsValue.Empty();
    SetDlgItemText(kOptionsValue, u"");
  }
}

// Preferences --------------------------------------------------------------------------------

void CADVOrderDlg::OnCustomerSettingChange() {
  if (GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  // While locked, the confirm controls are disabled and both confirm members keep their values.
  const bool locked = config->GetOrderCom() != 0;
  for (UINT id : {kConfirmLabel, kConfirmYes, kConfirmNo, kConfirmCheck}) {
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!locked);
  }
  // The sense is turned round: a checked preference is stored as 0, here and in m_bConfirm.
  if (!locked) m_nConfirmChoice = config->IsCheckConfirm() ? 0 : 1;
  m_bTPlusOne = config->EnableTPlusByDefault() ? 1 : 0;
  if (!locked) m_bConfirm = config->IsCheckConfirm() ? 0 : 1;
  m_PriceEdit.OnCustomSettingChange();
  // Writes the members to their controls, so it has to follow the assignments above.
  UpdateData(FALSE);
}
