/*
 * Hosts the symbol tree in a form view and passes what is picked in it to the pane's handler. The
 * tree fills the whole client area. AttachHandler has to run before picks have an effect, because
 * it stores the handler, binds the control if needed and loads the tree.
 */
#include "five_level/price_depth_tree_view.h"

#include <cstring>

#include "common_api/market_class_cache.h"
#include "common_api/symbol_name.h"
#include "config_store/config_data.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_cmd_handler.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"

using namespace five_level_ids;

IMPLEMENT_DYNCREATE(CPriceDepthLeftTreeFormView, CBaseFormView)

BEGIN_MESSAGE_MAP(CPriceDepthLeftTreeFormView, CBaseFormView)
  ON_WM_SIZE()
  ON_MESSAGE(WM_SYMBOL_TREE_PICK, &CPriceDepthLeftTreeFormView::OnSymbolPicked)
  ON_MESSAGE(WM_TREE_ENTER_KEY, &CPriceDepthLeftTreeFormView::OnTreeEnter)
  ON_PANE_LANG_MESSAGE()
END_MESSAGE_MAP()

CPriceDepthLeftTreeFormView::CPriceDepthLeftTreeFormView() : CBaseFormView(kTreeTemplate), m_Tree(1) {}

CPriceDepthLeftTreeFormView::~CPriceDepthLeftTreeFormView() = default;

void CPriceDepthLeftTreeFormView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_Tree);
}

void CPriceDepthLeftTreeFormView::AttachHandler(CPriceDepthCmdHander* handler) {
  m_pHandler = handler;
  // UpdateData(FALSE) runs DoDataExchange, whose DDX_Control binds m_Tree to its window. If that
  // still leaves no window, the handler stays stored but the tree is neither filled nor sized.
  if (m_Tree.GetSafeHwnd() == nullptr) UpdateData(FALSE);
  if (m_Tree.GetSafeHwnd() == nullptr) return;
  m_Tree.InitDataByAccountDetail();
  CRect client;
  GetClientRect(&client);
  m_Tree.MoveWindow(&client);
}

void CPriceDepthLeftTreeFormView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // WM_SIZE can arrive before the tree is bound, when there is no window to move.
  if (m_Tree.GetSafeHwnd() != nullptr) m_Tree.MoveWindow(0, 0, cx, cy);
}

// lParam tells what wParam points to: 1 means a ClassItem, whose whole class is added, and other
// values mean a single SymbolName.
LRESULT CPriceDepthLeftTreeFormView::OnSymbolPicked(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0 || m_pHandler == nullptr) return 0;
  if (lParam == 1) {
    const auto* item = reinterpret_cast<const MarketClassCache::ClassItem*>(wParam);
    m_pHandler->AddSymbolByCode(std::string(item->Class, strnlen(item->Class, sizeof(item->Class))));
  } else {
    m_pHandler->AddSymbol(reinterpret_cast<const SymbolName*>(wParam)->Symbol);
  }
  return 0;
}

LRESULT CPriceDepthLeftTreeFormView::OnTreeEnter(WPARAM, LPARAM) {
  if (HTREEITEM item = m_Tree.GetSelectedItem()) m_Tree.DbClickOrEnter(item);
  return 0;
}

void CPriceDepthLeftTreeFormView::SetLang(int) { m_Tree.SetLang(CConfigData::GetInstance()->GetLangue()); }
