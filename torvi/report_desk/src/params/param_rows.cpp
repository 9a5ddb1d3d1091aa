#include "params/param_rows.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/string_conversion.h"
#include "module/created_by.h"
#include "module/narrow_field.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/scroll_bar.h"

namespace report_desk {

namespace {

constexpr int kFirstRowTop = 28;
constexpr int kRowStep = 25;
constexpr int kMaxTextChars = 250;
// DTS_TIMEFORMAT includes DTS_UPDOWN; ES_AUTOHSCROLL.
constexpr DWORD kTimeFormat = 0x0009;
constexpr DWORD kAutoScroll = 0x0080;

}  // namespace

struct ParamRows::Row {
  ReportParamData data;
  std::unique_ptr<CStatic> name;
  std::unique_ptr<CStatic> description;
  std::unique_ptr<CEdit> edit;
  std::unique_ptr<CComboBox> combo;
  std::unique_ptr<CDateTimeCtrl> picker;

  CWnd* Value() const {
    if (combo) return combo.get();
    if (picker) return picker.get();
    return edit.get();
  }
  void Show(int shown) const {
    for (CWnd* wnd : {static_cast<CWnd*>(name.get()), static_cast<CWnd*>(description.get()), Value()}) {
      wnd->ShowWindow(shown);
    }
  }
  ~Row() {
    for (CWnd* wnd : {static_cast<CWnd*>(name.get()), static_cast<CWnd*>(description.get()), Value()}) {
      if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    }
  }
};

ParamRows::ParamRows(DateStyle dates) : m_Dates(dates) {}

ParamRows::~ParamRows() = default;

void ParamRows::Create(CWnd* host, CFont* font, const std::vector<ReportParamData>& params, const ParamCodeMap& codes) {
  for (const auto& entry : codes) m_Codes[entry.first] = entry.second;
  for (const ReportParamData& param : params) {
    auto row = std::make_unique<Row>();
    row->data = param;
    row->name = std::make_unique<CStatic>();
    row->name->Create(param.Name.GetString(), WS_CHILD | SS_CENTERIMAGE, CRect(), host);
    row->description = std::make_unique<CStatic>();
    row->description->Create(param.Description.GetString(), WS_CHILD | SS_CENTERIMAGE, CRect(), host);
    if (font != nullptr) {
      row->name->SetFont(font);
      row->description->SetFont(font);
    }
    switch (param.Kind()) {
      case ParamKind::kList: {
        row->combo = std::make_unique<CComboBox>();
        row->combo->Create(WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 0, 200), host, 0);
        for (const CString& value : param.Values) row->combo->AddString(value.GetString());
        if (!param.Values.empty()) row->combo->SetCurSel(0);
        if (font != nullptr) row->combo->SetFont(font);
        const int found = row->combo->FindString(0, param.DefaultValue.GetString());
        if (!param.DefaultValue.IsEmpty() && found >= 0) row->combo->SetCurSel(found);
        break;
      }
      case ParamKind::kDate:
      case ParamKind::kDateTime: {
        row->picker = std::make_unique<CDateTimeCtrl>();
        const DWORD format = param.Kind() == ParamKind::kDateTime ? kTimeFormat : 0;
        row->picker->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | format, CRect(), host, 0);
        if (param.Kind() == ParamKind::kDate && m_Dates == DateStyle::kIso) row->picker->SetFormat(u"yyyy-MM-dd");
        if (font != nullptr) row->picker->SetFont(font);
        row->picker->SetTime(COleDateTime::GetCurrentTime());
        break;
      }
      case ParamKind::kText:
        row->edit = std::make_unique<CEdit>();
        row->edit->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | kAutoScroll, CRect(), host, 0);
        row->edit->SetLimitText(kMaxTextChars);
        if (font != nullptr) row->edit->SetFont(font);
        row->edit->SetWindowText(param.DefaultValue.GetString());
        break;
    }
    m_Rows[param.ParamID] = std::move(row);
  }
}

void ParamRows::HideAll() {
  for (auto& [id, row] : m_Rows) row->Show(SW_HIDE);
}

int ParamRows::Place(CWnd* host, const std::vector<int>& ids, bool moveNames) {
  CRect client;
  host->GetClientRect(&client);
  const int d = (client.Width() - 123) / 3;
  int height = 0;
  int i = 0;
  for (int id : ids) {
    const auto found = m_Rows.find(id);
    if (found == m_Rows.end()) continue;
    const Row& row = *found->second;
    const int y = kFirstRowTop + kRowStep * i++;
    if (moveNames) row.name->MoveWindow(16, y + 2, 86, 20);
    row.description->MoveWindow(d + 123, y + 2, 2 * d, 20);
    row.Value()->MoveWindow(113, y, d, 21);
    row.Show(SW_SHOW);
    height = y + 27;
  }
  return height;
}

bool ParamRows::ValuesOf(int id, CString& shown, CString& sent) const {
  const auto found = m_Rows.find(id);
  if (found == m_Rows.end()) return false;
  const Row& row = *found->second;
  COleDateTime when;
  CString text;
  if (row.picker) {
    row.picker->GetTime(when);
  } else {
    row.Value()->GetWindowText(text);
  }
  shown = ParamShownValue(row.data, text, when);
  sent = ParamRequestValue(row.data, text, when, m_Codes);
  return true;
}

void ParamRows::ApplyValue(int id, const CString& value) {
  const auto found = m_Rows.find(id);
  if (found == m_Rows.end()) return;
  const Row& row = *found->second;
  if (row.combo) {
    const int entry = row.combo->FindString(-1, value.GetString());
    if (entry >= 0) row.combo->SetCurSel(entry);
  } else if (row.edit) {
    row.edit->SetWindowText(value.GetString());
  }
}

void ParamRows::AddCode(int id, const CString& display, const CString& entry) {
  m_Codes[{id, std::u16string(display.GetString())}] = entry;
}

const ReportParamData* ParamRows::Find(int id) const {
  const auto found = m_Rows.find(id);
  return found == m_Rows.end() ? nullptr : &found->second->data;
}

CWnd* ParamRows::ValueControl(int id) {
  const auto found = m_Rows.find(id);
  return found == m_Rows.end() ? nullptr : found->second->Value();
}

CWnd* ParamRows::NameLabel(int id) {
  const auto found = m_Rows.find(id);
  return found == m_Rows.end() ? nullptr : found->second->name.get();
}

void ParamRowsDeleter::operator()(report_param_t* rows) const { FreeHandleRows(rows); }

ParamArray BuildParamArray(const ParamRows& rows, const std::vector<int>& ids, CWnd* owner, const CString& heading,
                           CString& shown) {
  shown.Empty();
  if (ids.empty()) return nullptr;
  const size_t count = ids.size();
  ParamArray params(static_cast<report_param_t*>(AllocateHandleRows(sizeof(report_param_t) * count)));
  if (!params) return nullptr;
  std::memset(params.get(), 0, sizeof(report_param_t) * count);
  CString values;
  for (size_t i = 0; i < count; ++i) {
    report_param_t& item = params.get()[i];
    item.ParamID = ids[i];
    CString text;
    CString sent;
    if (!rows.ValuesOf(ids[i], text, sent)) continue;
    if (!ParamValueFits(sent)) {
      CString message;
      message.Format(LoadReportText(report_desk_ids::kParamValueTooLongText).GetString(),
                     rows.Find(ids[i])->Name.GetString());
      TrvMessageBox(owner, heading.GetString(), message.GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
      return nullptr;
    }
    const CW2A narrow(sent.GetString(), CP_ACP);
    std::snprintf(item.Value, sizeof(item.Value), "%s", static_cast<LPCSTR>(narrow));
    values += u",";
    values += text;
  }
  shown = values.Mid(1);
  return params;
}

void ParamScroll::Step(CWnd& wnd, UINT code, int track) {
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(wnd.GetSafeHwnd(), SB_VERT, &info);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  int moved = 0;  // the content moves down by this much
  switch (code) {
    case SB_LINEUP:
      if (position > info.nMin) moved = 1, position -= 1;
      break;
    case SB_LINEDOWN:
      if (position < info.nMax - page) moved = -1, position += 1;
      break;
    case SB_PAGEUP:
      if (position < info.nMin + 5)
        moved = position - info.nMin, position = info.nMin;
      else
        moved = 5, position -= 5;
      break;
    case SB_PAGEDOWN:
      if (position > info.nMax - 5)
        moved = -(info.nMax - position), position = info.nMax;
      else
        moved = -5, position += 5;
      break;
    // The steps to a place move the content from where it is, which is where the bar is
    // unless a step went past the bar's last page.
    case SB_THUMBTRACK:
      moved = m_nScrolled - track, position = track;
      break;
    case SB_TOP:
      moved = m_nScrolled - info.nMin, position = info.nMin;
      break;
    case SB_BOTTOM:
      moved = m_nScrolled - info.nMax, position = info.nMax;
      break;
    default:
      break;
  }
  if (moved != 0) {
    wnd.ScrollWindow(0, moved);
    m_nScrolled -= moved;
  }
  if (position != info.nPos) ::SetScrollPos(wnd.GetSafeHwnd(), SB_VERT, position, TRUE);
}

void ParamScroll::Home(CWnd& wnd) {
  if (m_nScrolled != 0) wnd.ScrollWindow(0, m_nScrolled);
  m_nScrolled = 0;
  ::SetScrollPos(wnd.GetSafeHwnd(), SB_VERT, 0, TRUE);
}

boost::shared_ptr<CAPI_generate_report_task_insert_field> TaskReportInsert(const ParamRows& rows,
                                                                           const std::vector<int>& ids, int taskID,
                                                                           int reportID, CWnd* owner,
                                                                           const CString& heading) {
  CString values;
  ParamArray params = BuildParamArray(rows, ids, owner, heading, values);
  if (!params) return nullptr;
  auto handle = CAPI_generate_report_task_insert_field::CreateInstance();
  auto& field = handle->GetData();
  CopyCreatedBy(field.CreatedBy);
  field.TaskID = taskID;
  field.ReportID = reportID;
  field.TotalItem = static_cast<int>(ids.size());
  field.Params = params.release();
  return handle;
}

bool ReadSettingsReply(const boost::shared_ptr<CAPITrait>& handle, std::vector<ReportParamData>& params,
                       ParamCodeMap& codes) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_settings_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return false;
  for (int i = 0; i < reply->TotalItem; ++i) params.push_back(ParseReportSetting(reply->Items[i], codes));
  return true;
}

bool ReadSettingNames(const boost::shared_ptr<CAPITrait>& handle, std::vector<ReportParamIDName>& names) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_settings_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return false;
  for (int i = 0; i < reply->TotalItem; ++i) {
    names.push_back({reply->Items[i].ParamID, NarrowField(reply->Items[i].ParamName)});
  }
  return true;
}

void RequestReportSettings(void* owner,
                           boost::function<void(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*)> reply) {
  auto handle = CAPI_report_settings_list::CreateInstance();
  handle->m_pVistor = owner;
  handle->m_fnCallback = std::move(reply);
  SendReportRequest(handle);
}

HBRUSH ParamDialogColour(CDC* dc, UINT kind, CBrush& background) {
  if (kind == CTLCOLOR_STATIC) {
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  if (kind == CTLCOLOR_DLG) return static_cast<HBRUSH>(background.GetSafeHandle());
  return nullptr;
}

void FillParamBackground(CWnd& dialog, CDC* dc, CBrush& background) {
  CRect client;
  dialog.GetClientRect(&client);
  dc->FillRect(&client, &background);
}

void LoadParamTitle(CWnd& dialog, int id) {
  const CString text = LoadReportText(static_cast<UINT>(id));
  CWnd* title = dialog.GetDlgItem(id);
  if (title == nullptr || text.IsEmpty()) return;
  title->SetWindowText(text.GetString());
  // The title draws on the dialog's own background: its area is painted anew under it.
  CRect area;
  title->GetWindowRect(&area);
  dialog.ScreenToClient(&area);
  dialog.InvalidateRect(&area, TRUE);
  title->Invalidate();
}

void SetParamScrollRange(CWnd& wnd, int height) {
  CRect window;
  wnd.GetWindowRect(&window);
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = height;
  info.nPage = static_cast<UINT>(window.Height());
  ::SetScrollInfo(wnd.GetSafeHwnd(), SB_VERT, &info, TRUE);
}

}  // namespace report_desk
