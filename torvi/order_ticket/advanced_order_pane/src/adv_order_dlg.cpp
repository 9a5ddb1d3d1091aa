// The advanced order pane's life, its kind list and panel swap, the host's calls, clearing,
// cover-call mode, saved state and language.
#include "advanced_order_pane/adv_order_dlg.h"

#include <cfloat>
#include <cstring>

#include "adv_order_code_page.h"
#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "config_store/res_mgr.h"
#include "config_store/support_feature_base.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/data_exchange.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_client_strategy.h"
#include "order_ticket/adv_order_obj.h"
#include "shared_controls/sel_symbol.h"
#include "texts/text_fields.h"
#include "torviapi/api_trait_manage.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

using namespace adv_order_ids;

namespace {

using adv_order_code_page::Narrow;
using adv_order_code_page::Wide;

// The pane's class is the one the host makes advanced panes of.
const bool g_registered = [] {
  // The initialiser runs when this module's static objects are built, so the class is registered
  // without anyone calling into the pane. The returned true only gives the constant a value to
  // hold.
  order_ticket::SetAdvOrderPaneClass(RUNTIME_CLASS(CADVOrderDlg));
  return true;
}();

// Indexed by kind, not by position in the combo. FillKindCombo reads it without a range check, so
// a new kind needs its text here at its own number as well as a higher kLastKind.
constexpr UINT kKindTexts[] = {kNormalOrderText, kUpTriggerText,    kDownTriggerText, kOcoText,
                               kStopLimitText,   kEnhancedStopText, kTimeToSendText,  kBullBearText,
                               kPingPongText,    kMarketMakingText, kPingPong2Text};

constexpr LPCWSTR kZoomProfilePath = u"Workspace\\AdvOrderDlg\\";
// FillFromHost takes a host account equal to this text as no account at all and leaves the account
// row as ClearData left it.
constexpr LPCWSTR kAccountPlaceholder = u"ACCOUNNT ID";
// Above this control id a restored pane is a cover-call pane.
constexpr UINT kLastPlainPaneId = 41549;

// Two symbols are of one class when both or neither are stock options and their exchanges match.
// The std::string wrappers make == compare the characters; on the bare arrays it would compare
// addresses.
bool SameKindClass(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& left, const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& right) {
  return SymbolCache::IsStockOption(left.StatusFlag) == SymbolCache::IsStockOption(right.StatusFlag) &&
         std::string(left.Exchange) == std::string(right.Exchange);
}

}  // namespace

// With VERSIONABLE_SCHEMA, an archive that carries another schema number is still read instead of
// ending in MFC's bad-schema exception.
IMPLEMENT_SERIAL(CADVOrderDlg, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CADVOrderDlg, CRCPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CADVOrderDlg::OnInitDialogMessage)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_MOUSEWHEEL()
  ON_MESSAGE(WM_ORDER_ACCEPTED, &CADVOrderDlg::OnOrderAccepted)
  ON_MESSAGE(WM_PANE_SETLANG, &CADVOrderDlg::OnLanguageMessage)
  ON_MESSAGE(WM_PANE_SETFONT, &CADVOrderDlg::OnFontMessage)
  ON_MESSAGE(kWmAccountChanged, &CADVOrderDlg::OnIgnored)
  ON_MESSAGE(kWmIgnored10025, &CADVOrderDlg::OnIgnored)
  ON_MESSAGE(kWmIgnored10027, &CADVOrderDlg::OnIgnored)
  ON_MESSAGE(kWmMdiSize, &CADVOrderDlg::OnMdiSize)
  ON_MESSAGE(kWmPriceSelectAll, &CADVOrderDlg::OnPriceSelectAll)
  ON_MESSAGE(kWmEnhancedStopCancel, &CADVOrderDlg::OnPanelCancelArming)
  ON_MESSAGE(kWmOcoCancel, &CADVOrderDlg::OnPanelCancelArming)
  ON_MESSAGE(kWmPingPongCancel, &CADVOrderDlg::OnPanelCancelArming)
  ON_MESSAGE(kWmPingPong2Cancel, &CADVOrderDlg::OnPanelCancelArming)
  ON_MESSAGE(kWmEnhancedStopPrice, &CADVOrderDlg::OnEnhancedStopPrice)
  ON_MESSAGE(kWmPanelSymbol, &CADVOrderDlg::OnPanelSymbol)
END_MESSAGE_MAP()

int CADVOrderDlg::ValidityCode(int validity) {
  // The codes do not follow the order of the indices: 0 goes as 2, 1 as 1, 2 as 5 and 4 as 4.
  // Index 3 and any value outside the enum go as 3, the code for today.
  switch (validity) {
    case kFok:
      return 2;
    case kFak:
      return 1;
    case kGtc:
      return 5;
    case kDate:
      return 4;
    default:
      return 3;
  }
}

CADVOrderDlg::CADVOrderDlg()
    : m_pOrderMode(new CAdvanceOrderMode),
      m_pStrategy(std::make_unique<CAdvOrderClientStrategy>()),
      m_AccountEdit(CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0) {
  // The strategy gets its owner before any window exists, because GetDlgTemplateID asks it for the
  // template the window is to be created from.
  m_pStrategy->SetOwnerPane(this);
  m_BackgroundBrush.CreateSolidBrush(RGB(195, 193, 193));
}

// A pane that goes outside the safe close (a test frame, the program's end) hears nothing
// more: its pending answers are dropped, and an answer already on its way to the UI thread
// is not run.
CADVOrderDlg::~CADVOrderDlg() {
  CAPITraitManage::GetInstance()->RemoveAPIReq(this);
  // The panels go while the rest of the pane still stands. The cover-call panel holds a closure
  // bound to this pane, so it must not outlive it.
  for (auto& panel : m_Panels) panel.reset();
  m_pCoverCallPanel.reset();
  m_pStrategy.reset();
  // The second FALSE opens the store for writing. This key is shared by all panes of the class, so
  // the pane destroyed last decides its value; SaveState writes the same value name under the
  // pane's own key.
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(AFXGetRegPath(kZoomProfilePath))) registry.Write(u"IsDlgZoomOut", m_bZoomedOut ? 1 : 0);
}

UINT CADVOrderDlg::GetDlgTemplateID() const {
  // An answer of 0 means that the strategy has no template of its own, and the pane's usual one is
  // used.
  const UINT id = m_pStrategy != nullptr ? m_pStrategy->GetDlgTemplateID() : 0;
  return id != 0 ? id : kPaneTemplate;
}

// UpdateData(TRUE) overwrites all members listed here from the controls, and UpdateData(FALSE)
// overwrites the controls. Code that changes a member must write it out before the next read, or
// the change is lost. The current kind, the direction and the validity are not exchanged here and
// are set by hand wherever they change.
void CADVOrderDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Control(pDX, kSymbolEdit, m_SymbolEdit);
  DDX_Control(pDX, kPriceEdit, m_PriceEdit);
  DDX_Control(pDX, kQtyEdit, m_QtyEdit);
  DDX_Control(pDX, kKindCombo, m_KindCombo);
  DDX_Control(pDX, kValidityCombo, m_ValidityCombo);
  DDX_Control(pDX, kClientTypeCombo, m_ClientTypeCombo);
  DDX_Control(pDX, kDatePicker, m_DatePicker);
  DDX_Control(pDX, kBuyButton, m_BuyButton);
  DDX_Control(pDX, kSellButton, m_SellButton);
  DDX_Text(pDX, kSymbolEdit, m_strSymbol);
  order_ticket::ExchangeValue(pDX, m_PriceEdit, m_dPrice);
  order_ticket::ExchangeValue(pDX, m_QtyEdit, m_nQty);
  DDX_Check(pDX, kKeepAccount, m_bKeepAccount);
  DDX_Check(pDX, kKeepSymbol, m_bKeepSymbol);
  DDX_Check(pDX, kKeepPrice, m_bKeepPrice);
  DDX_Check(pDX, kKeepQty, m_bKeepQty);
  DDX_Check(pDX, kAOCheck, m_bAO);
  DDX_Check(pDX, kInactiveCheck, m_bInactive);
  DDX_Check(pDX, kTPlusOneCheck, m_bTPlusOne);
  DDX_Check(pDX, kFifoCheck, m_bFifo);
  DDX_Check(pDX, kOpenCheck, m_bOpen);
  DDX_Check(pDX, kConfirmCheck, m_bConfirm);
  DDX_Check(pDX, kKeepKind, m_bKeepKind);
  // DDX_Radio takes the first button of the group and exchanges a zero-based position, so 0 stands
  // for kConfirmYes and -1 for no choice.
  DDX_Radio(pDX, kConfirmYes, m_nConfirmChoice);
  DDX_CBIndex(pDX, kKindCombo, m_nKindIndex);
  if (m_pStrategy != nullptr) m_pStrategy->DoDataExchange(pDX);
}

// Lifecycle ----------------------------------------------------------------------------------

LRESULT CADVOrderDlg::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  // The base comes first because its handling attaches the control members that InitOrderPane
  // works on. SetLang follows last, as it refills lists and button texts that must exist by then.
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  InitOrderPane();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

// Brings the new pane to an empty plain ticket. m_bReady stays false until the last lines, and
// until then SetQuantity changes the edit but not the stored quantity.
void CADVOrderDlg::InitOrderPane() {
  CConfigData* config = CConfigData::GetInstance();
  UpdateAOState();
  m_nQty = config->GetMinQty();
  m_AccountEdit.SetLimitText(49);
  // Posted rather than sent, so that the handler runs after the initialisation message is finished
  // and not in the middle of it.
  PostMessage(kWmMdiSize, 0, 0);
  HideClientRow();

  MakeFonts();
  // The box is the reverse of the setting: when IsCheckConfirm answers true, the box starts
  // unchecked. FillFromHost applies the same rule when the host gives no price.
  if (config->GetOrderCom() == 0) m_bConfirm = config->IsCheckConfirm() ? 0 : 1;
  m_ClientTypeCombo.EnableWindow(FALSE);
  m_ClientTypeCombo.ShowWindow(SW_HIDE);
  HideValidityExtras();
  m_bTPlusOne = config->EnableTPlusByDefault() ? 1 : 0;

  m_AccountEdit.EnableBrowseButton(TRUE);
  m_QtyEdit.SetFractionalDigitCount(0);
  m_PriceEdit.Reset();
  ApplyPriceProperty(0);

  m_KindCombo.ResetContent();
  CStringArray names;
  CCommData::Split(order_ticket::LoadOrderTicketString(kKindNamesText), u"|", names);
  // Only the combo is filled here, not m_mapKinds. While that map is empty, KindOfIndex answers 0
  // for any entry, so a selection counts as the plain order.
  for (int i = 0; i < names.GetSize(); ++i) m_KindCombo.AddString(names[i]);
  m_KindCombo.SetCurSel(0);
  m_nKindIndex = 0;

  const CString folder = ButtonImageFolder();
  m_BuyButton.LoadPngImage(folder + u"advorder_asks.png", FALSE);
  m_SellButton.LoadPngImage(folder + u"Advorder_bids.png", FALSE);
  m_BuyButton.SetTextAndColor(order_ticket::LoadOrderTicketString(kBuyButton), RGB(255, 255, 255));
  m_SellButton.SetTextAndColor(order_ticket::LoadOrderTicketString(kSellButton), RGB(255, 255, 255));

  UpdateData(TRUE);
  if (!m_strSymbol.IsEmpty()) {
    // The callback holds a bare pointer to the pane. OnDestroy withdraws the request through
    // RemoveGetSymbolDetailFinal, which has to stay paired with this call.
    CCommData::GetInstance()->GetSymbolDetailFinal(
        this, Narrow(m_strSymbol),
        [this](void* record) { return OnSymbolDetail(static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(record)); },
        true);
  }

  // The earliest date comes from the exchange's clock, not from the local one, so a machine in
  // another time zone does not shift the first day that can be picked.
  const COleDateTime earliest(CCommData::GetInstance()->GetExchangeTime().GetTime());
  const COleDateTime latest(2099, 12, 31, 23, 59, 59);
  if (latest.GetStatus() != COleDateTime::valid) AfxThrowInvalidArgException();
  m_DatePicker.SetRange(&earliest, &latest);

  OnCustomerSettingChange();
  // These loops need the ids from kFokRadio to kDateRadio to be consecutive. The exceptions must
  // be registered before the SetLang call that follows this method in OnInitDialogMessage.
  for (UINT id = kFokRadio; id <= kDateRadio; ++id) AddExceptIDForLang(id);

  if (m_ToolTip.Create(this)) {
    for (UINT id = kFokRadio; id <= kDateRadio; ++id) {
      // The second argument is a string resource id, so each radio's tip is the string that
      // carries the same number as the radio.
      if (CWnd* radio = GetDlgItem(id)) m_ToolTip.AddTool(radio, id);
    }
    m_ToolTip.SetTipTextColor(RGB(0, 0, 255));
    m_ToolTip.SetTipBkColor(RGB(0, 255, 0));
    m_ToolTip.SetDelayTime(TTDT_AUTOMATIC, 150);
  }

  ApplyCompactLayout();
  ShowItem(kOptionsValueLabel, false);
  ShowItem(kOptionsValue, false);
  if (m_pStrategy != nullptr) m_pStrategy->InitArrowButtons();
  m_bReady = true;
  UpdateData(FALSE);
}

void CADVOrderDlg::OnClose() {
  // The base handler is not called, so closing only hides the window and does not destroy it. Its
  // destruction comes later and passes through OnDestroy.
  m_nCurrentKind = 0;
  m_bClosing = true;
  ShowWindow(SW_HIDE);
}

// Marks the pane as closing and adds the pane, those of the listed panels that have been made, and
// whatever the account edit adds. The pointers are only lent: m_Panels and m_pCoverCallPanel go on
// owning the panels.
void CADVOrderDlg::GetVistors(std::vector<void*>& visitors) {
  m_bClosing = true;
  visitors.push_back(this);
  for (int slot : {4, 5, 6, 7, 9}) {
    if (m_Panels[slot]) visitors.push_back(m_Panels[slot].get());
  }
  if (m_pCoverCallPanel) visitors.push_back(m_pCoverCallPanel.get());
  m_AccountEdit.OnOnwerWindowsClose(visitors);
}

void CADVOrderDlg::OnDestroy() {
  // The pane leaves the order mode and the symbol requests before a window goes, so no answer
  // reaches half-destroyed controls. Below, only the panels' windows are destroyed; the panel
  // objects live on until the destructor.
  m_pOrderMode->RemoveOrderPane(this);
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  m_nCurrentKind = 0;
  for (auto& panel : m_Panels) {
    if (panel && panel->GetPanelWindow() && panel->GetPanelWindow()->GetSafeHwnd()) {
      panel->GetPanelWindow()->DestroyWindow();
    }
  }
  if (m_pCoverCallPanel && m_pCoverCallPanel->GetPanelWindow() && m_pCoverCallPanel->GetPanelWindow()->GetSafeHwnd()) {
    m_pCoverCallPanel->GetPanelWindow()->DestroyWindow();
  }
  CRCPaneDialog::OnDestroy();
}

BOOL CADVOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // A code means something only together with its id: BN_CLICKED is 0, which menu commands carry
  // too. A branch that returns TRUE ends the routing, and one that breaks lets the base class see
  // the command as well.
  switch (code) {
    case BN_CLICKED:
      if (id == kSymbolButton) {
        OnSymbolButton();
      } else if (id == kBuyButton || id == kSellButton) {
        SubmitOrder(id == kBuyButton);
      } else if (id == kResetButton) {
        OnReset();
      } else if (id == kAOCheck) {
        // m_bAO is only a copy of the box. Without this read, ApplyAOState would work with the
        // state from before the click.
        UpdateData(TRUE);
        ApplyAOState();
      } else if (id == kKeepAccount || id == kKeepSymbol || id == kKeepPrice || id == kKeepQty || id == kKeepKind) {
        OnKeepBox(id);
      } else if (id == kBuyRadio || id == kSellRadio) {
        OnDirectionRadio();
      } else if (id == kPriceUp || id == kPriceDown) {
        StepPriceBy(id == kPriceUp ? 1 : -1);
        UpdateOptionsValue();
      } else if (id == kQtyUp || id == kQtyDown) {
        StepQty(id == kQtyUp ? 1 : -1);
        UpdateOptionsValue();
      } else if (id == kZoomNormal || id == kZoomOut) {
        ZoomTo(id == kZoomOut);
      } else {
        break;
      }
      return TRUE;
    case CBN_SELCHANGE:
      if (id == kKindCombo) {
        OnOrderKindChange();
        return TRUE;
      }
      if (id == kValidityCombo) {
        OnValidityChange();
        return TRUE;
      }
      break;
    case EN_KILLFOCUS:
      if (id == kSymbolEdit) {
        OnSymbolChanged();
        return TRUE;
      }
      if (id == kPriceEdit) {
        OnPriceKillFocus();
        return TRUE;
      }
      break;
    case EN_SETFOCUS:
      // Posted because a mouse click sets the caret after the edit has got the focus. A selection
      // made right here would be undone by the rest of that click.
      if (id == kPriceEdit) PostMessage(kWmPriceSelectAll, 0, 0);
      break;
    case EN_CHANGE:
      if (id == kPriceEdit) OnPriceChange();
      if (id == kQtyEdit) OnQtyChange();
      break;
    case EN_ACCOUNT_ID_NOT_EXIST:
      if (id == kAccountEdit) {
        ShowMessage(kAccountUnknownText);
        m_AccountEdit.SetFocus();
        return TRUE;
      }
      break;
    case EN_ACCOUNT_ID_CHANGE:
      if (id == kAccountEdit) return TRUE;
      break;
    default:
      break;
  }
  if (code == 0 && lParam == 0 && (id == kZoomNormal || id == kZoomOut)) {
    ZoomTo(id == kZoomOut);
    return TRUE;
  }
  return CRCPaneDialog::OnCommand(wParam, lParam);
}

LRESULT CADVOrderDlg::OnLanguageMessage(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

// The kind list -------------------------------------------------------------------------------

int CADVOrderDlg::KindOfIndex(int index) const {
  // A combo without a selection gives index -1, which counts as the plain order.
  if (m_mapKinds.empty() || index < 0) return 0;
  const auto found = m_mapKinds.find(index);
  return found == m_mapKinds.end() ? 0 : found->second;
}

void CADVOrderDlg::InitClientProductDialog() {
  BuildFullKindList();
  FillKindCombo();
}

// The keys run without gaps and equal the positions in the combo. With makers for kinds 1, 4 and 9
// only, and market making switched on, the map is 0:0, 1:1, 2:4, 3:9, so choosing the third entry,
// index 2, gives the stop limit.
void CADVOrderDlg::BuildFullKindList() {
  CCommData* data = CCommData::GetInstance();
  m_mapKinds.clear();
  int index = 0;
  m_mapKinds[index++] = 0;
  for (int kind = 1; kind <= 6; ++kind) {
    if (adv_order_panels::HasPanel(kind)) m_mapKinds[index++] = kind;
  }
  // These kinds need two things: a registered maker and a setting of exactly 1. A setting with any
  // other value keeps the kind out of the list.
  const std::pair<int, int> extras[] = {{7, data->GetBullBearType()},
                                        {8, data->GetPingPongType()},
                                        {9, data->GetMMOrderType()},
                                        {10, data->GetPingPong2Type()}};
  for (const auto& [kind, enabled] : extras) {
    if (enabled == 1 && adv_order_panels::HasPanel(kind)) m_mapKinds[index++] = kind;
  }
}

void CADVOrderDlg::RebuildKindList(const CString& symbol) {
  const DetailPtr record = FindDetail(symbol);
  // An unknown symbol leaves the list, the selection and the remembered record as they were.
  if (!record) return;
  // A kept kind is released when the symbol moves to another class, for example from a future to a
  // stock option, since the new list may not offer it. Flag, box and combo change together, just
  // as OnKeepBox would change them.
  if (m_bKeepKind && m_pKindListDetail && !SameKindClass(*record, *m_pKindListDetail)) {
    m_bKeepKind = 0;
    CheckDlgButton(kKeepKind, BST_UNCHECKED);
    m_KindCombo.EnableWindow(TRUE);
  }
  m_pKindListDetail = record;
  // Stock options and symbols of "NHK" are offered only the plain order, the stop limit and market
  // making. An index therefore means different kinds in different lists: with every maker
  // registered, the stop limit is at 4 in the full list but at 1 here.
  const bool restricted = SymbolCache::IsStockOption(record->StatusFlag) || std::string(record->Exchange) == "NHK";
  if (!restricted) {
    BuildFullKindList();
  } else {
    m_mapKinds.clear();
    int index = 0;
    m_mapKinds[index++] = 0;
    if (adv_order_panels::HasPanel(4)) m_mapKinds[index++] = 4;
    if (CCommData::GetInstance()->GetMMOrderType() == 1 && adv_order_panels::HasPanel(9)) m_mapKinds[index++] = 9;
  }
  FillKindCombo();
}

void CADVOrderDlg::FillKindCombo() {
  m_KindCombo.ResetContent();
  // The map is walked in ascending key order, so each text lands at the position that equals its
  // key. The combo must not sort its entries, or KindOfIndex would give the wrong kind.
  for (const auto& [index, kind] : m_mapKinds) {
    m_KindCombo.AddString(order_ticket::LoadOrderTicketString(kKindTexts[kind]));
  }
  m_KindCombo.SetCurSel(0);
  // Only the selection goes back to the plain order. m_nCurrentKind and a panel already on show
  // are left alone, so a caller that changes the kind has to deal with them itself.
  m_nKindIndex = 0;
}

void CADVOrderDlg::FillCoverCallKinds() {
  // Read before ResetContent, which drops the selection. m_mapKinds is not touched: in cover-call
  // mode OnOrderKindChange returns before it swaps any panel.
  const int selected = m_KindCombo.GetCurSel();
  m_KindCombo.ResetContent();
  CStringArray names;
  CCommData::Split(order_ticket::LoadOrderTicketString(kCoverCallKindsText), u"|", names);
  for (int i = 0; i < names.GetSize(); ++i) m_KindCombo.AddString(names[i]);
  m_KindCombo.SetCurSel(selected < 0 ? 0 : selected);
}

// The restriction holds only until the list is built again, which RebuildKindList does for the
// next known symbol the host gives with a price.
void CADVOrderDlg::SetNormalOrderOnly() {
  m_mapKinds.clear();
  m_mapKinds[0] = 0;
  FillKindCombo();
}

// The kind change ----------------------------------------------------------------------------

void CADVOrderDlg::OnOrderKindChange() {
  // m_nKindIndex still holds the previous choice here, and the UpdateData below replaces it with
  // the new one. Read after that call, both kinds would be equal and no panel would ever be
  // swapped.
  const int old_kind = KindOfIndex(m_nKindIndex);
  UpdateData(TRUE);
  const int new_kind = KindOfIndex(m_nKindIndex);
  m_nCurrentKind = new_kind;
  if (m_nCoverCallMode != 0 || new_kind == old_kind) return;
  // The date row belongs to the plain order alone. It is closed before a panel opens, so that its
  // height has been given back when the panel is placed and the pane grows.
  if (m_nValidity == kDate && new_kind != 0) {
    ShowDateRow(false);
    m_nValidity = kToday;
    SelectValidityEntry(kToday);
  }
  // The old panel is hidden before the new one is shown. Kinds 1 and 2 share a panel, so in the
  // other order a change from 1 to 2 would hide the panel just set up.
  if (old_kind >= 1 && old_kind <= kLastKind) ShowKindPanel(old_kind, false);
  if (new_kind >= 1 && new_kind <= kLastKind) ShowKindPanel(new_kind, true);
  UpdateData(TRUE);
  // Every kind with a condition goes with validity today, and the list is locked to say so. Going
  // back to the plain order unlocks it and refills it for the symbol.
  if (new_kind != 0) {
    SelectValidityEntry(kToday);
    m_nValidity = kToday;
    m_ValidityCombo.EnableWindow(FALSE);
  } else {
    m_ValidityCombo.EnableWindow(TRUE);
    RefreshValidityForSymbol(2);
  }
  UpdateAOState();
  UpdateData(FALSE);
}

void CADVOrderDlg::ShowKindPanel(int kind, bool show) {
  if (kind == 1 || kind == 2) {
    if (!show) {
      ShowPanel(kind, false);
      SetTriggerRules(false);
      return;
    }
    SetTriggerRules(true);
    IConditionPanel* panel = EnsurePanel(kind);
    if (panel == nullptr) return;
    // Set on each showing, because one panel object serves both kinds and still has the settings
    // of the last one. Kind 1 triggers upwards; kind 2 gives false here and triggers downwards.
    panel->SetTriggerKind(kind);
    panel->SetUpTrigger(kind == 1);
    // ShowPanel hands the price grid on.
    ShowPanel(kind, true);
    return;
  }
  ShowPanel(kind, show);
}

IConditionPanel* CADVOrderDlg::GetPanel(int kind) const {
  if (kind < 1 || kind > kLastKind) return nullptr;
  return m_Panels[SlotOfKind(kind)].get();
}

bool CADVOrderDlg::IsPanelShown(int kind) const {
  return kind >= 1 && kind <= kLastKind && m_PanelShown[SlotOfKind(kind)];
}

// Makes a panel on first use and hands out the same object afterwards. A failure at any step
// leaves the slot empty, so callers must check for null, and the next call tries again.
IConditionPanel* CADVOrderDlg::EnsurePanel(int kind) {
  const int slot = SlotOfKind(kind);
  if (m_Panels[slot]) return m_Panels[slot].get();
  std::unique_ptr<IConditionPanel> panel(adv_order_panels::MakePanel(kind));
  // Slot 1 serves two kinds, so when the wanted kind has no maker, the other kind's maker may
  // supply the shared panel.
  if (!panel && slot == 1) panel.reset(adv_order_panels::MakePanel(kind == 1 ? 2 : 1));
  if (!panel) return nullptr;
  if (!panel->CreatePanel(adv_order_panels::PanelTemplate(kind), this) || panel->GetPanelWindow() == nullptr) {
    return nullptr;
  }
  CRect rect;
  panel->GetPanelWindow()->GetWindowRect(&rect);
  // Measured once, at creation. ShowPanel grows and shrinks the pane by this stored number for
  // most kinds, so the two cancel out even if the window changes its size in between.
  m_PanelHeights[slot] = rect.Height();
  if (slot == 1) m_szTriggerPanel = rect.Size();
  m_Panels[slot] = std::move(panel);
  return m_Panels[slot].get();
}

// In the kinds that use this, one side is active at a time: the radios choose it, and a cancel
// label takes the place of the other side's button. A direction of -1, left by a cancelled arming,
// counts as buy.
void CADVOrderDlg::UseDirectionRadios(bool show) {
  ShowItem(kBuyRadio, show);
  ShowItem(kSellRadio, show);
  if (show) {
    CheckRadioButton(kBuyRadio, kSellRadio, m_nDirection == kSell ? kSellRadio : kBuyRadio);
    const bool buy = m_nDirection != kSell;
    ShowItem(buy ? kSellButton : kBuyButton, false);
    ShowItem(buy ? kCancelBuyLabel : kCancelSellLabel, true);
  } else {
    ShowItem(kBuyButton, true);
    ShowItem(kSellButton, true);
    ShowItem(kCancelBuyLabel, false);
    ShowItem(kCancelSellLabel, false);
  }
}

// Every panel's show and hide: place, set up, grow the pane and show; or shrink and hide.
void CADVOrderDlg::ShowPanel(int kind, bool show) {
  const int slot = SlotOfKind(kind);
  if (show) {
    // Must be read before EnsurePanel, which fills the slot; afterwards a new panel could not be
    // told from an old one.
    const bool created = !m_Panels[slot];
    IConditionPanel* panel = EnsurePanel(kind);
    if (panel == nullptr) return;
    CWnd* window = panel->GetPanelWindow();
    const bool was_shown = m_PanelShown[slot];
    // The trigger panel may be asked for while it is already out. Going on would grow the pane by
    // its height a second time, and one hiding would not take that back.
    if (slot == 1 && was_shown) return;
    PlacePanel(*window);
    // The time-to-send panel holds a time and no price, so it gets neither the price grid nor,
    // below, the symbol.
    if (kind != 6) panel->SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickPrice);
    if (kind == 4) panel->InitPanel();
    if (kind == 9) {
      // The market-making panel also needs the exchange. Its account is the program's current
      // account, not the text in this ticket's account edit.
      panel->SetSymbolAndExchange(m_strSymbol, m_strExchange);
      panel->SetAccount(Wide(CCommData::GetInstance()->GetCurAccountID().c_str()));
    } else if (kind != 6) {
      panel->SetSymbol(m_strSymbol);
    }
    if (created && (kind == 3 || kind == 8)) panel->SetZoom(m_bZoomedOut ? TRUE : FALSE);
    if (kind == 6 || kind == 7) panel->InitPanel();
    if (kind == 9) panel->InitPanel();
    switch (kind) {
      case 3:
      case 8:
        // The group box grows by less than the pane. The hiding branch uses the same two numbers
        // with the sign turned and in reverse order, so a change to one of them must be made in
        // both places.
        MoveItem(kOptionGroup, 0, 0, 0, 26);
        GrowPane(111, true);
        UseDirectionRadios(true);
        break;
      case 5:
        MoveItem(kOptionGroup, 0, 0, 0, 25);
        // With a panel 120 high the pane grows by 155, and hiding takes 155 back. The 35 has to
        // match in both branches, or the pane would drift with every change of kind.
        GrowPane(m_PanelHeights[slot] + 35, true);
        UseDirectionRadios(true);
        m_PriceEdit.SetWindowText(u"");
        m_PriceEdit.EnableWindow(FALSE);
        // Set before EnablePriceSteps, and also read by OnKeepBox and ClearData. Without the flag,
        // unchecking the keep-price box would open the edit again while this panel is shown.
        m_bPriceEditable = false;
        EnablePriceSteps();
        break;
      case 1:
      case 2:
        GrowPane(TriggerPanelHeight(), false);
        break;
      case 9:
        // SelectMarketMakingKind may come here with the panel already out, to give it new prices.
        // The pane must then keep its height, while the rest of the setup is repeated.
        if (!was_shown) GrowPane(m_PanelHeights[slot], false);
        // The market-making panel has its own bid and ask prices and quantities, so the ticket's
        // price and quantity are locked together with their keep boxes.
        for (UINT id : {kPriceEdit, kKeepPrice, kQtyEdit, kKeepQty}) GetDlgItem(id)->EnableWindow(FALSE);
        m_bPriceEditable = false;
        EnablePriceSteps();
        break;
      default:
        GrowPane(m_PanelHeights[slot], false);
        break;
    }
    m_PanelShown[slot] = true;
    window->ShowWindow(SW_SHOW);
    if (slot == 1) window->SendMessage(kWmTriggerZoom, m_bZoomedOut ? 1 : 0, 0);
    if (kind == 5) UpdateEnhancedStopPrice(0);
    return;
  }
  // Hiding a panel that was never made or is not out does nothing. Callers may therefore hide any
  // kind without a test of their own, and the pane never shrinks by a height it did not gain.
  if (!m_Panels[slot] || !m_PanelShown[slot]) return;
  CWnd* window = m_Panels[slot]->GetPanelWindow();
  switch (kind) {
    case 3:
    case 8:
      GrowPane(-111, true);
      MoveItem(kOptionGroup, 0, 0, 0, -26);
      UseDirectionRadios(false);
      break;
    case 5:
      GrowPane(-(m_PanelHeights[slot] + 35), true);
      MoveItem(kOptionGroup, 0, 0, 0, -25);
      UseDirectionRadios(false);
      m_PriceEdit.EnableWindow(TRUE);
      m_bPriceEditable = true;
      EnablePriceSteps();
      break;
    case 1:
    case 2:
      GrowPane(-TriggerPanelHeight(), false);
      break;
    case 9:
      GrowPane(-m_PanelHeights[slot], false);
      for (UINT id : {kPriceEdit, kKeepPrice, kQtyEdit, kKeepQty}) GetDlgItem(id)->EnableWindow(TRUE);
      m_bPriceEditable = true;
      EnablePriceSteps();
      break;
    default:
      GrowPane(-m_PanelHeights[slot], false);
      break;
  }
  m_PanelShown[slot] = false;
  if (window != nullptr) {
    window->ShowWindow(SW_HIDE);
    if (slot == 1) window->SendMessage(kWmTriggerZoom, m_bZoomedOut ? 1 : 0, 0);
  }
}

// Works like ShowPanel, but for the one panel that belongs to no kind, with its own height and
// shown flag. Showing it twice ends at the flag, so the height is added only once.
void CADVOrderDlg::ShowCoverCallPanel(bool show) {
  if (show) {
    if (!m_pCoverCallPanel) {
      std::unique_ptr<IConditionPanel> panel(adv_order_panels::MakePanel(adv_order_panels::kCoverCallPanel));
      if (!panel || !panel->CreatePanel(adv_order_panels::PanelTemplate(adv_order_panels::kCoverCallPanel), this) ||
          panel->GetPanelWindow() == nullptr) {
        return;
      }
      CRect rect;
      panel->GetPanelWindow()->GetWindowRect(&rect);
      m_nCoverCallHeight = rect.Height();
      m_pCoverCallPanel = std::move(panel);
    }
    if (m_bCoverCallShown) return;
    PlacePanel(*m_pCoverCallPanel->GetPanelWindow());
    m_pCoverCallPanel->SetSymbol(m_strSymbol);
    GrowPane(m_nCoverCallHeight, false);
    m_bCoverCallShown = true;
    m_pCoverCallPanel->GetPanelWindow()->ShowWindow(SW_SHOW);
    return;
  }
  if (!m_pCoverCallPanel || !m_bCoverCallShown) return;
  GrowPane(-m_nCoverCallHeight, false);
  m_bCoverCallShown = false;
  m_pCoverCallPanel->GetPanelWindow()->ShowWindow(SW_HIDE);
}

void CADVOrderDlg::OnDirectionRadio() {
  m_nDirection = IsDlgButtonChecked(kSellRadio) ? kSell : kBuy;
  const bool buy = m_nDirection == kBuy;
  // The chosen side has its button, and the other side has no button but leaves room for the
  // active side's cancel label. The four calls keep those pairs opposite.
  ShowItem(kBuyButton, buy);
  ShowItem(kSellButton, !buy);
  ShowItem(kCancelBuyLabel, buy);
  ShowItem(kCancelSellLabel, !buy);
  // What the enhanced stop and ping-pong panels show depends on the side, so they have to follow
  // the radio at once.
  if (m_nCurrentKind == 5) UpdateEnhancedStopPrice(0);
  if (m_nCurrentKind == 8 && m_Panels[8]) m_Panels[8]->SetReferencePrice(m_dReferencePrice, m_nDirection);
}

void CADVOrderDlg::OnKeepBox(UINT id) {
  // A kept value is locked in its control, and ClearData skips it. The members are set here
  // directly, so no full exchange is needed that would also read half-typed fields.
  const BOOL checked = IsDlgButtonChecked(id) == BST_CHECKED;
  switch (id) {
    case kKeepAccount:
      m_bKeepAccount = checked;
      m_AccountEdit.EnableWindow(!checked);
      break;
    case kKeepSymbol:
      m_bKeepSymbol = checked;
      m_SymbolEdit.EnableWindow(!checked);
      break;
    case kKeepPrice:
      m_bKeepPrice = checked;
      // Three conditions must all allow typing. With the market-making panel out, for example,
      // unchecking the box leaves the edit disabled because m_bPriceEditable is false.
      m_PriceEdit.EnableWindow(!checked && m_bPriceEditable && !m_bAO);
      EnablePriceSteps();
      break;
    case kKeepQty:
      m_bKeepQty = checked;
      m_QtyEdit.EnableWindow(!checked);
      break;
    case kKeepKind:
      m_bKeepKind = checked;
      m_KindCombo.EnableWindow(!checked);
      break;
    default:
      break;
  }
}

void CADVOrderDlg::OnSymbolButton() {
  if (m_bKeepSymbol) return;
  CRect button = ItemRect(kSymbolButton);
  // ItemRect answers in the pane's client coordinates, whereas the symbol dialog is placed in
  // screen coordinates, at the lower right corner of the button.
  ClientToScreen(&button);
  CSelSymbol selector(this, CPoint(button.right, button.bottom));
  if (selector.DoModal() != IDOK) return;
  m_strSymbol = selector.GetSymbolStr();
  m_strExchange = selector.GetExchangeStr();
  // The old price belonged to the previous symbol. It is written out as 0 before OnSymbolChanged
  // runs, and m_bPriceEntered records that the person has not given a price for the new one.
  m_dPrice = 0;
  m_bPriceEntered = false;
  UpdateData(FALSE);
  OnSymbolChanged();
}

CString CADVOrderDlg::ButtonImageFolder() const { return config_store::InstallationFolder() + u"CommonRes\\"; }

// Host calls ---------------------------------------------------------------------------------

void CADVOrderDlg::SetAccountSymbol(const CString& account, const CString& symbol) {
  FillFromHost(account, symbol, DBL_MAX, false);
}

void CADVOrderDlg::SetAccountSymbolPrice(const CString& account, const CString& symbol, double price) {
  FillFromHost(account, symbol, price, true);
}

void CADVOrderDlg::FillFromHost(const CString& account, const CString& symbol, double price, bool with_price) {
  CConfigData* config = CConfigData::GetInstance();
  // Clearing comes first and respects the keep boxes. The fields filled below therefore start
  // empty unless the person chose to keep them.
  ClearData();
  if (with_price) {
    if (m_nCoverCallMode != 0) ShowItem(kBuyButton, false);
    if (m_nCoverCallMode == 0) RebuildKindList(symbol);
    m_bAO = 0;
    if (price == DBL_MAX) price = 0;
  } else if (config->GetOrderCom() == 0) {
    m_bConfirm = config->IsCheckConfirm() ? 0 : 1;
  }
  m_bFilledByHost = true;

  if (!m_bKeepSymbol) {
    m_strSymbol = symbol;
    m_strLastSymbol = symbol;
    if (!symbol.IsEmpty()) {
      CCommData::GetInstance()->GetSymbolDetailFinal(
          this, Narrow(symbol),
          [this](void* record) {
            return OnSymbolDetail(static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(record));
          },
          true);
      // Raised only when a request really went out: an empty symbol or a kept one leaves the flag
      // as it was.
      m_bDetailsRequested = true;
    }
    if (with_price && !m_bKeepPrice) {
      m_dPrice = price;
      m_bPriceEntered = false;
    }
  } else if (with_price && static_cast<int>(AfxGetCompanyType()) != 2 && symbol == m_strSymbol) {
    // The kept symbol stays, and the host's price is taken only when it is a price for that very
    // symbol. A price for another symbol must not end up beside it.
    m_dPrice = price;
    m_bPriceEntered = false;
  }
  UpdateExchangeName();
  UpdateAOState();

  if (!m_bKeepAccount && account != kAccountPlaceholder) {
    m_strAccount = account;
    m_AccountEdit.SetAccount(account, account);
    if (!account.IsEmpty()) {
      if (const auto* record = CCommData::GetInstance()->GetAccountDetail(Narrow(account))) {
        m_strValidatedAccount = account;
        SetDlgItemText(kAccountName, Wide(record->AccountName));
        if (record->FIFO == 1) m_bFifo = 1;
        m_nClientType = record->AccountTypeFlag;
        // Options always use entry 4. Otherwise the list position is the type less one: type 3
        // gives 2, while types 1, 0 and below give 0.
        m_nClientTypeIndex = m_bOption ? 4 : (m_nClientType < 1 ? 0 : m_nClientType - 1);
      } else {
        SetDlgItemText(kAccountName, u"");
      }
    }
  }

  RefreshValidityForSymbol(2);
  // Going through the account edit makes the price edit gain the focus anew even if it had it
  // before, so its focus notification is raised in either case.
  m_AccountEdit.SetFocus();
  m_PriceEdit.SetFocus();
  UpdateData(FALSE);
  // The selection comes after UpdateData(FALSE), because writing the text again would drop it.
  // With the whole text selected, the first key typed replaces the price.
  m_PriceEdit.SetSel(0, -1);
  m_bPriceFreshlySelected = true;
  OnSymbolChanged();
}

void CADVOrderDlg::SelectMarketMakingKind(double bid_price, double ask_price) {
  int index = 0;
  for (const auto& [at, kind] : m_mapKinds) {
    if (kind == 9) index = at;
  }
  m_KindCombo.SetCurSel(index);
  m_nKindIndex = index;
  // SetCurSel sends no selection notification, so OnOrderKindChange does not run and the swap is
  // done here, starting from m_nCurrentKind. The prices follow ShowPanel, since the panel may not
  // exist before it.
  const int old_kind = m_nCurrentKind;
  m_nCurrentKind = 9;
  if (old_kind != 9 && old_kind >= 1) ShowKindPanel(old_kind, false);
  ShowPanel(9, true);
  if (IConditionPanel* panel = GetPanel(9)) {
    panel->SetBidPrice(bid_price);
    panel->SetAskPrice(ask_price);
  }
}

void CADVOrderDlg::SelectStopLimitKind(double stop_price) {
  int index = 0;
  for (const auto& [at, kind] : m_mapKinds) {
    if (kind == 4) index = at;
  }
  m_KindCombo.SetCurSel(index);
  // Called by hand, since SetCurSel raises no notification. m_nKindIndex is deliberately not set
  // beforehand: the handler reads the old kind from it and would otherwise see no change.
  OnOrderKindChange();
  if (IConditionPanel* panel = GetPanel(4)) panel->SetStopPrice(stop_price);
}

void CADVOrderDlg::SetQuantity(int quantity) {
  m_QtyEdit.SetValue(quantity);
  // A quantity of 0 reaches the edit but is not stored here, and an unchanged one does not cause
  // the options value to be worked out again.
  if (m_bReady && quantity != 0 && quantity != m_nQty) {
    m_nQty = quantity;
    UpdateOptionsValue();
  }
}

void CADVOrderDlg::ResetExternalSetFlags() {
  m_bFilledByHost = false;
  m_bDetailsRequested = false;
}

void CADVOrderDlg::SetMarketMakerMode(int mode) {
  if (mode != 2) return;
  for (const auto& [index, kind] : m_mapKinds) {
    if (kind == 9) {
      SelectMarketMakingKind(0, 0);
      return;
    }
  }
}

void CADVOrderDlg::PrepareMarketMakerEntry() { SetMarketMakerMode(2); }

void CADVOrderDlg::SetCoverCallMode(int mode) {
  if (mode != 2) return;
  EnterCoverCallMode();
}

void CADVOrderDlg::EnterCoverCallMode() {
  // Set first, as the title, the lists and the validity entries all depend on the mode. Without a
  // window, as can happen during a restore, only these two values are set.
  m_nCoverCallMode = 2;
  m_nFuturesOptionsType = IAdvOrderPane::kOptionsType;
  if (GetSafeHwnd() == nullptr) return;
  ShowItem(kBuyButton, false);
  FillCoverCallKinds();
  ShowItem(kKeepKind, false);
  FillValidityList(-1);
  // Without a symbol the pane is named by its mode, as a symbol's clearing names it later.
  if (m_strSymbol.IsEmpty()) SetPaneTitle(nullptr);
  ShowCoverCallPanel(true);
  if (m_pCoverCallPanel) {
    // The closure holds a bare pointer to the pane. That works because the pane owns the panel and
    // releases it in its destructor.
    m_pCoverCallPanel->SetQtyCheck([this](int first, int second) { return CheckCoverCallQty(first, second); });
  }
}

// Clearing -----------------------------------------------------------------------------------

void CADVOrderDlg::ClearData() {
  if (GetSafeHwnd() == nullptr) return;
  CConfigData* config = CConfigData::GetInstance();
  // Reads the keep boxes and the kept texts as they stand now. The UpdateData(FALSE) further down
  // writes all fields back and would otherwise replace kept entries with older values.
  UpdateData(TRUE);
  const int old_kind = m_nCurrentKind;
  SetDlgItemText(kAccountName, u"");
  m_strValidatedAccount.Empty();
  if (!m_bKeepQty) m_nQty = config->GetMinQty();
  if (!m_bKeepSymbol) {
    m_dReferencePrice = 0;
    m_strSymbol.Empty();
    m_strLastSymbol.Empty();
    SetPaneTitle(nullptr);
    m_PriceEdit.Reset();
    m_bAOAllowed = 0;
  }
  // After the edit's reset, whose text change reads the old price back.
  if (!m_bKeepPrice && !m_bKeepSymbol) {
    // Keeping the symbol also keeps its price: with only the keep-symbol box checked, a price of
    // 101.5 stays. It goes to 0 only when neither of the two is kept.
    m_dPrice = 0;
    m_bPriceEntered = false;
  }
  FillDefaultValidityList();
  if (!m_bKeepAccount) {
    m_strAccount.Empty();
    m_AccountEdit.ClearText();
    SetDlgItemText(kAccountName, u"");
  }
  m_bAO = 0;
  UpdateData(FALSE);
  ApplyAOState();
  if (!m_bKeepPrice) {
    m_PriceEdit.EnableWindow(m_bPriceEditable);
    EnablePriceSteps();
  }
  // The focus goes to the first field that is not kept, in the order account, price, symbol,
  // quantity. If all four are kept, it stays where it is.
  if (!m_bKeepAccount) {
    m_AccountEdit.SetFocus();
  } else if (!m_bKeepPrice) {
    m_PriceEdit.SetFocus();
  } else if (!m_bKeepSymbol) {
    m_SymbolEdit.SetFocus();
  } else if (!m_bKeepQty) {
    m_QtyEdit.SetFocus();
  }
  // A kept kind ends the clearing here: its panel stays out with its condition, and the selected
  // kind does not change.
  if (m_bKeepKind) return;
  if (old_kind >= 1 && old_kind <= kLastKind) ShowKindPanel(old_kind, false);
  if (m_nValidity == kDate) {
    ShowDateRow(false);
    m_nValidity = kToday;
    SelectValidityEntry(kToday);
  }
  m_nKindIndex = 0;
  m_nCurrentKind = 0;
  m_KindCombo.SetCurSel(0);
  m_ValidityCombo.EnableWindow(TRUE);
  UpdateData(FALSE);
  // Every panel made so far is reset, not only the one just hidden, so that an old condition does
  // not come back when its kind is chosen again.
  for (auto& panel : m_Panels) {
    if (panel) panel->ResetPanel();
  }
}

// The person's own reset goes further than the clearing after an accepted order: it also hides the
// options value, frees the inactive box and sets the date picker to the current time.
void CADVOrderDlg::OnReset() {
  ClearData();
  GetDlgItem(kInactiveCheck)->EnableWindow(TRUE);
  ShowItem(kOptionsValueLabel, false);
  ShowItem(kOptionsValue, false);
  m_DatePicker.SetTime(COleDateTime::GetCurrentTime());
}

LRESULT CADVOrderDlg::OnOrderAccepted(WPARAM, LPARAM) {
  ClearData();
  if (m_nCoverCallMode != 0 && m_pCoverCallPanel) {
    // Whether the symbol survived ClearData depends on the keep-symbol box. The cover-call panel
    // follows: it is given the kept symbol again, or is emptied with the ticket.
    if (m_strSymbol.IsEmpty()) {
      m_pCoverCallPanel->ClearSymbol();
    } else {
      m_pCoverCallPanel->SetSymbol(m_strSymbol);
    }
  }
  return 0;
}

// Saved state --------------------------------------------------------------------------------

CString CADVOrderDlg::StateKey(LPCWSTR profile, int index, UINT id) const {
  return widget_panes::PaneStateKeyById(*this, u"AdvOrderPane", profile, index, id);
}

BOOL CADVOrderDlg::LoadState(LPCWSTR profile, int index, UINT id) {
  // An id of -1 means the pane's own control id. The mode is decided by that number before the
  // stored values are read, so 41550 comes back as a cover-call pane and 41549 as a plain one.
  const UINT pane_id = id == static_cast<UINT>(-1) ? GetDlgCtrlID() : id;
  if (pane_id > kLastPlainPaneId) EnterCoverCallMode();
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(StateKey(profile, index, id))) {
    // The zeros are the defaults for values missing from the key, which then mean 100% layout and
    // a symbol that is not locked.
    int zoomed = 0;
    int client_info = 0;
    int disable_symbol = 0;
    CString bind;
    CString symbol;
    registry.Read(u"IsDlgZoomOut", zoomed);
    registry.Read(u"IsClientInfo", client_info);
    registry.Read(u"DisableSymbol", disable_symbol);
    if (registry.Read(u"SeedDialogBind", bind)) m_strSeedDialogBind = Narrow(bind);
    if (registry.Read(u"Symbol", symbol) && !symbol.IsEmpty()) {
      m_strSymbol = symbol;
      if (GetSafeHwnd() != nullptr) {
        // The edit is filled before OnSymbolChanged, which handles the symbol as if it had been
        // entered. Without a window only the member is set.
        UpdateData(FALSE);
        OnSymbolChanged();
      }
    }
    // The symbol is checked before the lock is restored. One that is no longer known is cleared
    // and left editable, so the person is not stuck with a locked, empty field.
    const bool known = NormaliseSymbolText();
    if (disable_symbol) {
      m_bKeepSymbol = known ? 1 : 0;
      CheckDlgButton(kKeepSymbol, m_bKeepSymbol ? BST_CHECKED : BST_UNCHECKED);
      m_SymbolEdit.EnableWindow(!m_bKeepSymbol);
    }
    if (zoomed == 1 && !m_bZoomedOut) ZoomTo(true);
    if (zoomed == 0 && m_bZoomedOut) ZoomTo(false);
  }
  return CRCPaneDialog::LoadState(profile, index, id);
}

BOOL CADVOrderDlg::SaveState(LPCWSTR profile, int index, UINT id) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(StateKey(profile, index, id))) {
    CString symbol;
    // Taken from the edit, so a symbol typed but not yet applied is saved too. After the window
    // has gone the text stays empty.
    if (m_SymbolEdit.GetSafeHwnd() != nullptr) m_SymbolEdit.GetWindowText(symbol);
    registry.Write(u"IsDlgZoomOut", m_bZoomedOut ? 1 : 0);
    registry.Write(u"DisableSymbol", m_bKeepSymbol ? 1 : 0);
    registry.Write(u"Symbol", symbol.GetString());
    if (!m_strSeedDialogBind.empty()) registry.Write(u"SeedDialogBind", Wide(m_strSeedDialogBind.c_str()).GetString());
  }
  return CRCPaneDialog::SaveState(profile, index, id);
}

void CADVOrderDlg::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    // The stop-limit panel or the date row is closed before the base class stores its part, so
    // that the extra height is not in the pane by then.
    if (m_nCurrentKind == 4) {
      ShowPanel(4, false);
    } else if (m_nCurrentKind == 0 && m_nValidity == kDate) {
      ShowDateRow(false);
    }
  }
  CRCPaneDialog::Serialize(archive);
}

// Replaces what was typed with the symbol as the database spells it and answers whether it is
// known. An empty edit gives false without a message; an unknown symbol is cleared, gets the focus
// and is reported.
bool CADVOrderDlg::NormaliseSymbolText() {
  if (m_SymbolEdit.GetSafeHwnd() == nullptr) return false;
  CString text;
  m_SymbolEdit.GetWindowText(text);
  if (text.IsEmpty()) return false;
  const DetailPtr record = FindDetail(text);
  if (!record) {
    m_strSymbol.Empty();
    m_SymbolEdit.SetWindowText(u"");
    m_SymbolEdit.SetFocus();
    ShowMessage(kInvalidSymbolText);
    return false;
  }
  m_strSymbol = Wide(record->Symbol);
  m_SymbolEdit.SetWindowText(m_strSymbol);
  return true;
}

// Language -----------------------------------------------------------------------------------

void CADVOrderDlg::SetLang(int language) {
  if (GetSafeHwnd() == nullptr) return;
  CRCPaneDialog::SetLang(language);
  // Refilling a list loses its selection, so the position is noted first and put back only if the
  // new list is long enough.
  const int selected = m_ValidityCombo.GetCurSel();
  if (m_nCoverCallMode != 0) {
    FillValidityList(-1);
  } else {
    FillPlainValidityList();
    if (m_nCurrentKind == 1) {
      FillValidityList(-1);
    } else {
      RefreshValidityForSymbol(selected);
    }
  }
  if (selected >= 0 && selected < m_ValidityCombo.GetCount()) m_ValidityCombo.SetCurSel(selected);
  if (m_nCoverCallMode != 0) {
    FillCoverCallKinds();
  } else {
    const int kind_index = m_KindCombo.GetCurSel();
    FillKindCombo();
    if (kind_index >= 0 && kind_index < m_KindCombo.GetCount()) {
      // FillKindCombo has set both to 0. If m_nKindIndex were not restored, the next kind change
      // would take the plain order as the old kind and leave the open panel standing.
      m_KindCombo.SetCurSel(kind_index);
      m_nKindIndex = kind_index;
    }
  }
  if (m_pCoverCallPanel) {
    m_pCoverCallPanel->SetLang(language);
    if (CWnd* window = m_pCoverCallPanel->GetPanelWindow()) window->Invalidate();
  }
  FillClientTypeList(m_bOption, true);
  if (m_strSymbol.IsEmpty()) {
    SetPaneTitle(nullptr);
  } else if (const DetailPtr record = FindDetail(m_strSymbol)) {
    SetPaneTitle(record.get());
  }
  // Hidden panels are translated as well, because they are reused and not made again when their
  // kind is next chosen.
  for (auto& panel : m_Panels) {
    if (!panel) continue;
    panel->SetLang(language);
    if (CWnd* window = panel->GetPanelWindow()) window->Invalidate();
  }
  m_BuyButton.SetTextAndColor(order_ticket::LoadOrderTicketString(kBuyButton), RGB(255, 255, 255));
  m_SellButton.SetTextAndColor(order_ticket::LoadOrderTicketString(kSellButton), RGB(255, 255, 255));
  UpdateData(FALSE);
}

CString CADVOrderDlg::DefaultTitle() const {
  return order_ticket::LoadOrderTicketString(m_nCoverCallMode != 0 ? kCoverCallKindsText : kDefaultTitleText);
}

// Languages 1 and 2 take their own name field and any other takes EName. An empty name falls back
// to the default title, as a null record does.
void CADVOrderDlg::SetPaneTitle(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  CString title;
  if (record != nullptr) {
    switch (CConfigData::GetInstance()->GetLangue()) {
      case 1:
        title = order_ticket::WideNameText(record->Tname);
        break;
      case 2:
        title = order_ticket::WideNameText(record->CName);
        break;
      default:
        title = Wide(record->EName);
        break;
    }
  }
  if (title.IsEmpty()) title = DefaultTitle();
  if (GetSafeHwnd() == nullptr) return;
  SetWindowText(title);
  // A floating pane shows its title on the mini frame and a tabbed one on its parent, so the text
  // has to be set on each of them as well as on the pane.
  if (CWnd* frame = GetParentMiniFrame(TRUE)) frame->SetWindowText(title);
  if (CConfigData::GetInstance()->IsMDIEnable() && IsMDITabbed() && GetParent() != nullptr) {
    GetParent()->SetWindowText(title);
  }
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    if (main->GetSafeHwnd() != nullptr) main->PostMessage(kWmMainFrameTitle, kMainFrameTitleCode, 0);
  }
}

void CADVOrderDlg::ShowMessage(UINT text_id) {
  TrvMessageBox(this, order_ticket::LoadOrderTicketString(kWarningText), order_ticket::LoadOrderTicketString(text_id),
                nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
}

// Spaces around the symbol are ignored, and a blank one gives null without a lookup. The shared
// pointer keeps the record alive for as long as the caller holds it, so callers need only check it
// for null.
CADVOrderDlg::DetailPtr CADVOrderDlg::FindDetail(const CString& symbol) const {
  CString trimmed = symbol;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return DetailPtr();
  return CCommData::GetInstance()->GetSymboldetailDB(Narrow(trimmed).c_str());
}
