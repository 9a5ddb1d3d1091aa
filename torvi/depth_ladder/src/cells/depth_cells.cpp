#include "depth_ladder/depth_cells.h"

#include <cstring>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_records.h"
#include "mfc/dc.h"

namespace {

constexpr COLORREF kBorderColour = RGB(175, 175, 175);
// The decimals of a change are drawn this much lower than the current font.
constexpr int kSmallerFontUnits = 4;

// The part before the point and the part after it; a text without a point is all whole part.
void SplitAtPoint(const CString& text, CString& whole, CString& fraction, bool& has_point) {
  const int point = text.Find(u'.');
  has_point = point >= 0;
  whole = has_point ? text.Left(point) : text;
  fraction = has_point ? text.Mid(point + 1) : CString();
}

CString WithoutLeadingMinus(const CString& text) {
  int start = 0;
  while (start < text.GetLength() && text[start] == u'-') ++start;
  return text.Mid(start);
}

// Draws `text` from `x` over the cell's height and answers where the next part starts.
int DrawPart(CDC* dc, const CRect& cell, int x, const CString& text, UINT format, int raise = 0) {
  if (text.IsEmpty()) return x;
  const CSize extent = dc->GetTextExtent(text);
  CRect part(x, cell.top, x + extent.cx, cell.bottom - raise);
  dc->DrawText(text, &part, format);
  return x + extent.cx;
}

}  // namespace

void CGrid::Draw(CDC*) {}

void CGrid::MoveTo(int x, int y) {
  right += x - left;
  bottom += y - top;
  left = x;
  top = y;
}

void CTextGrid::Draw(CDC* dc) { DrawLine(dc, text_); }

void CTextGrid::DrawLine(CDC* dc, const CString& text) {
  const int old_mode = dc->SetBkMode(TRANSPARENT);
  CRect area(*this);
  dc->DrawText(text, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc->SetBkMode(old_mode);
}

bool CTextGrid::SetText(const CString& text) {
  if (text == text_) return false;
  text_ = text;
  return true;
}

void CTitleGrid::Draw(CDC* dc) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(static_cast<UINT>(resource_id_), buffer);
  DrawLine(dc, CString(buffer));
}

bool CPriceChangeTextGrid::SetChange(const boost::shared_ptr<CPriceInfo>& info) {
  if (!info) return false;
  // The cell keeps the change unsigned: the same change the other way differs by direction.
  const CString change = WithoutLeadingMinus(info->GetChangeText());
  const CString percent = WithoutLeadingMinus(info->GetChangePercentText());
  const int direction = info->GetChangeDirection();
  if (change == change_ && percent == change_percent_ && direction == direction_) return false;
  change_ = change;
  change_percent_ = percent;
  direction_ = direction;
  return true;
}

void CPriceChangeTextGrid::Draw(CDC* dc) {
  const int old_mode = dc->SetBkMode(TRANSPARENT);
  if (direction_ == 0) {
    dc->SetBkMode(old_mode);
    return;
  }
  const CConfigData* config = CConfigData::GetInstance();
  const COLORREF colour = direction_ < 0 ? config->GetPriceDownColor() : config->GetPriceUpColor();
  const COLORREF old_colour = dc->SetTextColor(colour);

  const int mid = top + (bottom - top) / 2;
  if (direction_ < 0) {
    triangle_[0] = {left + 1, mid - 2};
    triangle_[1] = {left + 6, mid + 3};
    triangle_[2] = {left + 11, mid - 2};
  } else {
    triangle_[0] = {left + 1, mid + 3};
    triangle_[1] = {left + 6, mid - 3};
    triangle_[2] = {left + 11, mid + 3};
  }
  CBrush brush(colour);
  CPen pen(PS_SOLID, 1, colour);
  CBrush* old_brush = dc->SelectObject(&brush);
  CPen* old_pen = dc->SelectObject(&pen);
  dc->Polygon(triangle_, 3);
  dc->SelectObject(old_pen);
  dc->SelectObject(old_brush);

  // The decimals in a font a little lower than the one the DC holds.
  CFont small_font;
  LOGFONTW current{};
  CFont* font = dc->GetCurrentFont();
  if (font != nullptr && font->GetLogFont(&current) != 0) {
    current.lfHeight =
        current.lfHeight < 0 ? current.lfHeight + kSmallerFontUnits : current.lfHeight - kSmallerFontUnits;
    small_font.CreateFontIndirect(&current);
  }

  const UINT centred = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  const UINT at_bottom = DT_LEFT | DT_BOTTOM | DT_SINGLELINE;
  auto draw_small = [&](int x, const CString& text, int raise) {
    if (text.IsEmpty()) return x;
    CFont* previous = small_font.GetSafeHandle() != nullptr ? dc->SelectObject(&small_font) : nullptr;
    x = DrawPart(dc, *this, x, text, at_bottom, raise);
    if (previous != nullptr) dc->SelectObject(previous);
    return x;
  };

  CString whole;
  CString fraction;
  bool has_point = false;
  SplitAtPoint(change_, whole, fraction, has_point);
  int x = left + 14;
  x = DrawPart(dc, *this, x, fraction.IsEmpty() ? whole : whole + u".", centred);
  x = draw_small(x, fraction, 0);

  SplitAtPoint(change_percent_, whole, fraction, has_point);
  x = DrawPart(dc, *this, x, u" (" + whole + u".", centred);
  x = draw_small(x, fraction, 1);
  CRect rest(x, top, right, bottom);
  if (rest.right < rest.left) rest.right = rest.left;
  dc->DrawText(CString(u"%)"), &rest, centred);

  dc->SetTextColor(old_colour);
  dc->SetBkMode(old_mode);
}

CBorderDecorGrid::CBorderDecorGrid(boost::shared_ptr<CGrid> inner) : inner_(std::move(inner)) {
  if (!inner_) return;
  right = inner_->Width();
  bottom = inner_->Height();
  inner_->left += 5;
  inner_->right -= 5;
}

void CBorderDecorGrid::Draw(CDC* dc) {
  CRect frame(left + 1, top, right - 1, bottom);
  dc->Draw3dRect(&frame, kBorderColour, kBorderColour);
  if (inner_) inner_->Draw(dc);
}

void CBorderDecorGrid::MoveTo(int x, int y) {
  CGrid::MoveTo(x, y);
  if (inner_) inner_->MoveTo(x + 5, y);
}

CCustomFontDecorGrid::CCustomFontDecorGrid(boost::shared_ptr<CGrid> inner, const wchar_t* face_name, int height,
                                           int weight)
    : inner_(std::move(inner)) {
  if (inner_) {
    right = inner_->Width();
    bottom = inner_->Height();
  }
  LOGFONTW font{};
  if (face_name != nullptr) {
    int i = 0;
    for (; i < LF_FACESIZE - 1 && face_name[i] != 0; ++i) font.lfFaceName[i] = static_cast<WCHAR>(face_name[i]);
    font.lfFaceName[i] = 0;
  }
  font.lfHeight = height;
  font.lfWeight = weight;
  font_.CreateFontIndirect(&font);
}

void CCustomFontDecorGrid::Draw(CDC* dc) {
  if (!inner_) return;
  CFont* previous = dc->SelectObject(&font_);
  inner_->Draw(dc);
  if (previous != nullptr) dc->SelectObject(previous);
}

void CCustomFontDecorGrid::MoveTo(int x, int y) {
  if (inner_) inner_->MoveTo(x, y);
}

void CGridComin::AddChild(boost::shared_ptr<CGrid> child) {
  if (child) children_.push_back(std::move(child));
}

void CGridComin::Draw(CDC* dc) {
  for (const auto& child : children_) child->Draw(dc);
}

void CGridHorComin::AddChild(boost::shared_ptr<CGrid> child) {
  if (!child) return;
  if (children_.empty()) bottom = top + child->Height();
  child->MoveTo(right, top);
  right += child->Width();
  children_.push_back(std::move(child));
}

void CGridHorComin::MoveTo(int x, int y) {
  CGrid::MoveTo(x, y);
  for (const auto& child : children_) {
    child->MoveTo(x, y);
    x += child->Width();
  }
}

void CGridVerComin::AddChild(boost::shared_ptr<CGrid> child) {
  if (!child) return;
  if (children_.empty()) right = left + child->Width();
  child->MoveTo(left, bottom);
  bottom += child->Height();
  children_.push_back(std::move(child));
}

void CGridVerComin::MoveTo(int x, int y) {
  CGrid::MoveTo(x, y);
  for (const auto& child : children_) {
    child->MoveTo(x, y);
    y += child->Height();
  }
}
