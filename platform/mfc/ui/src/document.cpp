#include "mfc/document.h"

#include <algorithm>

#include "mfc/archive.h"
#include "mfc/common_dialogs.h"
#include "mfc/doc_template.h"
#include "mfc/exception.h"
#include "mfc/file.h"
#include "mfc/file_exception.h"
#include "mfc/framework_ids.h"
#include "mfc/framework_strings.h"
#include "mfc/message_map.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "win32/message_box.h"

namespace {

POSITION PositionOf(size_t index) { return reinterpret_cast<POSITION>(index + 1); }
size_t IndexOf(POSITION position) { return reinterpret_cast<size_t>(position) - 1; }

// The frames that show the document, in the order of their first view.
std::vector<CFrameWnd*> FramesOf(const CDocument& document) {
  std::vector<CFrameWnd*> frames;
  POSITION pos = document.GetFirstViewPosition();
  while (pos != nullptr) {
    CView* view = document.GetNextView(pos);
    CFrameWnd* frame = view->GetParentFrame();
    if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
      frames.push_back(frame);
    }
  }
  return frames;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
  ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
  // Views outliving their document must not reach it.
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
  if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCWSTR lpszTitle) {
  m_strTitle = lpszTitle != nullptr ? lpszTitle : u"";
  UpdateFrameCounts();
}

void CDocument::SetPathName(LPCWSTR lpszPathName, BOOL) {
  m_strPathName = lpszPathName != nullptr ? lpszPathName : u"";
  const int slash = std::max(m_strPathName.ReverseFind(u'\\'), m_strPathName.ReverseFind(u'/'));
  SetTitle(m_strPathName.Mid(slash + 1).GetString());
}

void CDocument::AddView(CView* pView) {
  if (pView == nullptr || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) {
    return;
  }
  if (pView->m_pDocument != nullptr && pView->m_pDocument != this) pView->m_pDocument->RemoveView(pView);
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  pView->m_pDocument = nullptr;
  OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.empty() ? nullptr : PositionOf(0); }

CView* CDocument::GetNextView(POSITION& rPosition) const {
  const size_t index = IndexOf(rPosition);
  if (rPosition == nullptr || index >= m_viewList.size()) {
    rPosition = nullptr;
    return nullptr;
  }
  rPosition = index + 1 < m_viewList.size() ? PositionOf(index + 1) : nullptr;
  return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A view may close others while it updates: walk a copy, skipping those that left.
  const std::vector<CView*> views = m_viewList;
  for (CView* view : views) {
    if (view == pSender) continue;
    if (std::find(m_viewList.begin(), m_viewList.end(), view) == m_viewList.end()) continue;
    view->OnUpdate(pSender, lHint, pHint);
  }
}

void CDocument::UpdateFrameCounts() {
  const std::vector<CFrameWnd*> frames = FramesOf(*this);
  int number = frames.size() > 1 ? 1 : 0;
  for (CFrameWnd* frame : frames) {
    frame->m_nWindow = number;
    if (number > 0) ++number;
    if (frame->m_hWnd != nullptr && !frame->IsBeingDestroyed()) frame->OnUpdateFrameTitle(TRUE);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCWSTR lpszPathName) {
  CFile file;
  CFileException error;
  if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(lpszPathName, FALSE);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);
  try {
    CArchive archive(&file, CArchive::load);
    archive.m_pDocument = this;
    archive.m_strFileName = lpszPathName;
    Serialize(archive);
    archive.Close();
  } catch (CException* exception) {
    exception->Delete();
    DeleteContents();
    ReportSaveLoadException(lpszPathName, FALSE);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCWSTR lpszPathName) {
  CFile file;
  CFileException error;
  if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(lpszPathName, TRUE);
    return FALSE;
  }
  try {
    CArchive archive(&file, CArchive::store);
    archive.m_pDocument = this;
    archive.m_strFileName = lpszPathName;
    Serialize(archive);
    archive.Close();
    file.Close();
  } catch (CException* exception) {
    exception->Delete();
    ReportSaveLoadException(lpszPathName, TRUE);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(LPCWSTR lpszPathName, BOOL bSaving) {
  const UINT id = bSaving ? mfc::detail::kIdpFailedToSaveDoc : mfc::detail::kIdpFailedToOpenDoc;
  const CString path = lpszPathName != nullptr ? mfc::detail::MessageFileName(lpszPathName) : CString();
  const CString text = mfc::detail::FormatFrameworkString(id, path);
  AfxMessageBox(text.GetString(), MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
  // Destroying the frames removes the views; that must not close the document again.
  const BOOL auto_delete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  // A frame may hold another frame of this document (a pane's lists in frames of their own):
  // destroying the outer one frees the inner one, so the frames are looked up again after each.
  for (;;) {
    CFrameWnd* next = nullptr;
    for (CFrameWnd* frame : FramesOf(*this)) {
      if (frame->m_hWnd != nullptr && !frame->IsBeingDestroyed()) {
        next = frame;
        break;
      }
    }
    if (next == nullptr) break;
    PreCloseFrame(next);
    next->DestroyWindow();
  }
  m_bAutoDelete = auto_delete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

void CDocument::DeleteContents() {}

void CDocument::OnChangedViewList() {
  if (m_viewList.empty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strTitle;
  if (name.IsEmpty()) name = mfc::detail::LoadFrameworkString(mfc::detail::kIdsUntitled);
  const CString prompt = mfc::detail::FormatFrameworkString(mfc::detail::kIdpAskToSave, name);
  switch (AfxMessageBox(prompt.GetString(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  POSITION pos = GetFirstViewPosition();
  while (pos != nullptr) {
    CView* view = GetNextView(pos);
    if (view->GetParentFrame() != pFrame) return TRUE;
  }
  return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoFileSave() {
  return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString(), m_strPathName.IsEmpty());
}

BOOL CDocument::DoSave(LPCWSTR lpszPathName, BOOL bReplace) {
  CString path = lpszPathName != nullptr ? lpszPathName : u"";
  if (path.IsEmpty()) {
    CString extension;
    CString filter;
    if (m_pDocTemplate != nullptr) {
      m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
      CString name;
      if (m_pDocTemplate->GetDocString(name, CDocTemplate::filterName) && !extension.IsEmpty()) {
        filter = name + u"|*" + extension + u"||";
      }
    }
    if (extension.Left(1) == u".") extension = extension.Mid(1);
    CFileDialog dialog(FALSE, extension.IsEmpty() ? nullptr : extension.GetString(), m_strTitle.GetString(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.IsEmpty() ? nullptr : filter.GetString());
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
  }
  if (!OnSaveDocument(path.GetString())) return FALSE;
  if (bReplace) SetPathName(path.GetString());
  return TRUE;
}

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr, TRUE); }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
