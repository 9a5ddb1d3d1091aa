/*
 * Creates tooltip controls by kind, using the class and look registered for that kind.
 * SetTooltipParams fills one slot per kind bit, and CreateToolTip looks the slot up through the
 * global manager, falling back to a plain CToolTipCtrl. The application object makes the tooltip
 * and keyboard managers and publishes them in the globals.
 */
#include "mfc/tooltip_manager.h"

#include <bit>

#include "mfc/win_app.h"
#include "win32/commctrl.h"
#include "win32/input.h"

CTooltipManager* afxTooltipManager = nullptr;
CKeyboardManager* afxKeyboardManager = nullptr;

IMPLEMENT_DYNCREATE(CMFCToolTipCtrl, CToolTipCtrl)

CMFCToolTipCtrl::CMFCToolTipCtrl(CMFCToolTipInfo* pParams) { SetParams(pParams); }

void CMFCToolTipCtrl::SetParams(CMFCToolTipInfo* pParams) {
  m_Params = pParams != nullptr ? *pParams : CMFCToolTipInfo();
  ApplyParams();
}

void CMFCToolTipCtrl::ApplyParams() {
  // Without a window the settings just stay in m_Params; SetParams has to run again after Create
  // to send them.
  if (m_hWnd == nullptr) return;
  // A colour of -1 leaves the control's own colour in place.
  if (m_Params.m_clrFill != static_cast<COLORREF>(-1)) SetTipBkColor(m_Params.m_clrFill);
  if (m_Params.m_clrText != static_cast<COLORREF>(-1)) SetTipTextColor(m_Params.m_clrText);
  SetMaxTipWidth(m_Params.m_nMaxDescrWidth);
}

namespace {

// The slot of a single kind bit, -1 for none.
int SlotOf(UINT type) {
  // A lookup needs exactly one kind: 4 gives slot 2, while 6 has two bits set and gives -1.
  if (type == 0 || !std::has_single_bit(type)) return -1;
  const int slot = std::countr_zero(type);
  return slot < AFX_TOOLTIP_TYPES ? slot : -1;
}

}  // namespace

CTooltipManager::CTooltipManager() = default;

CTooltipManager::~CTooltipManager() {
  if (afxTooltipManager == this) afxTooltipManager = nullptr;
}

void CTooltipManager::SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC, CMFCToolTipInfo* pParams) {
  if (pRTC != nullptr && !pRTC->IsDerivedFrom(RUNTIME_CLASS(CToolTipCtrl))) return;
  for (int slot = 0; slot < AFX_TOOLTIP_TYPES; ++slot) {
    // Here several kinds may be combined: nTypes 5 fills slots 0 and 2 with the same class and
    // settings.
    if ((nTypes & (1u << slot)) == 0) continue;
    m_classes[slot] = pRTC != nullptr ? pRTC : RUNTIME_CLASS(CMFCToolTipCtrl);
    m_params[slot] = pParams != nullptr ? *pParams : CMFCToolTipInfo();
    m_set[slot] = true;
  }
}

CRuntimeClass* CTooltipManager::GetClass(UINT nType) const {
  const int slot = SlotOf(nType);
  return slot >= 0 && m_set[slot] ? m_classes[slot] : nullptr;
}

const CMFCToolTipInfo* CTooltipManager::GetParams(UINT nType) const {
  const int slot = SlotOf(nType);
  // Points into the manager's own array, so a later SetTooltipParams for this kind changes what
  // the caller sees.
  return slot >= 0 && m_set[slot] ? &m_params[slot] : nullptr;
}

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType) {
  pToolTip = nullptr;
  CRuntimeClass* made_class = afxTooltipManager != nullptr ? afxTooltipManager->GetClass(nType) : nullptr;
  if (made_class != nullptr) {
    pToolTip = DYNAMIC_DOWNCAST(CToolTipCtrl, made_class->CreateObject());
  }
  if (pToolTip == nullptr) pToolTip = new CToolTipCtrl;
  if (!pToolTip->Create(pWndParent, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
    delete pToolTip;
    pToolTip = nullptr;
    return FALSE;
  }
  if (auto* styled = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, pToolTip)) {
    // Runs after Create, because the colours and width go to a live window. A styled control can
    // only have come from the manager's class, so the global is not null here.
    styled->SetParams(const_cast<CMFCToolTipInfo*>(afxTooltipManager->GetParams(nType)));
  }
  return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& pToolTip) {
  if (pToolTip == nullptr) return;
  if (pToolTip->m_hWnd != nullptr) pToolTip->DestroyWindow();
  delete pToolTip;
  pToolTip = nullptr;
}

BOOL CKeyboardManager::IsKeyPrintable(UINT nChar) {
  // Compares virtual-key codes, not characters; letter keys have the codes of the capitals.
  return (nChar >= '0' && nChar <= '9') || (nChar >= 'A' && nChar <= 'Z') || nChar == VK_SPACE ||
         (nChar >= VK_NUMPAD0 && nChar <= VK_DIVIDE) || (nChar >= 0xBA && nChar <= 0xE2);
}

BOOL CWinAppEx::InitTooltipManager() {
  if (afxTooltipManager != nullptr) return FALSE;
  m_pTooltipManager = new CTooltipManager;
  afxTooltipManager = m_pTooltipManager;
  return TRUE;
}

BOOL CWinAppEx::InitKeyboardManager() {
  if (afxKeyboardManager != nullptr) return FALSE;
  m_pKeyboardManager = new CKeyboardManager;
  afxKeyboardManager = m_pKeyboardManager;
  return TRUE;
}
