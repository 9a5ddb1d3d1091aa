// CAboutDlg: the About box (command ID_APP_ABOUT): the product's name, "CLIENT VERSION" and
// the client's version, in the user's language. Modal, on the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_ABOUT_DLG_H_
#define TORVI_TORVI_INCLUDE_TORVI_ABOUT_DLG_H_

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

  BOOL OnInitDialog() override;

 private:
  CFont m_fontProduct;
  CFont m_fontVersionLabel;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_ABOUT_DLG_H_
