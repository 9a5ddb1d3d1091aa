// The pane factory: control IDs, captions and icons from the pane table, creation by class
// and by command, the pane lists, the MDI children of panes and the closing of a pane.
#include <algorithm>
#include <initializer_list>
#include <set>

#include "base/logging.h"
#include "candle/kchart_panes.h"
#include "common_api/safe_close.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "torvi/mainfrm.h"
#include "torvi/master.h"
#include "torvi/mdi_child_frames.h"
#include "torvi/message_dock_pane.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widget_module.h"
#include "win32/gdi_icon.h"
#include "win32/system_metrics.h"

namespace {

using namespace torvi::frame;

// The quote board pane starts as a market price or an option price pane by its caption.
constexpr UINT kMarketPriceCaptionText = 41007;
// CreatePaneByClass compares the new pane's caption with these two texts and sends the pane the
// message that matches, so a change to either text number changes which panes get it.
constexpr UINT kOptionsPriceCaptionText = 41006;
// The advanced K-line chart pane floats at its own size.
const CSize kAdvKChartSize(1050, 620);
// This size is the rectangle the pane is created with; MakeChartPane then floats the pane at the
// client area it got from it.
const CSize kTickChartSize(500, 400);
// OpenKChartPane uses this size for plain and advanced charts alike, whereas kAdvKChartSize
// applies when DefaultFloatRect places an advanced chart.
const CSize kKChartSize(1050, 620);

// A null pane answers false, so callers can pass the result of a lookup or a cast without testing
// it first.
bool IsRcPane(const CObject* pane) {
  return pane != nullptr &&
         (pane->IsKindOf(RUNTIME_CLASS(CRCDockablePane)) || pane->IsKindOf(RUNTIME_CLASS(CRCPaneDialog)));
}

// ClosePane saves a pane's state under this section and DefaultFloatRect loads it from there, so
// both must go on using the same path or a saved rectangle is not found. Without a CWinAppEx
// application the section is an empty string.
CString RegistrySection() {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  return app != nullptr ? app->GetRegSectionPath() : CString();
}

// A floating pane's frame opens inside the work area: a place that would take its right or
// bottom edge past it (a wide chart at a quarter of a small screen) moves it back, so that
// its caption and caption buttons are within a person's reach.
void KeepFloatingFrameInWorkArea(CBasePane& pane) {
  // A pane that is docked or tabbed has no mini-frame; the null that comes back for it ends the
  // method without a move.
  CPaneFrameWnd* frame = pane.GetParentMiniFrame(TRUE);
  RECT work{};
  if (frame == nullptr || !frame->GetSafeHwnd() || !::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return;
  CRect place;
  frame->GetWindowRect(&place);
  // The far edge is fitted first and the near edge last, so the near edge wins when both cannot
  // fit. With a work area of 0 to 1366 and a 1050 wide frame at 341, min gives 316 and max keeps
  // it. With a work area of 0 to 1024 and the frame at 256, min gives -26 and max brings it to 0.
  const LONG left = std::max<LONG>(std::min<LONG>(place.left, work.right - place.Width()), work.left);
  const LONG top = std::max<LONG>(std::min<LONG>(place.top, work.bottom - place.Height()), work.top);
  if (left == place.left && top == place.top) return;
  frame->SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// One side of a new MDI child's place within the MDI client, from `start` to `end`: moved
// back to end inside, and cut when it is longer than the client. A cut child keeps its
// cascade step when that step is small, so that children opened one after another still
// show their captions rather than all covering the first.
std::pair<LONG, LONG> FitSpan(LONG start, LONG length, LONG first, LONG last) {
  // The result is a start and a length, not a start and an end. For a client of 0 to 900 and a
  // length of 1050, a start of 26 is a step within 900 / 4 = 225 and gives {26, 874}; a start of
  // 300 is beyond it and gives {0, 900}.
  const LONG room = last - first;
  if (length > room) {
    const LONG step = start - first;
    return step >= 0 && step <= room / 4 ? std::pair{start, last - start} : std::pair{first, room};
  }
  // A length that fits is kept and only the start moves: in a client of 0 to 900, a start of 500
  // with a length of 600 becomes 300.
  return {std::max<LONG>(std::min<LONG>(start, last - length), first), length};
}

// A new MDI child at its cascade place and its pane's size can reach past the MDI client (a
// K-line chart is wider than a small main window): all of it, its caption and borders, is
// brought inside.
void FitChildInMDIClient(CWnd& child) {
  const HWND client_window = ::GetParent(child.GetSafeHwnd());
  CRect client;
  // An empty client area, as a minimised main window has, gives nothing to fit into, so the child
  // keeps its place instead of being cut to zero size.
  if (client_window == nullptr || !::GetClientRect(client_window, &client) || client.IsRectEmpty()) return;
  CRect place;
  child.GetWindowRect(&place);
  ::MapWindowPoints(nullptr, client_window, reinterpret_cast<POINT*>(&place), 2);
  // The rectangle is in client coordinates of the parent by now, which is what SetWindowPos
  // expects for a child window; screen coordinates here would shift the child by the position of
  // the MDI client.
  const auto [left, width] = FitSpan(place.left, place.Width(), client.left, client.right);
  const auto [top, height] = FitSpan(place.top, place.Height(), client.top, client.bottom);
  if (left == place.left && top == place.top && width == place.Width() && height == place.Height()) return;
  child.SetWindowPos(nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A pane object that never became a window is freed here; one with a window frees itself
// when the window goes.
void DiscardPane(CWnd* pane) {
  if (pane == nullptr) return;
  // After either branch the caller must treat its pointer as dead, which is why the creation
  // methods return null straight after this call.
  if (pane->GetSafeHwnd()) {
    pane->DestroyWindow();
  } else {
    delete pane;
  }
}

}  // namespace

CString CMainFrame::GetPaneTitle(UINT id) { return torvi::PaneTitle(id); }

int CMainFrame::GetPaneIconIndex(UINT id) { return torvi::PaneIconIndex(id); }

// Answers null for a negative index, a list that is not loaded or an index past its end, and
// SetPaneIcon takes that null as no icon. Otherwise ExtractIcon makes a new icon handle, which has
// to be destroyed by whoever ends up with it; ClosePane does so for the RC panes.
HICON CMainFrame::CreatePaneIconAt(int index, bool second_list) {
  CMFCToolBarImages& images = second_list ? m_SecondPaneIcons : m_PaneIcons;
  if (index < 0 || !images.IsValid() || index >= images.GetCount()) return nullptr;
  return images.ExtractIcon(index);
}

HICON CMainFrame::CreatePaneIcon(UINT id) {
  bool second_list = false;
  // The table lookup also sets second_list, so the index has a meaning only together with the list
  // it was given for.
  const int index = torvi::PaneIconIndex(id, &second_list);
  // The table's icons lie inside the lists the frame loaded.
  DCHECK(index < 0 || !(second_list ? m_SecondPaneIcons : m_PaneIcons).IsValid() ||
         index < (second_list ? m_SecondPaneIcons : m_PaneIcons).GetCount())
      << "pane " << id << " icon " << index;
  return CreatePaneIconAt(index, second_list);
}

// FALSE sets the small icon, the same one that ClosePane and ControlBarToTabbedDocument ask for
// with ICON_SMALL. Setting an icon does not make the window its owner.
void CMainFrame::SetPaneIcon(CWnd& pane, HICON icon) {
  if (icon != nullptr && pane.GetSafeHwnd()) pane.SetIcon(icon, FALSE);
}

// Where a pane is looked for depends on the mode: outside MDI mode the docking manager is asked,
// its mini-frames included; in MDI mode the children of the MDI client are walked and the pane
// tabbed in each is compared. A pane that is hidden but still has its window is found too, so its
// ID counts as taken.
CWnd* CMainFrame::FindPaneByID(UINT id) {
  if (!m_bMDIMode) {
    CDockingManager* docking = GetDockingManager();
    return docking != nullptr ? docking->FindPaneByID(id, TRUE) : nullptr;
  }
  for (CWnd* child = m_hWndMDIClient ? CWnd::FromHandle(::GetWindow(m_hWndMDIClient, GW_CHILD)) : nullptr;
       child != nullptr; child = CWnd::FromHandle(::GetWindow(child->m_hWnd, GW_HWNDNEXT))) {
    // FromHandle may hand out a temporary CWnd for a window MFC has no object for. The permanent
    // map holds the real C++ objects, so the cast to CMDIChildWndEx can succeed only on those.
    auto* mdi_child = DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(child->m_hWnd));
    if (mdi_child == nullptr) continue;
    CDockablePane* pane = mdi_child->GetTabbedPane();
    if (pane != nullptr && ::IsWindow(pane->GetSafeHwnd()) && static_cast<UINT>(pane->GetDlgCtrlID()) == id) {
      return pane;
    }
  }
  return nullptr;
}

// Picks a rectangle in a fixed order: the saved floating rectangle if wanted and present, the
// fixed size for an advanced chart, the dialog's own size for a pane dialog, and otherwise the
// middle half of the screen. On a 1920 by 1080 screen that last one is (480, 270) to (1440, 810).
CRect CMainFrame::DefaultFloatRect(CBasePane* pane, bool saved_rect_wanted) {
  const CSize screen = ScreenSize();
  CRect start(screen.cx / 4, screen.cy / 4, screen.cx * 3 / 4, screen.cy * 3 / 4);
  if (CDockingManager* docking = GetDockingManager()) {
    const CObList& frames = docking->GetMiniFrames();
    for (POSITION pos = frames.GetHeadPosition(); pos != nullptr;) {
      auto* popup = DYNAMIC_DOWNCAST(CPopupPaneCaptionFrameWnd, frames.GetNext(pos));
      if (popup == nullptr || !popup->GetSafeHwnd()) continue;
      CRect place;
      popup->GetWindowRect(&place);
      // The first popup caption frame with a window sets the cascade: if it stands at (600, 300),
      // the new pane starts at (620, 320) and keeps its size. The other frames are not looked at.
      start.OffsetRect(place.left + 20 - start.left, place.top + 20 - start.top);
      break;
    }
  }
  if (pane == nullptr) return start;
  // The index and ID of -1 make MFC file the state under the pane's control ID, matching the
  // SaveState call in ClosePane. An empty saved rectangle counts as none and falls through to the
  // computed ones.
  if (saved_rect_wanted && pane->LoadState(RegistrySection(), -1, static_cast<UINT>(-1)) &&
      !pane->m_recentDockInfo.m_rectRecentFloatingRect.IsRectEmpty()) {
    return pane->m_recentDockInfo.m_rectRecentFloatingRect;
  }
  if (pane->IsKindOf(KChartX::GetChartXPaneRT())) {
    return CRect(start.TopLeft(), kAdvKChartSize);
  }
  // A dialog keeps the client size it was created with, and the frame is added around it. A client
  // of 400 by 300 with an 8 pixel frame and a 23 pixel caption gives 416 by 331.
  if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) {
    CRect client;
    dialog->GetClientRect(&client);
    const int width = client.Width() + 2 * GetSystemMetrics(SM_CXSIZEFRAME);
    const int height = client.Height() + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    return CRect(start.TopLeft(), CSize(width, height));
  }
  return start;
}

CBasePane* CMainFrame::CreatePaneByClass(CRuntimeClass* pane_class, UINT first_id, UINT last_id, UINT, int icon) {
  // 0 is no control ID: the search below answers it for a full range.
  DCHECK_NE(first_id, 0u);
  // Each open pane of a range holds one control ID, and the first free one is used for the next.
  // When the whole range is taken the method returns null, so the range also limits how many such
  // panes can be open together. The unnamed fourth parameter is not used.
  DCHECK_LE(first_id, last_id);
  if (pane_class == nullptr) return nullptr;
  UINT id = 0;
  for (UINT candidate = first_id; candidate <= last_id; ++candidate) {
    if (FindPaneByID(candidate) == nullptr) {
      id = candidate;
      break;
    }
  }
  if (id == 0) return nullptr;
  // The title belongs to the control ID, so it can be fetched only after the search has settled
  // which ID the pane gets.
  const CString caption = GetPaneTitle(id);
  CBasePane* pane = nullptr;
  // The class is checked before the object is made, so the static_cast on the result of
  // CreateObject holds. A class outside the accepted families ends in the last branch with no
  // object made.
  if (pane_class->IsDerivedFrom(RUNTIME_CLASS(CRCPaneDialog))) {
    auto* dialog = static_cast<CRCPaneDialog*>(pane_class->CreateObject());
    if (dialog == nullptr) return nullptr;
    if (!dialog->Create(caption, this, kPaneDialogStyle, id)) {
      DiscardPane(dialog);
      return nullptr;
    }
    pane = dialog;
  } else if (pane_class->IsDerivedFrom(RUNTIME_CLASS(CRCDockablePane)) ||
             pane_class->IsDerivedFrom(KChartX::GetChartXPaneRT())) {
    // The outside chart library's advanced K-line pane is a dockable pane of its own, made
    // as the RC dockable panes are; the default float rectangle gives it its size.
    auto* dockable = static_cast<CDockablePane*>(pane_class->CreateObject());
    if (dockable == nullptr) return nullptr;
    if (!dockable->Create(caption, this, kDockablePaneRect, TRUE, id, kDockablePaneStyle, kDockablePaneTabStyle,
                          kDockablePaneBarStyle)) {
      DiscardPane(dockable);
      return nullptr;
    }
    pane = dockable;
  } else {
    return nullptr;
  }
  SetPaneIcon(*pane, CreatePaneIconAt(icon));
  auto* floating = static_cast<CPane*>(pane);
  // The pane floats even when it is about to become a tabbed document, because
  // ControlBarToTabbedDocument takes the child's size from the floating frame. The last argument
  // keeps it hidden until it has been moved into the work area. Only IDs of the advanced price
  // depth range ask for their saved rectangle.
  floating->FloatPane(
      DefaultFloatRect(pane, pane_class->IsDerivedFrom(RUNTIME_CLASS(CRCPaneDialog)) == FALSE &&
                                 id >= torvi::kAdvPriceDepthPanes.first_id && id <= torvi::kAdvPriceDepthPanes.last_id),
      DM_UNKNOWN, false);
  KeepFloatingFrameInWorkArea(*pane);
  if (m_bMDIMode) {
    // The cast holds because both branches above make a CDockablePane, the pane dialogs being
    // dockable panes too.
    static_cast<CDockablePane*>(pane)->ConvertToTabbedDocument(TRUE);
  } else {
    ShowPane(pane, TRUE, FALSE, TRUE);
  }
  pane->ShowWindow(SW_SHOW);
  // The caption is compared with the text of the language in use, not with a fixed string. The
  // message is sent after the pane has its window, and it carries the control ID.
  if (caption == torvi::CaptionOf(torvi::LanguageText(kMarketPriceCaptionText))) {
    pane->SendMessage(WM_QUOTE_PANE_MARKET_PRICE, id, 0);
  } else if (caption == torvi::CaptionOf(torvi::LanguageText(kOptionsPriceCaptionText))) {
    pane->SendMessage(WM_QUOTE_PANE_OPTION_PRICE, id, 0);
  }
  UpdateOpenedWindowMenu();
  return pane;
}

// On FALSE the object still belongs to the caller, which has to discard it. The pane is created
// and shown but not yet floated at a chosen place; OnShowPane and OnOpenPriceDepth do that next.
BOOL CMainFrame::CreatePaneDialogWindow(CRCPaneDialog* pane, UINT id) {
  if (pane == nullptr || !pane->Create(GetPaneTitle(id), this, kPaneDialogStyle, id)) return FALSE;
  SetPaneIcon(*pane, CreatePaneIcon(id));
  pane->ShowWindow(SW_SHOW);
  return TRUE;
}

// The command number doubles as the pane's control ID, which is how FindPaneByID can later tell
// that the command's pane is already open. The result has a window but no floating place yet, and
// is null for a command outside the single pane table or when creation fails.
CWnd* CMainFrame::CreatePaneByCommand(UINT command) {
  const torvi::SinglePane* single = torvi::FindSinglePane(command);
  if (single == nullptr) return nullptr;
  CObject* object = nullptr;
  switch (single->maker) {
    case torvi::PaneMaker::kSystemMessage:
      object = new CMessageDockPane;
      break;
    case torvi::PaneMaker::kLateTrade:
      object = CMaster().CreateLateTradeDlg();
      break;
    case torvi::PaneMaker::kLibrary:
      // The table entry holds a pointer to member that picks one library's record out of the pane
      // hooks, so a new library pane needs a table entry and a hook but no case here.
      object = MakePaneObject(ModuleHooks().panes.*(single->library));
      break;
  }
  if (object == nullptr) return nullptr;
  if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, object)) {
    if (CreatePaneDialogWindow(dialog, command)) return dialog;
    DiscardPane(dialog);
    return nullptr;
  }
  auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, object);
  if (dockable == nullptr) {
    // The object is of neither pane kind and was never given a window, so it is deleted directly.
    delete object;
    return nullptr;
  }
  const CString caption = torvi::CaptionOf(torvi::LanguageText(torvi::PaneTitleTextId(command)), false);
  if (!dockable->Create(caption, this, kDockablePaneRect, TRUE, command, kDockablePaneStyle, kDockablePaneTabStyle,
                        kDockablePaneBarStyle)) {
    DiscardPane(dockable);
    return nullptr;
  }
  SetPaneIcon(*dockable, CreatePaneIcon(command));
  return dockable;
}

// Makes one chart pane of the given class and size, floats it and shows it at once, as the last
// argument of FloatPane is true. The caller picks a free ID beforehand and sets the symbol
// afterwards.
CDockablePane* CMainFrame::MakeChartPane(CRuntimeClass* pane_class, UINT id, UINT text_id, int icon,
                                         const CSize& size) {
  auto* pane = pane_class != nullptr ? DYNAMIC_DOWNCAST(CDockablePane, pane_class->CreateObject()) : nullptr;
  if (pane == nullptr) return nullptr;
  const CString caption = torvi::CaptionOf(torvi::LanguageText(text_id));
  if (!pane->Create(caption, this, CRect(CPoint(0, 0), size), TRUE, id, kDockablePaneStyle, kDockablePaneTabStyle,
                    kDockablePaneBarStyle)) {
    DiscardPane(pane);
    return nullptr;
  }
  SetPaneIcon(*pane, CreatePaneIconAt(icon));
  const CSize screen = ScreenSize();
  CRect place;
  pane->GetClientRect(&place);
  // The start is a quarter of the screen in both directions, without the cascade of
  // DefaultFloatRect: on a 1920 by 1080 screen each chart pane opens at (480, 270) before the work
  // area check.
  place.OffsetRect(screen.cx / 4, screen.cy / 4);
  pane->FloatPane(place, DM_UNKNOWN, true);
  KeepFloatingFrameInWorkArea(*pane);
  return pane;
}

CDockablePane* CMainFrame::OpenTickChartPane(const CString& symbol) {
  const PaneClassHooks& tick_chart = ModuleHooks().panes.tick_chart;
  if (tick_chart.runtime_class == nullptr) return nullptr;
  // Taken IDs are skipped and the first free one settles the outcome: the pane is made or null is
  // returned, with no second try on a later ID. Null also comes back when the whole range is in
  // use.
  for (UINT id = torvi::kTickChartPanes.first_id; id <= torvi::kTickChartPanes.last_id; ++id) {
    if (FindPaneByID(id) != nullptr) continue;
    CDockablePane* pane = MakeChartPane(tick_chart.runtime_class, id, torvi::kTickChartPanes.text_id,
                                        torvi::kTickChartPanes.icon, kTickChartSize);
    if (pane == nullptr) return nullptr;
    // With an empty symbol, as the ribbon command sends it, the pane opens without one being set.
    if (!symbol.IsEmpty() && tick_chart.set_text) tick_chart.set_text(*pane, symbol);
    if (m_bMDIMode) pane->ConvertToTabbedDocument(FALSE);
    UpdateOpenedWindowMenu();
    return pane;
  }
  return nullptr;
}

CDockablePane* CMainFrame::OpenKChartPane(const CString& symbol, int chart_type, bool advanced) {
  const torvi::PaneRange& range = advanced ? torvi::kAdvKChartPanes : torvi::kKChartPanes;
  constexpr UINT kAdvancedBySymbolText = 44646;
  for (UINT id = range.first_id; id <= range.last_id; ++id) {
    if (FindPaneByID(id) != nullptr) continue;
    CRuntimeClass* pane_class = advanced ? KChartX::GetChartXPaneRT() : KChartM::GetKChartPane();
    // An advanced chart opened here takes its own caption text instead of the one of its range,
    // while both kinds share the icon of the plain K-line range.
    CDockablePane* pane = MakeChartPane(pane_class, id, advanced ? kAdvancedBySymbolText : range.text_id,
                                        torvi::kKChartPanes.icon, kKChartSize);
    if (pane == nullptr) return nullptr;
    // The symbol and type are handed over even when the symbol is empty, unlike in
    // OpenTickChartPane. The two chart libraries each have their own setter, so the branch must
    // match the class chosen above.
    if (advanced) {
      KChartX::SetSymbolAndType(pane, symbol, chart_type);
    } else {
      KChartM::SetSymbolAndType(pane, symbol, chart_type);
    }
    if (m_bMDIMode) pane->ConvertToTabbedDocument(FALSE);
    UpdateOpenedWindowMenu();
    return pane;
  }
  return nullptr;
}

// Pane lists --------------------------------------------------------------------------------

std::vector<CDockablePane*> CMainFrame::GetVisibleRcPanes(bool include_hidden) {
  std::vector<CDockablePane*> panes;
  // Panes are counted by control ID, so a pane that is listed twice is returned once, at its first
  // position.
  std::set<UINT> ids;
  const auto keep = [&](CDockablePane* pane, bool visible) {
    if (!IsRcPane(pane) || !pane->GetSafeHwnd() || (!visible && !include_hidden)) return;
    if (ids.insert(static_cast<UINT>(pane->GetDlgCtrlID())).second) panes.push_back(pane);
  };
  if (m_bMDIMode) {
    for (HWND child = m_hWndMDIClient ? ::GetWindow(m_hWndMDIClient, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      auto* mdi_child = DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(child));
      if (mdi_child == nullptr || mdi_child->GetTabbedPane() == nullptr) continue;
      CDockablePane* pane = mdi_child->GetTabbedPane();
      // The child's own WS_VISIBLE style is tested, not IsWindowVisible, which would also answer
      // false for a shown child whenever the main window itself is hidden.
      keep(pane, (mdi_child->GetStyle() & WS_VISIBLE) != 0 && pane->IsVisible());
    }
    return panes;
  }
  CDockingManager* docking = GetDockingManager();
  if (docking == nullptr) return panes;
  CObList list;
  // Auto-hidden panes are left out here and tabbed ones included; GetPanesOfClass asks for the
  // auto-hidden ones as well.
  docking->GetPaneList(list, FALSE, nullptr, TRUE);
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    auto* pane = DYNAMIC_DOWNCAST(CDockablePane, list.GetNext(pos));
    if (pane != nullptr && !pane->IsMDITabbed()) keep(pane, pane->IsVisible() != FALSE);
  }
  return panes;
}

std::vector<CDockablePane*> CMainFrame::GetVisiblePanesWithCharts() {
  std::vector<CDockablePane*> panes = GetVisibleRcPanes();
  for (CRuntimeClass* chart_class : {KChartM::GetKChartPane(), KChartX::GetChartXPaneRT()}) {
    for (CDockablePane* pane : GetPanesOfClass(chart_class)) {
      // Charts are appended after the RC panes, and the search keeps one that is already in the
      // list from appearing twice.
      if (pane->GetSafeHwnd() != nullptr && pane->IsVisible() &&
          std::find(panes.begin(), panes.end(), pane) == panes.end()) {
        panes.push_back(pane);
      }
    }
  }
  return panes;
}

// Hidden panes are included, as no visibility is tested. In MDI mode the order is the Z order from
// the topmost child down; otherwise it is the order of the docking manager's list. A null class
// gives an empty list, which lets callers pass a hook's class unchecked.
std::vector<CDockablePane*> CMainFrame::GetPanesOfClass(CRuntimeClass* pane_class) {
  std::vector<CDockablePane*> panes;
  if (pane_class == nullptr) return panes;
  if (m_bMDIMode) {
    for (HWND child = m_hWndMDIClient ? ::GetWindow(m_hWndMDIClient, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      auto* mdi_child = DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(child));
      CDockablePane* pane = mdi_child != nullptr ? mdi_child->GetTabbedPane() : nullptr;
      if (pane != nullptr && pane->IsKindOf(pane_class)) panes.push_back(pane);
    }
    return panes;
  }
  CDockingManager* docking = GetDockingManager();
  if (docking == nullptr) return panes;
  CObList list;
  docking->GetPaneList(list, TRUE, pane_class, TRUE);
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    panes.push_back(DYNAMIC_DOWNCAST(CDockablePane, list.GetNext(pos)));
  }
  return panes;
}

// Because of the order of GetPanesOfClass, the last pane in MDI mode is the one lowest in the Z
// order, not the newest or the active one.
CDockablePane* CMainFrame::GetLastPaneOfClass(CRuntimeClass* pane_class) {
  const std::vector<CDockablePane*> panes = GetPanesOfClass(pane_class);
  return panes.empty() ? nullptr : panes.back();
}

// Takes one pane from each floating frame and returns them as a copy, so a caller may show or move
// panes without walking a docking manager list that changes under it.
std::vector<CBasePane*> CMainFrame::GetMiniFramePanes() {
  std::vector<CBasePane*> panes;
  CDockingManager* docking = GetDockingManager();
  if (docking == nullptr) return panes;
  const CObList& frames = docking->GetMiniFrames();
  for (POSITION pos = frames.GetHeadPosition(); pos != nullptr;) {
    auto* frame = DYNAMIC_DOWNCAST(CPaneFrameWnd, frames.GetNext(pos));
    if (frame == nullptr || !frame->GetSafeHwnd()) continue;
    if (auto* pane = DYNAMIC_DOWNCAST(CBasePane, frame->GetPane())) panes.push_back(pane);
  }
  return panes;
}

// MDI children -------------------------------------------------------------------------------

CMDIChildWndEx* CMainFrame::ControlBarToTabbedDocument(CDockablePane* pBar) {
  // Null is the answer for a missing pane, one without a window and one already tabbed. Otherwise
  // a child of a fitting class is created, adopts the pane, and then gets its place.
  if (pBar == nullptr || !pBar->GetSafeHwnd() || pBar->IsMDITabbed()) return nullptr;
  CRuntimeClass* child_class = RUNTIME_CLASS(CNoResizePaneMDIChildWndEx);
  const CRuntimeClass* price_alert_class = ModuleHooks().panes.price_alert.runtime_class;
  // The account pane and the price alert pane are tested before IsResizable, since a resizable one
  // of them would otherwise get the general child class.
  if (pBar == m_pClientAccountPane.get()) {
    child_class = RUNTIME_CLASS(CCloseToHideMDIChildWndEx);
  } else if (price_alert_class != nullptr && pBar->IsKindOf(price_alert_class)) {
    child_class = RUNTIME_CLASS(PriceAlertMDIChildWndEx);
  } else if (pBar->IsResizable()) {
    child_class = RUNTIME_CLASS(CPaneMDIChildWndEx);
  }
  // The floating state and rectangle are noted on the pane while it still has its mini-frame; once
  // the child has adopted it, there is no frame to read them from.
  pBar->m_recentDockInfo.m_bRecentFloatingState = pBar->IsFloating();
  if (CPaneFrameWnd* mini = pBar->GetParentMiniFrame(TRUE)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    mini->GetWindowPlacement(&placement);
    pBar->m_recentDockInfo.m_rectRecentFloatingRect = placement.rcNormalPosition;
  }
  // Taken before the pane leaves its floating frame: a frame that cannot be resized then
  // records its rectangle without its caption and border, which would cut the child short.
  const CRect remembered = pBar->m_recentDockInfo.m_rectRecentFloatingRect;
  auto* child = static_cast<CMDIChildWndEx*>(child_class->CreateObject());
  const HICON icon = reinterpret_cast<HICON>(pBar->SendMessage(WM_GETICON, ICON_SMALL, 0));
  // AfxRegisterWndClass derives the class name from its arguments, so children with different
  // icons get different window classes.
  const LPCWSTR window_class =
      AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), icon);
  CString title;
  pBar->GetWindowText(title);
  constexpr DWORD kChildStyle = 0x40CF8000;
  if (!child->Create(window_class, title, kChildStyle, rectDefault, this)) {
    DiscardPane(child);
    return nullptr;
  }
  // The child carries the main frame's menu and accelerators as its own, so they stay in force
  // while it is the active child.
  child->m_hMenuShared = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
  child->m_hAccelShared = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
  child->SetWindowText(title);
  child->AddTabbedPane(pBar);
  // This has to follow AddTabbedPane, because RestoreMDIPlacement finds the child as the pane's
  // parent. Without a stored placement the child keeps its cascade position, takes the size of the
  // former floating frame if there was one, and is fitted into the client.
  if (!RestoreMDIPlacement(pBar)) {
    if (!remembered.IsRectEmpty()) {
      child->SetWindowPos(nullptr, 0, 0, remembered.Width(), remembered.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    FitChildInMDIClient(*child);
  }
  child->ShowWindow(SW_SHOW);
  RecalcLayout();
  // IsWindowVisible also looks at the parents, so null can come back for a child that exists but
  // whose main window is not shown.
  return child->IsWindowVisible() ? child : nullptr;
}

// Looks for a placement in turn in the pane itself, in the account pane hook and in the frame's
// own map of K-line panes; the first that has one wins. With account_pane_only set, just the hook
// is asked. FALSE tells the caller to place the child itself.
BOOL CMainFrame::RestoreMDIPlacement(CObject* pane, bool account_pane_only) {
  WINDOWPLACEMENT placement{};
  CWnd* window = nullptr;
  if (!account_pane_only) {
    if (auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, pane);
        dockable != nullptr && dockable->HasSaveMDIPlacement()) {
      dockable->GetMDIPlacement(&placement);
      window = dockable;
    } else if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane);
               dialog != nullptr && dialog->HasSaveMDIPlacement()) {
      dialog->GetMDIPlacement(&placement);
      window = dialog;
    }
  }
  if (window == nullptr) {
    const auto& saved = ModuleHooks().account_pane_saved_placement;
    auto* account = DYNAMIC_DOWNCAST(CDockablePane, pane);
    if (account != nullptr && saved && saved(*account, &placement)) window = account;
  }
  auto* chart = DYNAMIC_DOWNCAST(CKChartPaneBase, pane);
  if (window == nullptr && !account_pane_only && chart != nullptr &&
      TakeKeptMDIPlacement(static_cast<UINT>(chart->GetDlgCtrlID()), &placement)) {
    window = chart;
  }
  if (window == nullptr) return FALSE;
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, window->GetParent());
  if (child == nullptr) return FALSE;
  // A pane left minimised comes back where the person can see it.
  if (placement.showCmd == SW_SHOWMINIMIZED) placement.showCmd = SW_SHOW;
  // SetWindowPlacement fails unless the length is set, and the structure may have been filled by a
  // library, so it is set again here.
  placement.length = sizeof(placement);
  child->SetWindowPlacement(&placement);
  return TRUE;
}

// A kept placement is good for one use: it is removed as it is handed out. When there is none, the
// output is left untouched.
bool CMainFrame::TakeKeptMDIPlacement(UINT id, WINDOWPLACEMENT* placement) {
  const auto kept = m_mdiPlacements.find(id);
  if (kept == m_mdiPlacements.end()) return false;
  *placement = kept->second;
  m_mdiPlacements.erase(kept);
  return true;
}

BOOL CMainFrame::TabbedDocumentToControlBar(CMDIChildWndEx* pMDIChildWnd) {
  if (pMDIChildWnd == nullptr) return FALSE;
  CDockablePane* pane = pMDIChildWnd->GetTabbedPane();
  // The placement must be read before the base class call at the end, which takes the pane out of
  // its child. A child without a pane passes through all the casts as null and saves nothing.
  if (auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, pane)) {
    dockable->SaveMDIPlacement();
  } else if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) {
    dialog->SaveMDIPlacement();
  } else if (auto* chart = DYNAMIC_DOWNCAST(CKChartPaneBase, pane)) {
    // A K-line pane keeps no placement of its own: the frame keeps it, for the pane to come
    // back to Tabbed Windows where it stood, as the others do.
    WINDOWPLACEMENT kept{};
    kept.length = sizeof(kept);
    if (pMDIChildWnd->GetWindowPlacement(&kept)) m_mdiPlacements[static_cast<UINT>(chart->GetDlgCtrlID())] = kept;
  } else if (const auto& save = ModuleHooks().save_account_pane_placement; pane != nullptr && save) {
    save(*pane);
  }
  // The pane floats where its child stood on the screen, rather than where it floated last
  // (for a pane made in MDI mode, the one default place of every pane).
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (pane != nullptr && pMDIChildWnd->GetWindowPlacement(&placement) && m_hWndMDIClient != nullptr) {
    // The normal position of a child window is relative to the MDI client, while a floating
    // rectangle is in screen coordinates. With the client's origin at (100, 150), a child at (26,
    // 26) gives a pane at (126, 176).
    CRect place(placement.rcNormalPosition);
    ::MapWindowPoints(m_hWndMDIClient, nullptr, reinterpret_cast<POINT*>(&place), 2);
    if (!place.IsRectEmpty()) pane->m_recentDockInfo.m_rectRecentFloatingRect = place;
  }
  return CMDIFrameWndEx::TabbedDocumentToControlBar(pMDIChildWnd);
}

// Closing ------------------------------------------------------------------------------------

BOOL CMainFrame::OnCloseMiniFrame(CPaneFrameWnd* pWnd) {
  // TRUE lets MFC close the frame in its usual way, which is what happens during a conversion and
  // for panes that are not RC panes. For an RC pane FALSE holds MFC back, because ClosePane closes
  // the frame itself, possibly only later.
  if (m_bConverting || pWnd == nullptr) return TRUE;
  CWnd* pane = pWnd->GetPane();
  if (!IsRcPane(pane)) return TRUE;
  ClosePane(pWnd, pane);
  return FALSE;
}

void CMainFrame::OnCloseMDIChildPane(CMDIChildWndEx* child) {
  if (child == nullptr) return;
  ClosePane(child, child->GetTabbedPane());
}

void CMainFrame::ClosePane(CWnd* container, CWnd* pane) {
  // Closing runs in two parts. Here the visitors are collected, the state is saved and the windows
  // are hidden; the container is closed once the visitors have been dealt with, or at once when
  // there are none.
  if (container == nullptr || pane == nullptr || !pane->GetSafeHwnd()) return;
  std::vector<void*> visitors;
  if (auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, pane)) {
    dockable->GetVistors(visitors);
  } else if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) {
    dialog->GetVistors(visitors);
  } else if (auto* chart = DYNAMIC_DOWNCAST(CKChartPaneBase, pane)) {
    chart->GetVistors(visitors);
  }
  if (IsRcPane(pane)) {
    if (HICON icon = reinterpret_cast<HICON>(pane->SendMessage(WM_GETICON, ICON_SMALL, 0))) {
      // The icon is taken off the window before it is destroyed, so the window does not hold a
      // dead handle in between.
      pane->SetIcon(nullptr, FALSE);
      DestroyIcon(icon);
    }
  }
  // The state is saved before the pane is hidden and while it is still in its container, so the
  // place recorded is the one the person left.
  if (auto* base = DYNAMIC_DOWNCAST(CBasePane, pane)) base->SaveState(RegistrySection(), -1, static_cast<UINT>(-1));
  // The control ID becomes free for another pane, which must not inherit the placement of this
  // one.
  m_mdiPlacements.erase(static_cast<UINT>(pane->GetDlgCtrlID()));
  pane->ShowWindow(SW_HIDE);
  container->ShowWindow(SW_HIDE);
  UpdateOpenedWindowMenu();
  if (visitors.empty()) {
    CloseContainerAfterSafeClose({}, container);
    return;
  }
  // The handle is captured instead of the pointer, since the container object may be deleted
  // before the callback runs.
  const HWND container_window = container->GetSafeHwnd();
  SafeCloseWindow2(visitors, [this, visitors, container_window] {
    // The container may have gone with the frame meanwhile.
    if (CWnd* still = CWnd::FromHandlePermanent(container_window)) CloseContainerAfterSafeClose(visitors, still);
  });
}

// With visitors, finish is handed to SafeCloseGridList to run after them; without, it runs at
// once. It looks the container up again by handle, and a null or vanished container makes it do
// nothing.
void CMainFrame::CloseContainerAfterSafeClose(std::vector<void*> visitors, CWnd* container) {
  const HWND container_window = container != nullptr ? container->GetSafeHwnd() : nullptr;
  const auto finish = [this, container_window] {
    CWnd* still = CWnd::FromHandlePermanent(container_window);
    if (auto* mini = DYNAMIC_DOWNCAST(CPaneFrameWnd, still)) {
      // TRUE has the frame destroy the pane as it removes it, and FALSE leaves MFC free to delay
      // the destruction of the frame.
      if (auto* pane = DYNAMIC_DOWNCAST(CBasePane, mini->GetPane())) mini->RemovePane(pane, TRUE, FALSE);
      UpdateOpenedWindowMenu();
    } else if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, still)) {
      auto* pane_child = DYNAMIC_DOWNCAST(CPaneMDIChildWndEx, child);
      // A child that is not a CPaneMDIChildWndEx is not destroyed; it stays hidden with its pane,
      // as ClosePane left it.
      if (pane_child == nullptr) return;
      pane_child->PrepareForClose();
      // The pane is fetched before ReleaseTabbedPane, after which the child no longer knows it.
      // Once released, the pane is taken out of the docking manager and destroyed, and only then
      // is the emptied child closed.
      CDockablePane* pane = child->GetTabbedPane();
      child->ReleaseTabbedPane();
      if (pane != nullptr && pane->GetSafeHwnd()) {
        // Inside the child the pane no longer finds the frame's docking manager itself.
        RemovePaneFromDockManager(pane, FALSE, FALSE, FALSE, nullptr);
        pane->DestroyWindow();
      }
      child->SendMessage(WM_CLOSE);
    }
  };
  if (visitors.empty()) {
    finish();
    return;
  }
  WidgetModule::SafeCloseGridList(std::move(visitors), finish);
}
