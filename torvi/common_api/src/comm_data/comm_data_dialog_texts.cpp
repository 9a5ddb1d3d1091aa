// The paths of the print list and the two text helpers of the dialogs: localisation by
// control ID and the splitting of "|"- or "\"-separated texts.
#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mfc/list_ctrl.h"
#include "mfc/wnd.h"
#include "win32/file.h"
#include "win32/listview.h"
#include "win32/module.h"
#include "win32/shell_files.h"
#include "win32/tchar.h"
#include "win32/window.h"
#include "win32/window_class.h"

namespace {

constexpr int kHeaderTextChars = 256;

bool IsRelabelledClass(HWND child) {
  WCHAR class_name[64] = {};
  GetClassNameW(child, class_name, static_cast<int>(std::size(class_name)));
  for (const WCHAR* relabelled : {u"STATIC", u"DIALOG", u"BUTTON"}) {
    if (_wcsicmp(class_name, relabelled) == 0) return true;
  }
  return false;
}

CString LoadText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

void SetColumnTexts(CListCtrl* list, const CString& texts) {
  CStringArray headers;
  CCommData::Split(texts, u"|", headers);
  for (int i = 0; i < headers.GetSize(); ++i) {
    const int column = i + 1;
    WCHAR buffer[kHeaderTextChars] = {};
    LVCOLUMNW item = {};
    item.mask = LVCF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = kHeaderTextChars;
    if (!list->GetColumn(column, &item)) return;
    const CString header = headers[i].Left(kHeaderTextChars - 1);
    wcscpy_s(buffer, header.GetString());
    item.pszText = buffer;
    list->SetColumn(column, &item);
  }
}

}  // namespace

CString CCommData::GetCreateFilePath() const {
  WCHAR program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  CString folder(program);
  folder = folder.Left(folder.ReverseFind(u'\\') + 1) + u"..\\CP";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(folder + u"\\*.*", &found);
  if (search == INVALID_HANDLE_VALUE) {
    SHCreateDirectoryExW(nullptr, folder, nullptr);
  } else {
    FindClose(search);
  }
  return folder;
}

CString CCommData::GetPrintListDataPath() const { return GetCreateFilePath() + u"\\PrintList.dat"; }

void CCommData::DialogControlI18nHelper(CWnd* dialog, const ListColumnTexts* lists) {
  for (HWND child = GetWindow(dialog->GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsRelabelledClass(child)) continue;
    const CString text = LoadText(static_cast<UINT>(GetDlgCtrlID(child)));
    if (!text.IsEmpty()) SetWindowTextW(child, text);
  }
  if (!lists) return;
  for (const auto& [list, id] : *lists) {
    const CString texts = LoadText(static_cast<UINT>(id));
    if (!texts.IsEmpty()) SetColumnTexts(list, texts);
  }
}

int CCommData::Split(const CString& text, const CString& separator, CStringArray& parts) {
  parts.RemoveAll();
  int position = 0;
  for (int match = text.Find(separator, position); match >= 0; match = text.Find(separator, position)) {
    if (match > position) parts.Add(text.Mid(position, match - position));
    position = match + 1;
  }
  if (position < text.GetLength()) parts.Add(text.Mid(position));
  return static_cast<int>(parts.GetSize());
}
