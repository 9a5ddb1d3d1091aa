// Printing with the framework: CPrintInfo, what a view's print job knows about itself.
// The print calls of a DC are CDC::StartDoc, StartPage, EndPage, EndDoc and AbortDoc
// (mfc/dc.h) over the PDF printer of win32/printing.h.
//
// A job made from a CPrintInfo prints pages GetMinPage to GetMaxPage (or the range the
// user chose); while the last page is unknown (0xFFFF) a view prints only until its
// OnPrepareDC clears m_bContinuePrinting. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_PRINTING_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_PRINTING_H_

#include <memory>

#include "mfc/c_string.h"
#include "mfc/common_dialogs.h"
#include "mfc/geometry.h"
#include "win32/printing.h"

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }
  void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
  UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

  // The print dialog of the job, owned by the CPrintInfo.
  CPrintDialog* m_pPD;
  BOOL m_bDirect = FALSE;
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 0;
  CString m_strPageDesc;
  void* m_lpUserData = nullptr;
  // The printable area of the page being printed, in device units.
  CRect m_rectDraw;

 private:
  std::unique_ptr<CPrintDialog> m_dialog;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_PRINTING_H_
