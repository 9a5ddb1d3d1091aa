// CNetConfigClientDlg: the networks (named trade, data-feed and market-data servers) and the
// proxy, edited modally over the sign-on dialog's list of network names. "&Save" writes the
// shown entry at once; OK writes the sign-on record's proxy switch and the proxy and hands
// the list back; Cancel keeps only what Save wrote. Two buttons reset local state: the
// terminal's registry key and the local symbol database. On the UI thread.
//
// ClientNetCofigProductFeature: how the sign-on dialog runs it.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_NET_CONFIG_DIALOG_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_NET_CONFIG_DIALOG_H_

#include <initializer_list>
#include <vector>

#include "config_store/cfg_records.h"
#include "ui/widgets/message_loop_dialog.h"

class CNetConfigClientDlg : public MessageLoopDialog {
 public:
  explicit CNetConfigClientDlg(CWnd* pParent);

  void SetNetworkNames(const std::vector<CString>& names) { m_vecNames = names; }
  const std::vector<CString>& GetNetworkNames() const { return m_vecNames; }
  // -1: none shown.
  void SetCurrentIndex(int index) { m_nCurrent = index; }
  int GetCurrentIndex() const { return m_nCurrent; }
  void SetLang(int language);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelChange();
  void OnBnClickedNew();
  void OnBnClickedDelete();
  void OnBnClickedUp();
  void OnBnClickedDown();
  void OnEnChangeName();
  void OnBnClickedSave();
  void OnBnClickedProxy();
  void OnBnClickedClearRegistry();
  void OnBnClickedClearSymbol();
  LRESULT OnLanguageChanged(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Shows the selected entry and sets the buttons that move and delete.
  void ApplySelection();
  void EnableProxyControls();
  // False, with the box that says so and the focus in the edit, when one of the edits holds
  // a port that is no port; an empty edit passes.
  bool PortsAreNumbers(std::initializer_list<int> edits);

  std::vector<CString> m_vecNames;
  int m_nCurrent = -1;
  sLoginInfo m_LoginInfo;
};

class NetCofigProductFeature {
 public:
  virtual ~NetCofigProductFeature() = default;
  // The dialog's result; on IDOK the new names and index.
  virtual int ShowNetConfigDialog(const std::vector<CString>& names, int* current, std::vector<CString>* new_names,
                                  int* new_current) = 0;
  virtual void ShowDlgItem(CWnd* dialog, int id) = 0;
  virtual int IsLogoButtonEnabled() = 0;
};

class ClientNetCofigProductFeature : public NetCofigProductFeature {
 public:
  int ShowNetConfigDialog(const std::vector<CString>& names, int* current, std::vector<CString>* new_names,
                          int* new_current) override;
  void ShowDlgItem(CWnd* dialog, int id) override;
  int IsLogoButtonEnabled() override { return 1; }
};

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_NET_CONFIG_DIALOG_H_
