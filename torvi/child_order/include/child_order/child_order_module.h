// CChildOrderModule: the split library's entry for the client's split road. Its one split
// order dialog is made with the object and opened for an order number by SplitOrder; the
// account and order enquiry lists reach it through GetInstance. The dialog's window, once
// made, lives until the shell's exit chain closes it (CloseForExit) on the UI thread;
// closing it only hides it.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_CHILD_ORDER_MODULE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_CHILD_ORDER_MODULE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"

class CSplitOrderPane;

class CChildOrderModule {
 public:
  // The process-wide object, made on first use; any thread.
  static CChildOrderModule* GetInstance();

  CChildOrderModule(const CChildOrderModule&) = delete;
  CChildOrderModule& operator=(const CChildOrderModule&) = delete;

  // Shows the dialog on top, in the current language, and loads the order. UI thread.
  void SplitOrder(const CString& orderNo);
  // When the dialog's window exists: its texts of the current language.
  void OnLanguageChange();
  // When the dialog's window exists: its lists' columns fitted.
  void OnCurrstomSettingChange();
  // For the shell's exit chain, on the UI thread: appends the owner whose pending work the
  // safe close drops, and destroys the dialog's window.
  void CloseForExit(std::vector<void*>& visitors);

  CSplitOrderPane* GetPaneForTesting() const { return m_pSplitOrderPane.get(); }

 private:
  CChildOrderModule();
  ~CChildOrderModule();

  // Makes the dialog's window when there is none; the dialog, or null when it cannot be made.
  CSplitOrderPane* GetSplitOrderPane();

  std::unique_ptr<CSplitOrderPane> m_pSplitOrderPane;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_CHILD_ORDER_MODULE_H_
