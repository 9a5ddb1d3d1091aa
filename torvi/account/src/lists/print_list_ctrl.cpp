#include "account/print_list_ctrl.h"

#include <algorithm>
#include <memory>

#include "mfc/common_dialogs.h"
#include "mfc/dc.h"
#include "mfc/header_ctrl.h"
#include "mfc/list_ctrl.h"
#include "win32/printing.h"

namespace {

constexpr int kTextChars = 510;
constexpr COLORREF kHeadingText = RGB(114, 106, 16);
constexpr COLORREF kHeadingFill = RGB(220, 220, 220);
constexpr COLORREF kTitleText = RGB(0, 0, 255);
constexpr int kTitleTextTop = 150;
constexpr int kColumnPadding = 30;

void MakeArial(CFont& font, HDC hdc, int points) {
  font.DeleteObject();
  const int height = -static_cast<int>(static_cast<long long>(points) * GetDeviceCaps(hdc, LOGPIXELSY) / 72);
  font.CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                  CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Arial");
}

int HeaderCount(CListCtrl& list) {
  CHeaderCtrl* header = list.GetHeaderCtrl();
  return header != nullptr ? header->GetItemCount() : 0;
}

CString HeaderText(CListCtrl& list, int column) {
  WCHAR text[kTextChars + 1] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = kTextChars;
  if (CHeaderCtrl* header = list.GetHeaderCtrl()) header->GetItem(column, &item);
  return CString(text);
}

CString CellText(CListCtrl& list, int row, int column) {
  WCHAR text[kTextChars + 1] = {};
  list.GetItemText(row, column, text, kTextChars);
  return CString(text);
}

}  // namespace

CPrintListCtrl::CPrintListCtrl() = default;

CPrintListCtrl::~CPrintListCtrl() { ReleaseFonts(); }

void CPrintListCtrl::CreateFonts(HDC hdc) {
  MakeArial(m_HeaderFont, hdc, 12);
  MakeArial(m_TitleFont, hdc, 18);
  MakeArial(m_BodyFont, hdc, 10);
}

void CPrintListCtrl::ReleaseFonts() {
  m_TitleFont.DeleteObject();
  m_BodyFont.DeleteObject();
  m_HeaderFont.DeleteObject();
}

CSize CPrintListCtrl::Measure(CFont& font, const CString& text) {
  CFont* previous = m_pPrinterDC->SelectObject(&font);
  const CSize extent = m_pPrinterDC->GetTextExtent(text);
  m_pPrinterDC->SelectObject(previous);
  m_TextExtent = extent;
  return extent;
}

bool CPrintListCtrl::Print(CListCtrl& list, CString title) {
  if (list.GetItemCount() == 0) return false;
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_RETURNDC | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, nullptr);
  dialog.m_pd.nFromPage = 1;
  dialog.m_pd.nToPage = 1;
  dialog.m_pd.nMinPage = 1;
  dialog.m_pd.nMaxPage = 1;
  dialog.DoModal();
  m_hPrinterDC = dialog.GetPrinterDC();
  if (m_hPrinterDC == nullptr) return false;
  dialog.m_pd.hDC = nullptr;

  m_nCurrentY = kTop;
  m_nMargin = kMargin;
  CreateFonts(m_hPrinterDC);
  auto printer = std::make_unique<CDC>();
  printer->Attach(m_hPrinterDC);
  m_pPrinterDC = printer.get();
  bool printed = false;
  DOCINFOW info{};
  info.cbSize = sizeof(info);
  info.lpszDocName = u"Periodical List";
  if (printer->StartDoc(&info) > 0 && printer->StartPage() > 0) {
    m_PageRect = {0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES)};
    printed = PrintHeader(list, title) && PrintRows(list) && printer->EndPage() > 0 && printer->EndDoc() > 0;
  }
  if (!printed) printer->AbortDoc();
  printer->Detach();
  m_pPrinterDC = nullptr;
  DeleteDC(m_hPrinterDC);
  m_hPrinterDC = nullptr;
  ReleaseFonts();
  return printed;
}

bool CPrintListCtrl::PrintHeader(CListCtrl& list, CString title) {
  CDC& dc = *m_pPrinterDC;
  const int m = m_nMargin;
  const int a = Measure(m_TitleFont, u"Width").cy;
  const int b = Measure(m_HeaderFont, u"Width").cy;
  const int titleBottom = kTop + 3 * m + a + b;
  int y = titleBottom + 3 * m;
  int x = kLeft;
  const COLORREF previousText = dc.SetTextColor(kHeadingText);
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  CBrush grey;
  grey.CreateSolidBrush(kHeadingFill);
  const int columns = HeaderCount(list);
  m_ColumnWidths.assign(static_cast<size_t>(columns), 0);
  int h = m_TextExtent.cy;
  for (int c = 0; c < columns; ++c) {
    const CString heading = HeaderText(list, c);
    int w = std::max(0, static_cast<int>(Measure(m_HeaderFont, heading).cx));
    for (int row = 0; row < list.GetItemCount(); ++row) {
      CString text = CellText(list, row, c);
      if (text.IsEmpty()) text = u"E";
      w = std::max(w, static_cast<int>(Measure(m_BodyFont, text).cx));
    }
    const int width = w + kColumnPadding;
    m_ColumnWidths[static_cast<size_t>(c)] = width;
    h = m_TextExtent.cy;
    dc.Rectangle(x, y, x + width + 2 * m, y + 4 * m + h);
    CRect inside(x + 2, y + 2, x + width + 2 * m - 2, y + 4 * m + h - 2);
    dc.FillRect(&inside, &grey);
    CFont* previous = dc.SelectObject(&m_BodyFont);
    CRect box(x + m, y + m, x + m + width, y + 2 * m + h);
    dc.DrawText(heading, &box, DT_CENTER | DT_SINGLELINE);
    dc.SelectObject(previous);
    x += width + 2 * m;
  }
  m_nCurrentY = y + 4 * m + h;
  dc.Rectangle(kLeft, kTop, x, titleBottom);
  const int t = Measure(m_TitleFont, title).cy;
  dc.SetTextColor(kTitleText);
  CFont* previous = dc.SelectObject(&m_TitleFont);
  CRect titleBox(kLeft, kTitleTextTop + m, x, kTitleTextTop + m + t);
  dc.DrawText(title, &titleBox, DT_CENTER | DT_SINGLELINE);
  dc.SelectObject(previous);
  dc.SetBkMode(previousMode);
  dc.SetTextColor(previousText);
  return true;
}

bool CPrintListCtrl::PrintRows(CListCtrl& list) {
  CDC& dc = *m_pPrinterDC;
  const int m = m_nMargin;
  CFont* previousFont = dc.SelectObject(&m_BodyFont);
  const COLORREF previousText = dc.SetTextColor(RGB(0, 0, 0));
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  bool ok = true;
  for (int row = 0; ok && row < list.GetItemCount(); ++row) {
    const int h = m_TextExtent.cy;
    if (m_nCurrentY + 4 * m + h > m_PageRect.bottom) {
      ok = dc.EndPage() > 0 && dc.StartPage() > 0;
      m_nCurrentY = kTop;
      // A new page starts with the DC's defaults again.
      dc.SelectObject(&m_BodyFont);
      dc.SetTextColor(RGB(0, 0, 0));
      dc.SetBkMode(TRANSPARENT);
    }
    int x = kLeft;
    for (size_t c = 0; c < m_ColumnWidths.size(); ++c) {
      const int width = m_ColumnWidths[c];
      dc.Rectangle(x, m_nCurrentY, x + width + 2 * m, m_nCurrentY + 4 * m + h);
      CRect box(x + m, m_nCurrentY + m, x + m + width, m_nCurrentY + 2 * m + h);
      dc.DrawText(CellText(list, row, static_cast<int>(c)), &box, DT_LEFT | DT_TOP | DT_SINGLELINE);
      x += width + 2 * m;
    }
    m_nCurrentY += 4 * m + h;
  }
  dc.SetBkMode(previousMode);
  dc.SetTextColor(previousText);
  dc.SelectObject(previousFont);
  return ok;
}
