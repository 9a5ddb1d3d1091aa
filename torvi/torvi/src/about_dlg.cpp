#include "torvi/about_dlg.h"

#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/code_page.h"
#include "win32/window.h"

using torvi::LanguageText;

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() {
  m_fontProduct.DeleteObject();
  m_fontVersionLabel.DeleteObject();
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CCommData::DialogControlI18nHelper(this, nullptr);
  SetWindowText(LanguageText(IDS_ABOUT_CAPTION));
  m_fontProduct.CreatePointFont(240, u"Impact");
  m_fontVersionLabel.CreatePointFont(200, u"Arial");
  if (CWnd* product = GetDlgItem(IDC_ABOUT_PRODUCT)) product->SetFont(&m_fontProduct);
  if (CWnd* label = GetDlgItem(IDC_ABOUT_VERSION_LABEL)) {
    label->SetFont(&m_fontVersionLabel);
    label->SetWindowText(LanguageText(IDS_CLIENT_VERSION));
  }
  CString version;
  version.Format(
      LanguageText(IDS_CLIENT_VERSION_FORMAT),
      CString(win32::MultiByteToWide(CResMgr::GetInstance()->GetClientAPPVersionNo(), CP_ACP).c_str()).GetString());
  SetDlgItemText(IDC_ABOUT_VERSION, version);
  return TRUE;
}
