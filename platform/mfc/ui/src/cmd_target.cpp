#include "mfc/cmd_target.h"

#include <cstdint>
#include <unordered_map>

#include "mfc/menu.h"
#include "mfc/wnd.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code,
                                                     UINT id) {
  for (const AFX_MSGMAP_ENTRY* entry = entries; entry->pfn != nullptr; ++entry) {
    const UINT entryMessage = entry->pRegisteredMessage != nullptr ? *entry->pRegisteredMessage : entry->nMessage;
    if (entryMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID) {
      return entry;
    }
  }
  return nullptr;
}

namespace {

// A window message (no code, no ID) finds its handler by walking the maps of the class and
// its bases, most of them to the end without finding one, and a list's paint sends thousands.
// The maps are static tables, so a thread keeps each answer by the class's map and the
// message. Registered messages, whose numbers come at run time, and WM_NULL, which an entry
// of one not yet registered reads as, are looked up every time.
bool KeepsAnswer(const AFX_MSG_CALL& call) {
  return call.nCode == 0 && call.nID == 0 && call.message != WM_NULL && call.message < 0xC000;
}

std::uint64_t AnswerKey(const AFX_MSGMAP* map, UINT message) {
  return (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(map)) << 16) | message;
}

}  // namespace

BOOL CCmdTarget::DispatchMapMessage(AFX_MSG_CALL& call) {
  const AFX_MSGMAP* const first = GetMessageMap();
  auto find = [&]() -> const AFX_MSGMAP_ENTRY* {
    for (const AFX_MSGMAP* map = first; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
      if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map->lpEntries, call.message, call.nCode, call.nID)) {
        return entry;
      }
    }
    return nullptr;
  };
  const AFX_MSGMAP_ENTRY* entry = nullptr;
  if (KeepsAnswer(call)) {
    thread_local std::unordered_map<std::uint64_t, const AFX_MSGMAP_ENTRY*> answers;
    const auto [kept, added] = answers.try_emplace(AnswerKey(first, call.message), nullptr);
    if (added) kept->second = find();
    entry = kept->second;
  } else {
    entry = find();
  }
  return entry != nullptr ? entry->pfn(this, call) : FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT message = WM_COMMAND;
  UINT code = static_cast<UINT>(nCode);
  if (code != CN_UPDATE_COMMAND_UI) {
    message = HIWORD(code) != 0 ? HIWORD(code) : WM_COMMAND;
    code = LOWORD(code);
  }
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map->lpEntries, message, code, nID);
    if (entry == nullptr) continue;
    if (pHandlerInfo != nullptr) {
      pHandlerInfo->pTarget = this;
      pHandlerInfo->pfn = entry->pfn;
      return TRUE;
    }
    AFX_MSG_CALL call{message, 0, 0, nID, code, pExtra, 0};
    return entry->pfn(this, call);
  }
  return FALSE;
}

void CCmdUI::Enable(BOOL on) {
  if (m_pMenu != nullptr) {
    if (m_pSubMenu == nullptr) {
      m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    }
  } else if (m_pOther != nullptr) {
    // A control that loses the focus by being disabled hands it to the next one.
    if (!on && CWnd::GetFocus() == m_pOther) {
      CWnd* parent = m_pOther->GetParent();
      if (parent != nullptr) parent->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
    }
    m_pOther->EnableWindow(on);
  }
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu != nullptr) {
    if (m_pSubMenu == nullptr) {
      m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    }
  } else if (m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) != 0) {
    m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
  }
}

void CCmdUI::SetRadio(BOOL on) {
  if (m_pMenu != nullptr && m_pSubMenu == nullptr) {
    m_pMenu->CheckMenuRadioItem(m_nIndex, m_nIndex, on ? m_nIndex : static_cast<UINT>(-1), MF_BYPOSITION);
    if (!on) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | MF_UNCHECKED);
    return;
  }
  SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(LPCWSTR text) {
  if (m_pMenu != nullptr) {
    if (m_pSubMenu != nullptr) return;
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & ~MF_POPUP), m_nID, text);
  } else if (m_pOther != nullptr) {
    m_pOther->SetWindowText(text);
  }
}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return;
  m_bEnableChanged = FALSE;
  // An update handler that sets only the check or the text leaves enabling to whether the
  // command has a handler, as when there is no update handler at all.
  target->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
  if (disableIfNoHandler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
}
