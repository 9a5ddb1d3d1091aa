// CPriceDepthCmdHander: the hub of the five-level depth pane. It owns the pane's depth model
// and links the pane, its symbol tree view and its depth list view: the views add and remove
// symbols through it, read the pane's order options through it, and it sends the quote
// request under its own name. UI thread, but for OnPriceDepthChanged, which the model calls
// on the list view's polling thread.

#ifndef TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_CMD_HANDLER_H_
#define TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_CMD_HANDLER_H_

#include <string>

#include "common_api/price_depth_mode.h"
#include "mfc/c_string.h"
#include "win32/types.h"

class CPriceDepthLeftTreeFormView;
class CPriceDepthPane;
class CPriceDepthRightPartFormView;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class CPriceDepthCmdHander {
 public:
  CPriceDepthCmdHander();
  CPriceDepthCmdHander(const CPriceDepthCmdHander&) = delete;
  CPriceDepthCmdHander& operator=(const CPriceDepthCmdHander&) = delete;
  ~CPriceDepthCmdHander();

  void SetOwnerPane(CPriceDepthPane* pane);
  void SetTreeView(CPriceDepthLeftTreeFormView* view) { m_pTreeView = view; }
  void SetListView(CPriceDepthRightPartFormView* view) { m_pListView = view; }
  CPriceDepthPane* GetPane() const { return m_pPane; }
  CPriceDepthLeftTreeFormView* GetTreeView() const { return m_pTreeView; }
  CPriceDepthRightPartFormView* GetListView() const { return m_pListView; }
  CPriceDepthMode& GetMode() { return m_Mode; }

  // A symbol already listed changes nothing; else it is added and the list's rows follow.
  void AddSymbol(const CString& symbol);
  void AddSymbolByCode(const std::string& code);
  void AddSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  void RemoveSymbol(const std::string& code);
  void RemoveAllSymbol();
  // The model's depth callback: asks the list view for a repaint.
  void OnPriceDepthChanged();
  void OnCustomerSettingChange();
  // A drop on the list: the tree's selection goes in while the tree drags one of its items.
  void InsertTreeSelection();
  CString GetCurrentSymbol() const;
  // Asks the user for a quantity and requests a quote for the current symbol.
  void RequestQuote();

  CString GetClientCode() const;
  unsigned GetQty();
  int GetTPlusStatus();
  int IsConfirmOrder();
  int IsSymbolTreeVisable() const;
  void ResetQty();
  void ShowSymbolTree(int show);

 private:
  // Each add: the list's row count follows the model.
  void AfterAdd(bool added);

  CPriceDepthPane* m_pPane = nullptr;
  CPriceDepthLeftTreeFormView* m_pTreeView = nullptr;
  CPriceDepthRightPartFormView* m_pListView = nullptr;
  CPriceDepthMode m_Mode;
  HWND m_hPaneWnd = nullptr;
};

#endif  // TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_CMD_HANDLER_H_
