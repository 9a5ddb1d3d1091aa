// CAccountdocPane: the dockable pane through which the client program shows its account
// (bar 41011). Creating it makes a new account document from the client template for the
// signed-on account, a client account frame inside the pane and the tab view in it. It
// keeps its caption ("Client Account", the account and its name), saves and restores its
// visibility (shown only with right 17) and the balance pane's column states, remembers
// the MDI child's placement while it is a tabbed document, passes language, font and
// display-setting changes to every view of the client template's documents, and asks for
// every account document's data again once the data feed is back (3126). A fair-price pane
// (made with an account ID) keeps no state. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNTDOC_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNTDOC_PANE_H_

#include <string>

#include "mfc/c_string.h"
#include "ui/panes/mdi_placement.h"
#include "ui/panes/simple_dockpane.h"

class CAccountDocument;
class CFrameWnd;

class CAccountdocPane : public CSimpleDockpane {
  DECLARE_DYNAMIC(CAccountdocPane)

 public:
  CAccountdocPane();
  explicit CAccountdocPane(std::string account_id);
  ~CAccountdocPane() override;

  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void SetLang(int lang) override;
  void SetFont(int font) override;
  using CSimpleDockpane::SetFont;
  void OnCustomerSettingChange();

  CAccountDocument* GetAccountDocument() const;
  CAccountDocument* GetAccountDocumentForFair() const;
  CFrameWnd* GetAccountMainFrame() const { return m_pMainFrame; }
  int GetVisibleState() const { return m_nVisible; }
  bool IsForFairPrice() const { return m_bFairPrice; }
  const std::string& GetAccountID() const { return m_strAccountID; }
  int HasSaveMDIPlacement() const { return m_placement.IsSaved(); }
  void GetMDIPlacement(WINDOWPLACEMENT* placement) const;
  void SaveMDIPlacement();
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  void CloseFairPrice();
  void SwitchSubClientID(std::string account_id);
  void OnShowTodayorder() {}

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnReconnected(WPARAM, LPARAM);
  LRESULT OnSetAccountDocPaneTitel(WPARAM wParam, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  // The caption on the floating frame or MDI child that shows the pane, else on the pane.
  void PlaceCaption(const CString& caption);
  template <class Visit>
  void ForEachDocument(Visit visit) const;

  CFrameWnd* m_pMainFrame = nullptr;
  int m_nVisible = 1;
  CMDIPlacement m_placement;
  std::string m_strAccountID;
  bool m_bFairPrice = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNTDOC_PANE_H_
