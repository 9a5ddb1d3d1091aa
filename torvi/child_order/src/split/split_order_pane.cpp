/*
 * Runs the dialog that divides one fill of an order among accounts, with one list for the order,
 * one for its fills and one for the split rows of the chosen fill. The data lives in m_pMode; the
 * pane asks it for rows, and the answers come back through the callbacks bound in OnInitDialog.
 * Those callbacks set row counts, after which the lists fetch their cell texts through the
 * LVN_GETDISPINFO handlers. Choosing a fill drops the split rows and requests new ones, while cell
 * edits write straight into the rows held by m_pMode. Submit stays disabled from sending until the
 * result arrives.
 */
#include "child_order/split_order_pane.h"

#include <algorithm>
#include <memory>
#include <string>

#include <boost/bind/bind.hpp>

#include "child_order/split_dialog_traits.h"
#include "child_order/split_texts.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/child_order_ids.h"
#include "module/child_order_module_handle.h"
#include "shared_controls/grid_column_trait_search_edit_account_id.h"
#include "split/split_field_texts.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/window.h"
#include "win32/window_class.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace child_order_ids;

namespace {

constexpr COLORREF kHeaderListColor = RGB(132, 154, 159);
// This colour and the next also fill the captions of their lists, through the brushes made in the
// constructor, so a caption matches its headings.
constexpr COLORREF kFillListColor = RGB(95, 117, 122);
constexpr COLORREF kArrangementListColor = RGB(72, 72, 72);
// Upper limit, terminator included, on what CopyCellText writes to a cell, even when the list
// offers a larger buffer.
constexpr int kCellTextChars = 256;
// The target account field's width, its terminator left out.
constexpr std::size_t kAccountChars = 30;

// Column 0 is the hidden label column, so the numbering starts at 1. kArrangementHeadings is
// indexed with the column minus 1 and must keep this order.
enum ArrangementColumn { kButtonColumn = 1, kSeqColumn, kStatusColumn, kAccountColumn, kSplitQtyColumn };

struct Heading {
  const char16_t* text;
  int format;
};

// Position plus 1 is the column that OnGetDispInfoOrderDetail switches on, so an entry and its
// case have to move together: QTY is entry 9 and case 10.
constexpr Heading kHeaderHeadings[] = {
    {u"ORDER NO.", LVCFMT_LEFT},  {u"ACCOUNT ID", LVCFMT_LEFT},      {u"SYMBOL", LVCFMT_LEFT},
    {u"UNDERLYING", LVCFMT_LEFT}, {u"MONTH", LVCFMT_LEFT},           {u"B/S", LVCFMT_LEFT},
    {u"C/P", LVCFMT_LEFT},        {u"STRIKE", LVCFMT_LEFT},          {u"PRICE", LVCFMT_RIGHT},
    {u"QTY", LVCFMT_RIGHT},       {u"F.Qty", LVCFMT_RIGHT},          {u"O.Qty", LVCFMT_RIGHT},
    {u"VALIDITY", LVCFMT_LEFT},   {u"INPUT DATE TIME", LVCFMT_LEFT}, {u"ORDER DATE", LVCFMT_LEFT},
};
// Tied in the same way to the cases of OnGetDispInfoFillRecords: SPLIT QTY is entry 7 and case 8.
constexpr Heading kFillHeadings[] = {
    {u"TRADE NO.", LVCFMT_RIGHT}, {u"FILL PRICE", LVCFMT_RIGHT}, {u"SYMBOL", LVCFMT_LEFT},
    {u"BUY/SELL", LVCFMT_LEFT},   {u"FILL QTY", LVCFMT_RIGHT},   {u"FILL TIME", LVCFMT_LEFT},
    {u"FILL DATE", LVCFMT_LEFT},  {u"SPLIT QTY", LVCFMT_RIGHT},  {u"CLEAR DATE", LVCFMT_LEFT},
};
constexpr Heading kArrangementHeadings[] = {
    {u"    ", LVCFMT_CENTER},       {u"SEQ", LVCFMT_CENTER},       {u"STATUS", LVCFMT_CENTER},
    {u"ACCOUNT ID", LVCFMT_CENTER}, {u"SPLIT QTY", LVCFMT_CENTER},
};

LOGFONTW BoldArial(int height) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = FW_BOLD;
  // Six characters are the five letters of the face name and the terminator.
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

CGridHeaderCtrlTrait* HeadingTrait(COLORREF back, int fontHeight) {
  auto* trait = CGridHeaderCtrlTraitText::CreateInstance();
  LOGFONTW font = BoldArial(fontHeight);
  trait->SetFont(&font);
  trait->SetRowColor(RGB(255, 255, 255), back);
  return trait;
}

}  // namespace

// Deals the parts of a text separated by bars to the columns from 1 on. With "A|B" column 1 gets
// "A" and start moves to 2; column 2 finds no further bar, gets "B", and start becomes 4, one past
// the length, which marks the text as used up. A further column then gets an empty heading and the
// loop ends. A heading made of spaces does not count as empty and does not stop it. An empty text
// leaves the present headings in place.
void ApplySplitListHeadings(CGridListCtrlEx& list, const CString& text) {
  if (text.IsEmpty()) return;
  int start = 0;
  for (int column = 1; column < list.GetColumnCount(); ++column) {
    int end = text.Find(u'|', start);
    const bool last = end < 0;
    if (last) end = text.GetLength();
    const CString part = start <= text.GetLength() ? text.Mid(start, end - start) : CString();
    list.SetColumnHeading(column, part);
    if (part.IsEmpty()) break;
    start = last ? text.GetLength() + 1 : end + 1;
  }
}

namespace {

// Writes at most room - 1 characters and a terminator: with a cchTextMax of 10, a text of 12
// characters is cut to 9. A null buffer or one without room is left untouched.
void CopyCellText(NMLVDISPINFOW* info, const CString& text) {
  const int room = std::min(info->item.cchTextMax, kCellTextChars);
  if (info->item.pszText == nullptr || room <= 0) return;
  const int count = std::min(text.GetLength(), room - 1);
  std::char_traits<char16_t>::copy(info->item.pszText, text.GetString(), static_cast<std::size_t>(count));
  info->item.pszText[count] = u'\0';
}

// A list can ask for an image or a state alone, and the text buffer must not be used then.
bool WantsText(const NMLVDISPINFOW* info) { return (info->item.mask & LVIF_TEXT) != 0; }

}  // namespace

IMPLEMENT_DYNAMIC(CSplitOrderPane, CDialog)

BEGIN_MESSAGE_MAP(CSplitOrderPane, CDialog)
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_NOTIFY(LVN_GETDISPINFOW, kHeaderList, &CSplitOrderPane::OnGetDispInfoOrderDetail)
  ON_NOTIFY(LVN_GETDISPINFOW, kFillList, &CSplitOrderPane::OnGetDispInfoFillRecords)
  ON_NOTIFY(LVN_GETDISPINFOW, kArrangementList, &CSplitOrderPane::OnGetDispInfoArrangements)
  ON_NOTIFY(LVN_ITEMCHANGED, kFillList, &CSplitOrderPane::OnFillRecordChanged)
  ON_NOTIFY(LVN_ENDLABELEDITW, kArrangementList, &CSplitOrderPane::OnArrangementEdited)
  ON_BN_CLICKED(kSubmitButton, &CSplitOrderPane::OnSubmit)
END_MESSAGE_MAP()

CSplitOrderPane::CSplitOrderPane() : m_pMode(std::make_unique<CSplitOrderMode>()) {
  m_brushFillCaption.CreateSolidBrush(kFillListColor);
  m_brushArrangementCaption.CreateSolidBrush(kArrangementListColor);
}

CSplitOrderPane::~CSplitOrderPane() {
  // LoadImageW was called without LR_SHARED, so the icon belongs to the pane, which has to destroy
  // it.
  if (m_hIcon != nullptr) DestroyIcon(m_hIcon);
}

BOOL CSplitOrderPane::Create(CWnd* pParentWnd) {
  // Has to live until Create returns: OnInitDialog runs inside that call and loads the button
  // pictures by ID.
  child_order::ScopedChildOrderResources resources;
  return CDialog::Create(kSplitDialog, pParentWnd);
}

// Attaches the list and button members to their controls. The base OnInitDialog triggers it, so
// those members have no window before then.
void CSplitOrderPane::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHeaderList, m_listOrderDetail);
  DDX_Control(pDX, kFillList, m_listFillRecords);
  DDX_Control(pDX, kArrangementList, m_listArrangements);
  DDX_Control(pDX, kSubmitButton, m_btnSubmit);
}

// The order of steps matters: the base call attaches the controls, InitLists adds the columns, and
// SetLang comes last because it renames columns that must already exist.
BOOL CSplitOrderPane::OnInitDialog() {
  CDialog::OnInitDialog();
  InitLists();
  // If the window is created a second time, the icon already held is used again.
  if (m_hIcon == nullptr) {
    m_hIcon = static_cast<HICON>(
        ::LoadImageW(child_order::ModuleHandle(), MAKEINTRESOURCEW(kSplitIcon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  }
  if (m_hIcon != nullptr) SetIcon(m_hIcon, TRUE);
  CClientDC dc(this);
  // Nine points in pixels: at 96 dpi MulDiv gives 12, and the minus sign selects by character
  // height instead of cell height.
  m_fontCaption.CreateFont(-MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  // WM_SETFONT does not copy the font, so it is a member that lasts as long as the captions, not a
  // local.
  if (CWnd* caption = GetDlgItem(kFillCaption)) caption->SetFont(&m_fontCaption);
  if (CWnd* caption = GetDlgItem(kArrangementCaption)) caption->SetFont(&m_fontCaption);
  // If the pictures cannot be loaded, the button keeps its size from the dialog template.
  if (m_btnSubmit.LoadBitmaps(kSubmitPicture, kSubmitPressedPicture)) m_btnSubmit.SizeToBitmap();
  // These callbacks carry a bare this pointer, so none of them may run after the pane is gone.
  m_pMode->SetOrderDetailFunc(boost::bind(&CSplitOrderPane::OnOrderDetail, this, _1));
  m_pMode->SetFillRecordsFunc(boost::bind(&CSplitOrderPane::OnFillRecords, this, _1));
  m_pMode->SetArrangementsFunc(boost::bind(&CSplitOrderPane::OnArrangements, this, _1));
  m_pMode->SetSubmitResultFunc(boost::bind(&CSplitOrderPane::OnSubmitResult, this, _1));
  SetLang();
  return TRUE;
}

// Adds columns without removing earlier ones, so it may run once for each creation of the window.
void CSplitOrderPane::InitLists() {
  CClientDC dc(this);
  const int headingHeight = -MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 80);
  // Shared by the two lists whose columns need no trait of their own. The width of -1 leaves the
  // sizing to the FitAllColumns calls at the end of the method.
  const auto insert = [headingHeight](CGridListCtrlEx& list, const auto& headings, COLORREF color) {
    list.InsertHiddenLabelColumn();
    int column = 1;
    for (const Heading& heading : headings) {
      list.InsertColumnTrait(column, heading.text, heading.format, -1, column - 1, nullptr,
                             HeadingTrait(color, headingHeight));
      ++column;
    }
  };
  insert(m_listOrderDetail, kHeaderHeadings, kHeaderListColor);
  insert(m_listFillRecords, kFillHeadings, kFillListColor);

  m_listArrangements.InsertHiddenLabelColumn();
  for (int column = kButtonColumn; column <= kSplitQtyColumn; ++column) {
    // Stays null for the SEQ and STATUS columns, which get no trait of their own.
    CGridColumnTrait* trait = nullptr;
    if (column == kButtonColumn) {
      auto* buttons = CreateSplitButtonTrait(this);
      buttons->alwaysVisible = 1;
      buttons->editNeedsCell = 0;
      // Must be in place before the two LoadBitmap calls below, which find their pictures by ID.
      child_order::ScopedChildOrderResources resources;
      CBitmap add;
      add.LoadBitmap(kAddPicture);
      // The callback receives a row number, which the handler checks against the current row count
      // before using it.
      buttons->AddButton(&add, boost::bind(&CSplitOrderPane::OnAddArrangement, this, _1));
      CBitmap remove;
      remove.LoadBitmap(kRemovePicture);
      buttons->AddButton(&remove, boost::bind(&CSplitOrderPane::OnRemoveArrangement, this, _1));
      trait = buttons;
    } else if (column == kAccountColumn) {
      auto* account = CGridColumnTraitSearchEditAccountId::CreateInstance();
      account->SetSetAccountIDFunc(boost::bind(&CSplitOrderPane::OnSetArrangementAccount, this, _1, _2));
      trait = account;
    } else if (column == kSplitQtyColumn) {
      trait = CreateSplitQtyTrait(this);
    }
    const Heading& heading = kArrangementHeadings[column - 1];
    m_listArrangements.InsertColumnTrait(column, heading.text, heading.format, -1, column - 1, trait,
                                         HeadingTrait(kArrangementListColor, headingHeight));
  }
  m_listOrderDetail.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_listFillRecords.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_listArrangements.SetRowColor(RGB(153, 153, 153), RGB(204, 204, 204));
  m_listOrderDetail.FitAllColumns(TRUE);
  m_listFillRecords.FitAllColumns(TRUE);
  m_listArrangements.FitAllColumns(TRUE);
}

// Empties the lists before the requests go out, so rows of the former order do not stand under the
// new one while the answers are awaited. The split rows are not requested here; that happens when
// a fill becomes selected.
void CSplitOrderPane::LoadOrder(const CString& orderNo) {
  m_listOrderDetail.SetItemCount(0);
  m_listFillRecords.SetItemCount(0);
  m_listArrangements.SetItemCount(0);
  // The list's count is already zero at this point, so it no longer refers to the rows removed
  // here.
  m_pMode->ClearArrangements();
  m_pMode->RequestOrderDetail(orderNo);
  m_pMode->RequestFillRecords(orderNo);
}

// Rereads the texts, so it can be called again after a change of language. A child control's own
// ID doubles as the ID of its string, so a new label or button needs a string under the same
// number.
void CSplitOrderPane::SetLang() {
  SetWindowText(LoadResText(kSplitDialog));
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    const CString kind(name);
    // Windows reports these classes as "Static" and "Button", hence the comparison without regard
    // to case.
    if (kind.CompareNoCase(u"STATIC") == 0 || kind.CompareNoCase(u"DIALOG") == 0 ||
        kind.CompareNoCase(u"BUTTON") == 0) {
      child->SetWindowText(LoadResText(static_cast<UINT>(child->GetDlgCtrlID())));
    }
  }
  ApplySplitListHeadings(m_listOrderDetail, LoadResText(kHeaderHeadingsText));
  ApplySplitListHeadings(m_listFillRecords, LoadResText(kFillHeadingsText));
  ApplySplitListHeadings(m_listArrangements, LoadResText(kArrangementHeadingsText));
}

void CSplitOrderPane::FitAllColumns() {
  m_listOrderDetail.FitAllColumns(FALSE);
  m_listFillRecords.FitAllColumns(FALSE);
  m_listArrangements.FitAllColumns(FALSE);
}

// WM_SIZE also arrives while the dialog is being built, before the controls exist or m_btnSubmit
// is attached; the two checks for a missing window cover that.
void CSplitOrderPane::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  for (int id : {kHeaderList, kFillList, kArrangementList, kFillCaption, kArrangementCaption}) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The width follows the client area, while top and height are taken from where the control
    // stands now, so a change in the dialog's height moves nothing.
    control->MoveWindow(rect.left, rect.top, cx, rect.Height());
  }
  if (m_btnSubmit.GetSafeHwnd() != nullptr) {
    CRect button;
    m_btnSubmit.GetWindowRect(&button);
    ScreenToClient(&button);
    // Centred: a client width of 800 and a button width of 100 give a left edge of 350.
    m_btnSubmit.MoveWindow((cx - button.Width()) / 2, button.top, button.Width(), button.Height());
  }
}

// Draws the two captions in white on the colour of their list's headings. The brush returned stays
// the pane's own and must last as long as the captions are painted; Windows does not delete it.
HBRUSH CSplitOrderPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return brush;
  const int id = pWnd->GetDlgCtrlID();
  if (id != kFillCaption && id != kArrangementCaption) return brush;
  pDC->SetTextColor(RGB(255, 255, 255));
  // Otherwise the text would stand on a box in the DC's background colour instead of on the brush.
  pDC->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>((id == kFillCaption ? m_brushFillCaption : m_brushArrangementCaption).GetSafeHandle());
}

// Supplies the one row of this list from the detail held in m_pMode. Until a detail has arrived
// nothing is written. The hidden column 0 falls to the default case and gets an empty text.
void CSplitOrderPane::OnGetDispInfoOrderDetail(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  const auto detail = m_pMode->GetOrderDetail();
  if (!WantsText(info) || !detail) return;
  CConfigData* config = CConfigData::GetInstance();
  CString text;
  switch (info->item.iSubItem) {
    case 1:
      text = detail->m_strOrderNo;
      break;
    case 2:
      text = detail->m_strAccountID;
      break;
    case 3:
      text = detail->m_strSymbol;
      break;
    case 4:
      text = detail->m_strUnderlying;
      break;
    case 5:
      text = detail->m_strMonth;
      break;
    case 6:
      text = detail->m_strBuySell;
      break;
    case 7:
      text = detail->m_strCallPut;
      break;
    case 8:
      text = detail->m_strStrike;
      break;
    case 9:
      text = detail->m_strPrice;
      break;
    case 10:
      text = detail->m_strQty;
      break;
    case 11:
      text = detail->m_strFilledQty;
      break;
    case 12:
      text = detail->m_strOutstandingQty;
      break;
    case 13:
      text = detail->m_strValidity;
      break;
    case 14:
      text = config->GetDateStr(detail->m_InputDate);
      break;
    case 15:
      text = config->GetDateStr(detail->m_OrderDate);
      break;
    default:
      break;
  }
  CopyCellText(info, text);
}

void CSplitOrderPane::OnGetDispInfoFillRecords(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  // The row is checked against the current number of fills, because the list can ask for a row
  // that m_pMode has dropped in the meantime.
  if (!WantsText(info) || info->item.iItem < 0 || info->item.iItem >= m_pMode->GetFillCount()) return;
  const auto fill = m_pMode->GetFillRecord(info->item.iItem);
  CConfigData* config = CConfigData::GetInstance();
  CString text;
  switch (info->item.iSubItem) {
    case 1:
      text = fill->m_strTradeNo;
      break;
    case 2:
      text = fill->m_strFillPrice;
      break;
    case 3:
      text = fill->m_strFillSymbol;
      break;
    case 4:
      text = fill->m_strBuySell;
      break;
    case 5:
      text = fill->m_strFillQty;
      break;
    case 6:
      text = config->GetTimeStr(fill->m_FillTime);
      break;
    case 7:
      text = config->GetDateStr(fill->m_FillDate);
      break;
    case 8:
      text = fill->m_strSplitQty;
      break;
    case 9:
      text = fill->m_strClearDate;
      break;
    default:
      break;
  }
  CopyCellText(info, text);
}

// The button column has no case and gets an empty text; its pictures come from the trait made in
// InitLists.
void CSplitOrderPane::OnGetDispInfoArrangements(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  if (!WantsText(info) || info->item.iItem < 0 || info->item.iItem >= m_pMode->GetArrangementCount()) return;
  const auto row = m_pMode->GetArrangement(info->item.iItem);
  CString text;
  switch (info->item.iSubItem) {
    case kSeqColumn:
      text = row->m_strSeq;
      break;
    case kStatusColumn:
      text = row->m_strStatus;
      break;
    case kAccountColumn:
      // A note, set when a typed account was refused, takes the account's place in the cell until
      // SetAccountID clears it.
      text = row->m_strAccountNote.IsEmpty() ? row->m_strAccountID : row->m_strAccountNote;
      break;
    case kSplitQtyColumn:
      text = row->m_strSplitQty;
      break;
    default:
      break;
  }
  CopyCellText(info, text);
}

// Swaps the split rows when another fill is chosen. A negative iItem speaks for the whole list;
// the rows are then dropped and nothing is requested.
void CSplitOrderPane::OnFillRecordChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  *pResult = 0;
  // Only a fill that becomes selected asks: the old one's deselection would ask for rows
  // that could arrive after the new fill's.
  const bool selected = (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
  // Moving from fill 2 to fill 5 brings one notice for 2 losing LVIS_SELECTED, which ends here,
  // and one for 5 gaining it, which goes on.
  if (change->iItem >= 0 && !selected) return;
  m_listArrangements.SetItemCount(0);
  m_pMode->ClearArrangements();
  m_listArrangements.FitAllColumns(TRUE);
  if (change->iItem < 0 || change->iItem >= m_pMode->GetFillCount()) return;
  const auto detail = m_pMode->GetOrderDetail();
  const CString orderNo = detail ? detail->m_strOrderNo : CString();
  m_pMode->RequestArrangements(orderNo, m_pMode->GetFillRecord(change->iItem)->m_strTradeNo);
}

void CSplitOrderPane::OnArrangementEdited(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  // pszText is null when the edit was cancelled, and the row then keeps what it had.
  if (info->item.iSubItem != kAccountColumn || (info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr) {
    return;
  }
  OnSetArrangementAccount(info->item.iItem, CString(info->item.pszText));
}

// Gives 0 when no fill is marked. The mark can also lie past the end once the fills have been
// replaced, hence the check against the count.
int CSplitOrderPane::GetSelectedFillQty() const {
  const int fill = m_listFillRecords.GetSelectionMark();
  if (fill < 0 || fill >= m_pMode->GetFillCount()) return 0;
  return m_pMode->GetFillRecord(fill)->m_nFillQty;
}

// The row is the one whose add button was pressed, while the fill comes from the selection mark.
// The quantity check runs before the row is added, so a refusal shows a box and changes nothing.
void CSplitOrderPane::OnAddArrangement(int row) {
  const int fill = m_listFillRecords.GetSelectionMark();
  if (fill < 0 || fill >= m_pMode->GetFillCount() || row < 0 || row >= m_pMode->GetArrangementCount()) return;
  if (!m_pMode->CanAddSplitQty(fill)) {
    ShowBox(kExceededTitleText, kExceededText, kTrvMessageBoxOk);
    return;
  }
  const int count = m_pMode->AddArrangement(row);
  // A count of 0 is taken as nothing added, and the list keeps its rows.
  if (count == 0) return;
  m_listArrangements.SetItemCount(count);
  m_listArrangements.RedrawItems(row, row);
}

void CSplitOrderPane::OnRemoveArrangement(int row) {
  if (row < 0 || row >= m_pMode->GetArrangementCount()) return;
  // The list adopts the count that m_pMode returns and does not work out its own.
  const int count = m_pMode->RemoveArrangement(row);
  m_listArrangements.SetItemCount(count);
  m_listArrangements.RedrawItems(row, row);
}

// Takes an account from the cell edit or the account search, trimmed and in capitals: " ab01 " is
// stored as "AB01". An empty text is ignored and leaves the row's account as it was.
void CSplitOrderPane::OnSetArrangementAccount(int row, const CString& account) {
  if (row < 0 || row >= m_pMode->GetArrangementCount() || account.IsEmpty()) return;
  const auto arrangement = m_pMode->GetArrangement(row);
  CString typed = account;
  typed.Trim();
  typed.MakeUpper();
  // Measured after Narrow, the form in which FillRequestRows copies it into the request: a size of
  // 30 is taken, 31 is refused.
  if (split_fields::Narrow(typed).size() > kAccountChars) {
    // Never cut: the cell says why, and the row keeps no account.
    arrangement->SetAccountID(CString());
    // Has to follow SetAccountID, which empties the note.
    arrangement->m_strAccountNote = LoadResText(kAccountTooLongText);
  } else {
    arrangement->SetAccountID(typed);
  }
  m_listArrangements.RedrawItems(row, row);
}

void CSplitOrderPane::OnSetArrangementSplitQty(int row, int quantity) {
  // Covers an edit that ends after its row was removed.
  if (row < 0 || row >= m_pMode->GetArrangementCount()) return;
  m_pMode->GetArrangement(row)->SetSplitQty(quantity);
  m_listArrangements.RedrawItems(row, row);
}

void CSplitOrderPane::OnSubmit() {
  // OnOK leads here as well, so Enter can arrive while the button is disabled; without this check
  // it would start a second submission before the first result.
  if (!m_btnSubmit.IsWindowEnabled()) return;
  if (TrvMessageBox(this, LoadResText(kConfirmTitleText).GetString(), LoadResText(kConfirmQuestionText).GetString(),
                    nullptr, CSize(), kTrvMessageBoxConfirm, TRUE) != IDOK) {
    return;
  }
  // Read after the question box has closed, because messages keep running while it is open and the
  // fills may have changed.
  const int fill = m_listFillRecords.GetSelectionMark();
  if (fill < 0 || fill >= m_pMode->GetFillCount()) return;
  // One split at a time: the same New rows must not go out twice.
  EnableSubmit(false);
  // If nothing was sent no result will follow, so the button is enabled again at once; after kSent
  // that is left to OnSubmitResult.
  if (m_pMode->SubmitSplit(fill) != CSplitOrderMode::kSent) EnableSubmit(true);
}

// The base handler is not called, so Enter submits without closing the dialog.
void CSplitOrderPane::OnOK() { OnSubmit(); }

// Hides the window without destroying it, so the lists, their rows and the callbacks are still
// there when it is shown again.
void CSplitOrderPane::OnCancel() { ShowWindow(SW_HIDE); }

void CSplitOrderPane::EnableSubmit(bool enable) {
  if (m_btnSubmit.GetSafeHwnd() != nullptr) m_btnSubmit.EnableWindow(enable ? TRUE : FALSE);
}

// The argument is not used, since the list reads the detail from m_pMode. The count goes back to 1
// after LoadOrder set it to 0.
void CSplitOrderPane::OnOrderDetail(boost::shared_ptr<SplitOrder::COrderDetail>) {
  m_listOrderDetail.SetItemCountEx(1, LVSICF_NOINVALIDATEALL);
  m_listOrderDetail.FitAllColumns(TRUE);
}

// The new count makes the list ask for its cells; the columns are fitted afterwards because their
// widths depend on the rows.
void CSplitOrderPane::OnFillRecords(boost::shared_ptr<SplitOrder::CFillRecords> fills) {
  m_listFillRecords.SetItemCount(static_cast<int>(fills->m_Records.size()));
  m_listFillRecords.FitAllColumns(TRUE);
}

void CSplitOrderPane::OnArrangements(boost::shared_ptr<SplitOrder::CArrangements> arrangements) {
  m_listArrangements.SetItemCount(static_cast<int>(arrangements->m_Rows.size()));
  m_listArrangements.FitAllColumns(TRUE);
}

// Enabling and repainting come before the box, which holds this method up until it is closed; the
// statuses behind it are then already current.
void CSplitOrderPane::OnSubmitResult(bool accepted) {
  EnableSubmit(true);
  m_listArrangements.Invalidate();
  if (accepted) {
    ShowBox(kSuccessTitleText, kSuccessText, kTrvMessageBoxOk);
    m_listArrangements.FitAllColumns(TRUE);
  } else {
    ShowBox(kFailureTitleText, kFailureText, kTrvMessageBoxOk);
  }
}

// The temporary strings live until the call returns, so the pointers from GetString stay valid
// while the box is open.
void CSplitOrderPane::ShowBox(UINT title, UINT text, UINT type) {
  TrvMessageBox(this, LoadResText(title).GetString(), LoadResText(text).GetString(), nullptr, CSize(), type, TRUE);
}
