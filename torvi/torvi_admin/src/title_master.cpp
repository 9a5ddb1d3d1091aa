/*
 * Shows the titles in one list and the rights in two lists below it, and lets a user with the
 * needed rights add and delete titles and tick the rights of the selected one. Loading runs in a
 * fixed order: the rights are fetched and shown first, then the titles, whose right IDs can be
 * turned into names only through the filled rights lists. Each reply is read into plain strings in
 * its callback, and the lists are changed in the closure handed back. The selected row, its rights
 * text and the ticks are shared by selecting, ticking and applying. The last title row is an empty
 * one for typing a new title, which is why most row checks stop one short of the item count.
 */
#include "admin/title_master.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/cmd_target.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kTitleHeadingsText = 44011;
constexpr UINT kBoxTitleText = 44083;
constexpr UINT kTitleDeleteQuestionText = 44084;
// Column 0 is the hidden label column: it holds the title or right ID, and the visible columns
// start at 1.
constexpr int kTitleButtonColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kRightsColumn = 3;
constexpr int kTitleButtonWidth = 25;

// Both rights are needed; one alone leaves the pane read-only.
bool MayEditTitles() {
  CCommData* data = CCommData::GetInstance();
  return data->HaveThisRight(admin::kUserMasterRight) && data->HaveThisRight(admin::kAdministrationRight);
}

// The comma-separated parts of a text, empty ones included.
std::vector<CString> SplitAtCommas(const CString& text) {
  std::vector<CString> parts;
  int start = 0;
  // Runs one step past the last character so that the final part is stored too; the length is
  // tested first, so text[at] is not read there. "A,,B" gives "A", "" and "B", and an empty text
  // gives one empty part, not none.
  for (int at = 0; at <= text.GetLength(); ++at) {
    if (at == text.GetLength() || text[at] == u',') {
      parts.push_back(text.Mid(start, at - start));
      start = at + 1;
    }
  }
  return parts;
}

// The delete image on every title, the add image on the empty last row.
class CTitleButtonTrait : public CGridColumnTraitAddDelButton {
 public:
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override {
    return nRow == owner.GetItemCount() - 1 ? 0 : 1;
  }
};

// A right's box, ticked as the pane keeps it.
class CRightCheckTrait : public CGridColumnTraitCheckBox {
 public:
  // Keeps a reference to the pane, which must therefore outlive the trait. The ticks stay in the
  // pane, and the trait only asks for them when a cell is drawn.
  CRightCheckTrait(const CTitleMaster& pane, int side) : m_Pane(pane), m_nSide(side) {}
  int GetImageIndex(CGridListCtrlEx&, const int& nRow) override { return m_Pane.IsTicked(m_nSide, nRow) ? 1 : 0; }

 private:
  const CTitleMaster& m_Pane;
  int m_nSide;
};

void ShowNotice(CWnd* owner, const CString& text) {
  TrvMessageBox(owner, admin::LanguageText(kBoxTitleText).GetString(), text.GetString(), nullptr, CSize(0, 0), 1, 1);
}

}  // namespace

// Lets the framework create the pane from its runtime class, for which the class needs its default
// constructor.
IMPLEMENT_SERIAL(CTitleMaster, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CTitleMaster, CRCPaneDialog)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_INITDIALOG, &CTitleMaster::OnInitDialog)
  ON_NOTIFY(NM_CLICK, CTitleMaster::kTitleList, &CTitleMaster::OnClickTitleList)
  ON_BN_CLICKED(CTitleMaster::kApply, &CTitleMaster::OnApply)
  ON_UPDATE_COMMAND_UI(CTitleMaster::kApply, &CTitleMaster::OnUpdateApply)
  ON_MESSAGE(admin::WM_DF_CONNECTED, &CTitleMaster::OnDataFeedConnected)
END_MESSAGE_MAP()

CTitleMaster::CTitleMaster() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

CTitleMaster::~CTitleMaster() = default;

UINT CTitleMaster::GetDlgTemplateID() const { return kTemplateId; }

// Ties the three list members to their controls. Until this has run their window handles are null,
// which is what SetLang, SetFont and OnSize test for.
void CTitleMaster::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTitleList, m_TitleList);
  DDX_Control(pDX, kLeftRights, m_LeftRights);
  DDX_Control(pDX, kRightRights, m_RightRights);
}

// The order matters: the base call sets up the dialog's controls, m_bCanEdit must be known before
// InitLists and SetApplyEnabled use it, and the columns must exist before headings, fonts and rows
// are set.
LRESULT CTitleMaster::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  m_bCanEdit = MayEditTitles();
  admin::CreateBoldCaptionFont(*this, m_PaneFont);
  if (CWnd* caption = GetDlgItem(kRightsCaption)) caption->SetFont(&m_PaneFont);
  InitLists();
  SetApplyEnabled(m_bApplyEnabled);
  Load();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return TRUE;
}

// Sets up the columns of the three lists once. Without edit permission cells cannot be edited and
// the button column is not made clickable; AddTitle, DeleteTitle and ToggleRight check the
// permission again for themselves.
void CTitleMaster::InitLists() {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // Sorting by header is off because the empty row has to stay last and m_nSelectedRow is a plain
  // row index.
  m_TitleList.m_bHeaderSort = false;
  m_TitleList.m_bCellEdit = m_bCanEdit;
  m_TitleList.SetCellMargin(1.2);
  m_TitleList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(face));
  m_TitleList.SetHeaderColors(RGB(109, 135, 139), RGB(255, 255, 255));
  if (m_bCanEdit) m_TitleList.AddClickableColumn(kTitleButtonColumn);
  m_TitleList.InsertHiddenLabelColumn();
  auto* buttons = new CTitleButtonTrait;
  // The add action ignores its row, since a new title is always read from the last one; the delete
  // action needs to know which row was clicked.
  buttons->Init([this](int) { AddTitle(); }, [this](int row) { DeleteTitle(row); });
  m_TitleList.InsertColumnTrait(kTitleButtonColumn, u"", LVCFMT_LEFT, 20, kTitleButtonColumn, buttons);
  auto* name = CGridColumnTraitXpFontEdit::CreateInstance();
  name->alignment = 1;
  m_TitleList.InsertColumnTrait(kNameColumn, u"TITLE", LVCFMT_LEFT, 20, kNameColumn, name);
  m_TitleList.InsertColumnTrait(kRightsColumn, u"RIGHTS", LVCFMT_LEFT, 20, kRightsColumn, nullptr);
  m_TitleList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_TitleList.FitAllColumns(TRUE);
  m_TitleList.SetColumnWidth(kTitleButtonColumn, kTitleButtonWidth);
  auto* profile = new CGridColumnManagerProfile(CString(u"list\\TitleMasterList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_TitleList.SetupColumnConfig(profile);
  AppendEmptyRow();

  // Both rights lists are built alike. The side, 0 for left and 1 for right, is captured by the
  // trait and its callback and picks the matching vector in m_Ticks.
  for (int side = 0; side < 2; ++side) {
    CGridNoHeadList& list = GetRightsList(side);
    list.m_bCellEdit = m_bCanEdit ? 1 : 0;
    list.SetCellMargin(1.2);
    list.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(face));
    list.InsertHiddenLabelColumn();
    auto* boxes = new CRightCheckTrait(*this, side);
    boxes->Init(list, [this, side](int row, int wanted) { ToggleRight(side, row, wanted); });
    list.InsertColumnTrait(1, u"", LVCFMT_LEFT, 20, 1, boxes);
    list.InsertColumnTrait(2, u"", LVCFMT_LEFT, 20, 2, CGridColumnTraitXpFont::CreateInstance());
    list.InsertColumnTrait(3, u"", LVCFMT_LEFT, 20, 3, nullptr);
    list.SetRowColor(RGB(153, 153, 153), RGB(204, 204, 204));
    list.FitAllColumns(TRUE);
    list.SetColumnWidth(1, kTitleButtonWidth);
  }
}

void CTitleMaster::Send(const Handle& handle) {
  // An empty std::function would throw when called, so without a sender the request is simply
  // dropped.
  if (m_Sender) m_Sender(handle);
}

// Reports the pane itself, the object its handles also carry in m_pVistor.
void CTitleMaster::GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

void CTitleMaster::SetLang(int) {
  // May be called before the controls exist; the texts are then set by the call in OnInitDialog.
  if (m_TitleList.GetSafeHwnd() == nullptr) return;
  admin::SetHeadingsFromText(m_TitleList, admin::LanguageText(kTitleHeadingsText), kRightsColumn);
  // kApply and kRightsCaption serve both as control IDs and as language text IDs, so the two
  // numberings have to stay equal.
  if (CWnd* apply = GetDlgItem(kApply)) apply->SetWindowText(admin::LanguageText(kApply));
  if (CWnd* caption = GetDlgItem(kRightsCaption)) {
    caption->SetWindowText(admin::LanguageText(kRightsCaption));
    admin::InvalidateInParent(*caption);
  }
}

void CTitleMaster::SetFont(int size) {
  for (CGridListCtrlEx* list :
       {static_cast<CGridListCtrlEx*>(&m_TitleList), static_cast<CGridListCtrlEx*>(&m_LeftRights),
        static_cast<CGridListCtrlEx*>(&m_RightRights)}) {
    if (list->GetSafeHwnd() == nullptr) continue;
    list->CreateViewListFont(size);
    list->FitAllColumns(FALSE);
    // Column 1 holds the buttons or boxes in all three lists. Its width is set after the fit,
    // which would otherwise size it by its text.
    list->SetColumnWidth(1, kTitleButtonWidth);
  }
}

// Layout and paint --------------------------------------------------------------------------

void CTitleMaster::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // A size message can arrive before the lists are attached. m_RightRights is the last one
  // DoDataExchange attaches, so its handle shows that the others are ready.
  if (m_RightRights.GetSafeHwnd() == nullptr) return;
  // Titles take the upper half, a 20-pixel band with caption and Apply follows, and the rights
  // lists share the rest. At 600 by 401 half is 200, Apply starts at 500, and the rights lists
  // start at 220 and are 181 high, ending at 401.
  const int half = cy / 2;
  m_TitleList.MoveWindow(0, 0, cx, half);
  // The caption ends where Apply begins: the two would overlap.
  const int apply_left = cx - 100;
  if (CWnd* caption = GetDlgItem(kRightsCaption)) caption->MoveWindow(0, half, std::max(0, apply_left), 20);
  if (CWnd* apply = GetDlgItem(kApply)) apply->MoveWindow(apply_left, half, 70, 20);
  // The rights lists end at the pane's bottom edge, so that no row hides below it.
  const int rights_height = std::max(0, cy - half - 20);
  m_LeftRights.MoveWindow(0, half + 20, cx / 2, rights_height);
  m_RightRights.MoveWindow(cx / 2, half + 20, cx / 2, rights_height);
}

BOOL CTitleMaster::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(&client, admin::kBandGrey);
  // TRUE says that the background is done, so no default erase paints over the band colour.
  return TRUE;
}

HBRUSH CTitleMaster::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Static texts take the colours of the band behind them; other controls keep the base class's
  // brush.
  if (nCtlColor == CTLCOLOR_STATIC) return admin::ColourCaptionOnBand(*pDC);
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CTitleMaster::OnUpdateApply(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanEdit && m_bApplyEnabled); }

// Enables Apply directly, under the same condition as OnUpdateApply. The two must agree, or the
// next update of the command would undo what is set here.
void CTitleMaster::SetApplyEnabled(bool enabled) {
  m_bApplyEnabled = enabled;
  if (CWnd* apply = GetDlgItem(kApply)) apply->EnableWindow(m_bCanEdit && m_bApplyEnabled ? TRUE : FALSE);
}

LRESULT CTitleMaster::OnDataFeedConnected(WPARAM, LPARAM) {
  // A new connection starts the whole chain again, rights first and titles after them.
  Load();
  return 0;
}

// Loading -----------------------------------------------------------------------------------

void CTitleMaster::Load() {
  // Requests only the rights; the titles are requested at the end of ApplyRights.
  auto handle = CAPI_rights_settings_list_Field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTitleMaster::OnRightsRsp, this, _1, _2);
  Send(handle);
}

void CTitleMaster::OnRightsRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagRIGHTS_SETTINGS_LIST_RSP*>(handle->m_pAPIStruct);
  // The closure holds a shared pointer to copied strings, so copying the closure is cheap and it
  // does not need the reply any more. A missing reply gives an empty vector, which empties the
  // rights lists.
  auto rights = boost::make_shared<std::vector<ApiTitleSettingData>>();
  if (reply != nullptr && reply->Items != nullptr) {
    for (int index = 0; index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      rights->push_back({admin::FieldText(item.RightsID), admin::FieldText(item.Name), admin::FieldText(item.Desc)});
    }
  }
  if (out != nullptr) *out = [this, rights] { ApplyRights(*rights); };
}

// Fills the two rights lists, resets the ticks and then asks for the titles.
void CTitleMaster::ApplyRights(const std::vector<ApiTitleSettingData>& rights) {
  for (int side = 0; side < 2; ++side) {
    GetRightsList(side).DeleteAllItems();
    GetRightsList(side).SetRedraw(FALSE);
    m_Ticks[side].clear();
  }
  for (std::size_t index = 0; index < rights.size(); ++index) {
    // Rights are dealt out in turn: of five, numbers 0, 2 and 4 go left and 1 and 3 go right.
    const int side = static_cast<int>(index % 2);
    CGridNoHeadList& list = GetRightsList(side);
    const int row = list.InsertItem(list.GetItemCount(), rights[index].rights_id.GetString());
    if (row < 0) continue;
    list.SetItemText(row, 2, rights[index].name);
    list.SetItemText(row, 3, rights[index].desc);
    // One tick is added for each row really inserted, so that a row index is also the index into
    // m_Ticks. A failed insertion must add none, or the ticks below it would shift.
    m_Ticks[side].push_back(false);
  }
  for (int side = 0; side < 2; ++side) {
    CGridNoHeadList& list = GetRightsList(side);
    list.SetColumnWidth(1, kTitleButtonWidth);
    list.SetColumnWidthAuto(2, TRUE);
    list.SetColumnWidthAuto(3, TRUE);
    list.SetRedraw(TRUE);
  }
  // Asked for only now because ApplyTitles looks up each right ID in the lists just filled; titles
  // arriving earlier would show no rights.
  auto handle = CAPI_title_master_list_Field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTitleMaster::OnTitlesRsp, this, _1, _2);
  Send(handle);
}

void CTitleMaster::OnTitlesRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTITLE_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  auto titles = boost::make_shared<std::vector<ApiTitleMasterData>>();
  if (reply != nullptr && reply->Items != nullptr) {
    // A negative total is raised to 0, as its conversion to size_t would ask for a huge vector.
    titles->resize(static_cast<std::size_t>(std::max(reply->TotalItem, 0)));
    for (int index = 0; index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      ApiTitleMasterData& title = (*titles)[static_cast<std::size_t>(index)];
      title.title_id = admin::FieldText(item.TitleID);
      title.name = admin::FieldText(item.Name);
      // The smaller of the two array sizes bounds the loop, so neither the reply's slots nor the
      // title's are overrun. The first empty slot ends a title's rights, and the slots after it
      // stay empty strings.
      constexpr int slots = std::min<int>(ApiTitleMasterData::kRightSlots, kTitleRightSlots);
      for (int slot = 0; slot < slots && item.Rights[slot][0] != '\0'; ++slot) {
        title.rights[slot] = admin::FieldText(item.Rights[slot]);
      }
    }
  }
  if (out != nullptr) *out = [this, titles] { ApplyTitles(*titles); };
}

// Looks in the left list, then in the right one; an ID in neither gives an empty string.
CString CTitleMaster::RightNameOf(const CString& id) const {
  for (int side = 0; side < 2; ++side) {
    const CGridNoHeadList& list = side == 0 ? m_LeftRights : m_RightRights;
    const int row = list.GetKeyIndex(id.GetString());
    if (row >= 0) return list.GetItemText(row, 2);
  }
  return CString();
}

// Refills the title list, turning each title's right IDs into a comma-separated list of names.
// That text is more than display: SelectRow reads the names back to find the ticks and IDs.
void CTitleMaster::ApplyTitles(const std::vector<ApiTitleMasterData>& titles) {
  m_TitleList.SetRedraw(FALSE);
  m_TitleList.DeleteAllItems();
  for (const ApiTitleMasterData& title : titles) {
    const int row = m_TitleList.InsertItem(m_TitleList.GetItemCount(), title.title_id.GetString());
    if (row < 0) continue;
    m_TitleList.SetItemText(row, kNameColumn, title.name);
    CString rights;
    for (const CString& id : title.rights) {
      // Slots are filled from the front, so an empty one ends the list.
      if (id.IsEmpty()) break;
      // An ID without a row in the rights lists is left out, so no empty name gets between the
      // commas. With IDs 3, 9 and 5 and no right 9, the cell holds the names of 3 and 5.
      if (m_LeftRights.GetKeyIndex(id.GetString()) < 0 && m_RightRights.GetKeyIndex(id.GetString()) < 0) continue;
      if (!rights.IsEmpty()) rights += u",";
      rights += RightNameOf(id);
    }
    m_TitleList.SetItemText(row, kRightsColumn, rights);
  }
  AppendEmptyRow();
  m_TitleList.SetRedraw(TRUE);
  // The forced fit knows no image column: the buttons keep their width after it.
  m_TitleList.FitAllColumns(TRUE);
  FinishTitleColumns();
}

// The row has an empty ID; it is where the next title is typed.
void CTitleMaster::AppendEmptyRow() { m_TitleList.InsertItem(m_TitleList.GetItemCount(), u""); }

void CTitleMaster::FinishTitleColumns() {
  for (int column = 1; column <= kRightsColumn; ++column) m_TitleList.SetColumnWidthAuto(column, TRUE, TRUE);
  m_TitleList.SetColumnWidth(kTitleButtonColumn, kTitleButtonWidth);
}

// Normalising right IDs ---------------------------------------------------------------------

CString CTitleMaster::NormaliseRightIds(const CString& ids) {
  // Turns a comma-separated list of IDs into sorted numbers without repeats, so that two
  // selections can be compared as text whatever their order: "7, 3,7,+12" becomes "3,7,12". Empty
  // input must return here, since it would otherwise split into one empty part and come out as
  // "0".
  if (ids.IsEmpty()) return CString();
  std::set<long long> numbers;
  for (const CString& part : SplitAtCommas(ids)) {
    int at = 0;
    while (at < part.GetLength() && (part[at] == u' ' || part[at] == u'\t')) ++at;
    bool negative = false;
    // The sign is read and stepped over in one go; at++ runs for a plus as well, which leaves the
    // number positive.
    if (at < part.GetLength() && (part[at] == u'-' || part[at] == u'+')) negative = part[at++] == u'-';
    long long value = 0;
    for (; at < part.GetLength() && part[at] >= u'0' && part[at] <= u'9'; ++at) {
      // Digits are taken in only while the value is below 10^12, so it stays below 10^13 and
      // cannot overflow; further digits are skipped. A part without digits counts as 0.
      if (value < 1000000000000LL) value = value * 10 + (part[at] - u'0');
    }
    // The set does both the sorting and the removal of repeats.
    numbers.insert(negative ? -value : value);
  }
  CString joined;
  for (long long number : numbers) {
    if (!joined.IsEmpty()) joined += u",";
    CString text;
    text.Format(u"%lld", number);
    joined += text;
  }
  return joined;
}

// Selecting ---------------------------------------------------------------------------------

bool CTitleMaster::IsTicked(int side, int row) const {
  const std::vector<bool>& ticks = m_Ticks[side == 0 ? 0 : 1];
  // A row without a tick entry reads as not ticked. ApplyRights needs this, since it inserts a row
  // before adding its tick and the list may ask for the image in between.
  return row >= 0 && static_cast<std::size_t>(row) < ticks.size() && ticks[static_cast<std::size_t>(row)];
}

// Finds the IDs of the rights named in a title's cell. They come out in the order of the names,
// whereas TickedRightIds follows the lists; NormaliseRightIds makes the two comparable. Names
// without a matching right are passed over.
CString CTitleMaster::RightIdsOfNames(const CString& names) const {
  CString ids;
  for (const CString& part : SplitAtCommas(names)) {
    for (int side = 0; side < 2; ++side) {
      const CGridNoHeadList& list = side == 0 ? m_LeftRights : m_RightRights;
      for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 2) != part) continue;
        if (!ids.IsEmpty()) ids += u",";
        ids += list.GetItemText(row, 0);
      }
    }
  }
  return ids;
}

void CTitleMaster::RebuildTicks(const CString& rights_text) {
  const std::vector<CString> parts = SplitAtCommas(rights_text);
  for (int side = 0; side < 2; ++side) {
    CGridNoHeadList& list = GetRightsList(side);
    // Resized to the rows present, so each row has its tick even if the count has changed.
    m_Ticks[side].assign(static_cast<std::size_t>(list.GetItemCount()), false);
    for (int row = 0; row < list.GetItemCount(); ++row) {
      const CString name = list.GetItemText(row, 2);
      m_Ticks[side][static_cast<std::size_t>(row)] = std::find(parts.begin(), parts.end(), name) != parts.end();
    }
    // The boxes are drawn from IsTicked, and the list cannot know that the ticks have changed, so
    // it has to be told to redraw.
    list.Invalidate();
  }
}

// Makes a row the current title and records its state: the rights text, which OnSettingsRsp puts
// back after an error, and the normalised IDs, against which ToggleRight decides whether Apply is
// needed. A row out of range leaves the previous selection as it is.
void CTitleMaster::SelectRow(int row) {
  if (row < 0 || row >= m_TitleList.GetItemCount()) return;
  m_nSelectedRow = row;
  m_strRightsAtSelection = m_TitleList.GetItemText(row, kRightsColumn);
  m_strSavedRightIds = NormaliseRightIds(RightIdsOfNames(m_strRightsAtSelection));
  RebuildTicks(m_strRightsAtSelection);
}

void CTitleMaster::OnClickTitleList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // A click beside the rows gives -1, which SelectRow ignores.
  SelectRow(click->iItem);
}

// Adding and deleting -----------------------------------------------------------------------

void CTitleMaster::AddTitle() {
  if (!m_bCanEdit) return;
  const int last = m_TitleList.GetItemCount() - 1;
  // The entry row becomes the selected one, so that the ticks shown belong to the title being
  // added.
  SelectRow(last);
  const CString name = m_TitleList.GetItemText(last, kNameColumn);
  if (name.IsEmpty()) return;
  auto handle = CAPI_title_master_insert_Field::CreateInstance();
  admin::CopyCutText(handle->GetData().Name, sizeof(handle->GetData().Name), name);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTitleMaster::OnInsertRsp, this, _1, _2);
  Send(handle);
}

void CTitleMaster::OnInsertRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTITLE_MASTER_INSERT_RSP*>(handle->m_pAPIStruct);
  // Without success no closure is set, and the typed name stays in the entry row for another try.
  if (reply == nullptr || reply->Result == 0 || out == nullptr) return;
  const CString title_id = admin::FieldText(reply->TitleID);
  *out = [this, title_id] { OnInsertResult(title_id); };
}

// Turns the entry row into a title row by inserting it again with its ID, then adds a new empty
// row. With last at 4 the title lands at 4 and the empty row at 5. If AddTitle's selection of row
// 4 still stands, it now names the new title, whose rights can be ticked at once.
void CTitleMaster::OnInsertResult(const CString& title_id) {
  const int last = m_TitleList.GetItemCount() - 1;
  if (last < 0) return;
  m_TitleList.SetRedraw(FALSE);
  const CString name = m_TitleList.GetItemText(last, kNameColumn);
  m_TitleList.DeleteItem(last);
  const int row = m_TitleList.InsertItem(last, title_id.GetString());
  if (row >= 0) m_TitleList.SetItemText(row, kNameColumn, name);
  AppendEmptyRow();
  m_TitleList.SetRedraw(TRUE);
  FinishTitleColumns();
}

void CTitleMaster::DeleteTitle(int row) {
  // The last row is refused because it is the entry row and has no title ID.
  if (!m_bCanEdit || row < 0 || row >= m_TitleList.GetItemCount() - 1) return;
  SelectRow(row);
  const int answer =
      TrvMessageBox(this, admin::LanguageText(kBoxTitleText).GetString(),
                    admin::LanguageText(kTitleDeleteQuestionText).GetString(), nullptr, CSize(0, 0), 2, 1);
  // 1 is IDOK; another answer keeps the title.
  if (answer != 1) return;
  auto handle = CAPI_title_master_delete_Field::CreateInstance();
  tagTITLE_MASTER_DELETE& record = handle->GetData();
  const CString title_id = m_TitleList.GetItemText(row, 0);
  if (!admin::CopyWholeText(record.TitleID, sizeof(record.TitleID), title_id)) {
    ShowNotice(this, CString(u"The title ID is too long for its field."));
    return;
  }
  // The name may be cut, while the ID above must fit whole, since a shortened one could denote
  // another title.
  admin::CopyCutText(record.Name, sizeof(record.Name), m_TitleList.GetItemText(row, kNameColumn));
  const int request = ++m_nRequest;
  // The ID is kept, not the row, because rows may move before the answer comes.
  m_PendingDeletions[request] = title_id;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTitleMaster::OnDeleteRsp, this, request, _1, _2);
  Send(handle);
}

void CTitleMaster::OnDeleteRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // Set before the throw so that the pending entry can still be removed after an error.
    if (out != nullptr) *out = [this, request] { OnDeleteResult(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagTITLE_MASTER_DELETE_RSP*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result != 0;
  if (out != nullptr) *out = [this, request, success] { OnDeleteResult(request, success); };
}

void CTitleMaster::OnDeleteResult(int request, bool success) {
  const auto found = m_PendingDeletions.find(request);
  if (found == m_PendingDeletions.end()) return;
  if (success) {
    const int row = m_TitleList.GetKeyIndex(found->second.GetString());
    if (row >= 0) {
      // Keeps the selection on the same title when a row above it goes: with row 5 selected,
      // deleting row 3 makes it 4, deleting row 5 leaves nothing selected, and deleting row 7
      // changes nothing.
      if (row == m_nSelectedRow)
        m_nSelectedRow = -1;
      else if (row < m_nSelectedRow)
        --m_nSelectedRow;
      m_TitleList.DeleteItem(row);
    }
    RebuildTicks(CString());
  }
  // Erased last, as found->second is still read above; a failed deletion drops its entry here too.
  m_PendingDeletions.erase(found);
}

// Rights ------------------------------------------------------------------------------------

CString CTitleMaster::TickedRightIds() const {
  CString ids;
  for (int side = 0; side < 2; ++side) {
    const CGridNoHeadList& list = side == 0 ? m_LeftRights : m_RightRights;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (!IsTicked(side, row)) continue;
      if (!ids.IsEmpty()) ids += u",";
      ids += list.GetItemText(row, 0);
    }
  }
  return ids;
}

// Flips one right of the selected title, in the ticks and in the title's rights text; nothing is
// sent before OnApply. The value the grid asks for is ignored, because the pane's own tick
// decides.
void CTitleMaster::ToggleRight(int side, int row, int) {
  const int last = m_TitleList.GetItemCount() - 1;
  // Rights can be ticked for a real title only; the entry row has no ID to send them for.
  if (!m_bCanEdit || m_nSelectedRow < 0 || m_nSelectedRow >= last) return;
  std::vector<bool>& ticks = m_Ticks[side];
  if (row < 0 || static_cast<std::size_t>(row) >= ticks.size()) return;
  const bool ticked = !ticks[static_cast<std::size_t>(row)];
  ticks[static_cast<std::size_t>(row)] = ticked;
  const CString name = GetRightsList(side).GetItemText(row, 2);
  CString text = m_TitleList.GetItemText(m_nSelectedRow, kRightsColumn);
  if (ticked) {
    if (!text.IsEmpty()) text += u",";
    text += name;
  } else {
    std::vector<CString> parts = SplitAtCommas(text);
    const auto at = std::find(parts.begin(), parts.end(), name);
    // Only the first match is taken out, and the rest are joined again without a leading comma:
    // "Read,Write" without "Read" becomes "Write".
    if (at != parts.end()) parts.erase(at);
    text.Empty();
    for (const CString& part : parts) {
      if (!text.IsEmpty()) text += u",";
      text += part;
    }
  }
  m_TitleList.SetItemText(m_nSelectedRow, kRightsColumn, text);
  // Compares the whole set with the one recorded at selection. With "3,7" recorded, ticking 5
  // gives "3,5,7" and enables Apply; unticking it gives "3,7" and disables it again.
  SetApplyEnabled(NormaliseRightIds(TickedRightIds()) != m_strSavedRightIds);
  GetRightsList(side).Invalidate();
}

void CTitleMaster::OnApply() {
  const int last = m_TitleList.GetItemCount() - 1;
  if (!m_bCanEdit || m_nSelectedRow < 0 || m_nSelectedRow >= last) return;
  // The complete set of ticked rights is sent, not the changes, so an empty text stands for a
  // title without ticked rights.
  const CString ids = TickedRightIds();
  auto handle = CAPI_title_settings_insert_Field::CreateInstance();
  tagTITLE_SETTINGS_INSERT& record = handle->GetData();
  if (!admin::CopyWholeText(record.TitleID, sizeof(record.TitleID), m_TitleList.GetItemText(m_nSelectedRow, 0))) {
    ShowNotice(this, CString(u"The title ID is too long for its field."));
    return;
  }
  // The list must fit whole: a cut could lose rights or shorten the last ID into a different one.
  if (!admin::CopyWholeText(record.RightsID, sizeof(record.RightsID), ids)) {
    ShowNotice(this, CString(u"Too many rights are ticked for one title."));
    return;
  }
  // Switched off only after both checks have passed, so a refused request leaves Apply available.
  SetApplyEnabled(false);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTitleMaster::OnSettingsRsp, this, _1, _2);
  Send(handle);
}

void CTitleMaster::OnSettingsRsp(const Handle& handle, Closure* out) {
  // Success needs no work, as ToggleRight has already written the rights into the list. Only an
  // error goes on, to put back the text recorded at selection.
  if (!handle || handle->m_pRspError == nullptr) return;
  if (out != nullptr) {
    *out = [this] {
      // Checked again when the closure runs, because titles may have been added or deleted since
      // Apply was pressed.
      if (m_nSelectedRow < 0 || m_nSelectedRow >= m_TitleList.GetItemCount() - 1) return;
      m_TitleList.SetItemText(m_nSelectedRow, kRightsColumn, m_strRightsAtSelection);
      RebuildTicks(m_strRightsAtSelection);
    };
  }
  throw new CAPIException(handle->m_pRspError->ErrNo);
}
