/*
 * Holds the page range and printer device context of a print job, and passes a device context's
 * document and page calls on to GDI.
 */
#include "mfc/printing.h"

#include "mfc/dc.h"

CPrintInfo::CPrintInfo()
    : m_pPD(nullptr),
      m_dialog(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {
  m_pPD = m_dialog.get();
  m_pPD->m_pd.nMinPage = 1;
  m_pPD->m_pd.nMaxPage = 0xFFFF;
  m_pPD->m_pd.nFromPage = 1;
  m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() {
  // Frees the DC left in the dialog data, if one was made.
  if (m_pPD->m_pd.hDC != nullptr) ::DeleteDC(m_pPD->m_pd.hDC);
}

HDC CPrintDialog::CreatePrinterDC() {
  // Each call replaces the DC, so a handle kept from an earlier call is dead.
  if (m_pd.hDC != nullptr) ::DeleteDC(m_pd.hDC);
  m_pd.hDC = ::CreateDCW(nullptr, win32::kPdfPrinterName, nullptr, nullptr);
  return m_pd.hDC;
}

int CDC::StartDoc(LPCWSTR lpszDocName) {
  DOCINFOW info{};
  info.cbSize = sizeof(info);
  info.lpszDocName = lpszDocName;
  return StartDoc(&info);
}

int CDC::StartDoc(DOCINFOW* lpDocInfo) { return ::StartDocW(m_hDC, lpDocInfo); }
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
