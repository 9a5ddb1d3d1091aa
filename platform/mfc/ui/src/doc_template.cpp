#include "mfc/doc_template.h"

#include <algorithm>

#include "base/logging.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/framework_strings.h"
#include "mfc/resources.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "win32/menu.h"

namespace {

POSITION PositionOf(size_t index) { return reinterpret_cast<POSITION>(index + 1); }
size_t IndexOf(POSITION position) { return reinterpret_cast<size_t>(position) - 1; }

template <typename T>
T* NextIn(const std::vector<T*>& list, POSITION& pos) {
  const size_t index = IndexOf(pos);
  if (pos == nullptr || index >= list.size()) {
    pos = nullptr;
    return nullptr;
  }
  pos = index + 1 < list.size() ? PositionOf(index + 1) : nullptr;
  return list[index];
}

CString ExtensionOf(const CString& path) {
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  const int dot = path.ReverseFind(u'.');
  return dot > slash ? path.Mid(dot) : CString();
}

// Keeps a document from closing itself while its first frame is being made: a view that
// fails to appear must not take the document with it.
class AutoDeleteOff {
 public:
  explicit AutoDeleteOff(CDocument* document) : document_(document), saved_(document->m_bAutoDelete) {
    document_->m_bAutoDelete = FALSE;
  }
  ~AutoDeleteOff() { document_->m_bAutoDelete = saved_; }
  AutoDeleteOff(const AutoDeleteOff&) = delete;
  AutoDeleteOff& operator=(const AutoDeleteOff&) = delete;

 private:
  CDocument* document_;
  BOOL saved_;
};

}  // namespace

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass), m_nIDResource(nIDResource) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  const_cast<CDocTemplate*>(this)->LoadTemplate();
  rString.Empty();
  int start = 0;
  for (int part = 0; part < index; ++part) {
    const int end = m_strDocStrings.Find(u'\n', start);
    if (end < 0) return FALSE;
    start = end + 1;
  }
  const int end = m_strDocStrings.Find(u'\n', start);
  rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
  return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (m_pDocClass == nullptr) return nullptr;
  CObject* object = m_pDocClass->CreateObject();
  auto* document = DYNAMIC_DOWNCAST(CDocument, object);
  if (document == nullptr) {
    delete object;
    return nullptr;
  }
  AddDocument(document);
  return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (m_pFrameClass == nullptr) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* object = m_pFrameClass->CreateObject();
  auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, object);
  if (frame == nullptr) {
    delete object;
    return nullptr;
  }
  // A frame that fails deletes itself.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    return nullptr;
  }
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocument* CDocTemplate::OpenDocumentFile(LPCWSTR lpszPathName, BOOL, BOOL bMakeVisible) {
  return OpenDocumentFile(lpszPathName, bMakeVisible);
}

CDocument* CDocTemplate::OpenWith(CDocument* pDoc, bool bCreated, LPCWSTR lpszPathName, BOOL bMakeVisible) {
  CFrameWnd* frame = nullptr;
  {
    AutoDeleteOff guard(pDoc);
    frame = CreateNewFrame(pDoc, nullptr);
  }
  if (frame == nullptr) {
    if (bCreated && pDoc->GetFirstViewPosition() == nullptr) delete pDoc;
    return nullptr;
  }
  const bool loaded = lpszPathName == nullptr ? (SetDefaultTitle(pDoc), pDoc->OnNewDocument() != FALSE)
                                              : pDoc->OnOpenDocument(lpszPathName) != FALSE;
  if (!loaded) {
    // Closing the frame takes its views and, with the last of them, the document.
    const bool has_views = pDoc->GetFirstViewPosition() != nullptr;
    frame->DestroyWindow();
    if (bCreated && !has_views) delete pDoc;
    return nullptr;
  }
  if (lpszPathName != nullptr) pDoc->SetPathName(lpszPathName);
  InitialUpdateFrame(frame, pDoc, bMakeVisible);
  return pDoc;
}

BOOL CDocTemplate::SaveAllModified() {
  POSITION pos = GetFirstDocPosition();
  while (pos != nullptr) {
    if (!GetNextDoc(pos)->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  std::vector<CDocument*> documents;
  POSITION pos = GetFirstDocPosition();
  while (pos != nullptr) documents.push_back(GetNextDoc(pos));
  for (CDocument* document : documents) {
    // A document closed by an earlier one's frames is gone from the list.
    std::vector<CDocument*> open;
    POSITION at = GetFirstDocPosition();
    while (at != nullptr) open.push_back(GetNextDoc(at));
    if (std::find(open.begin(), open.end(), document) != open.end()) document->OnCloseDocument();
  }
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {
  LPCWSTR name = MAKEINTRESOURCEW(nIDResource);
  HINSTANCE menus = AfxFindResourceHandle(name, RT_MENU);
  if (FindResourceW(menus, name, RT_MENU) != nullptr) m_hMenuShared = ::LoadMenuW(menus, name);
  HINSTANCE accelerators = AfxFindResourceHandle(name, RT_ACCELERATOR);
  if (FindResourceW(accelerators, name, RT_ACCELERATOR) != nullptr) {
    m_hAccelTable = ::LoadAcceleratorsW(accelerators, name);
  }
}

CMultiDocTemplate::~CMultiDocTemplate() {
  for (CDocument* document : m_docList) CDocTemplate::RemoveDocument(document);
  if (m_hMenuShared != nullptr) ::DestroyMenu(m_hMenuShared);
  if (m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.empty() ? nullptr : PositionOf(0); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const { return NextIn(m_docList, rPos); }

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* document = CreateNewDocument();
  if (document == nullptr) return nullptr;
  CDocument* opened = OpenWith(document, true, lpszPathName, bMakeVisible);
  if (opened != nullptr && lpszPathName == nullptr) ++m_nUntitledCount;
  return opened;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString name;
  if (!GetDocString(name, docName)) name = mfc::detail::LoadFrameworkString(mfc::detail::kIdsUntitled);
  CString title;
  title.Format(u"%s%u", name.GetString(), m_nUntitledCount + 1);
  pDocument->SetTitle(title.GetString());
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc != nullptr) CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const { return m_pOnlyDoc == nullptr ? nullptr : PositionOf(0); }

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
  CDocument* document = rPos != nullptr ? m_pOnlyDoc : nullptr;
  rPos = nullptr;
  return document;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* document = m_pOnlyDoc;
  if (document == nullptr) {
    document = CreateNewDocument();
    return document != nullptr ? OpenWith(document, true, lpszPathName, bMakeVisible) : nullptr;
  }
  if (!document->SaveModified()) return nullptr;
  CFrameWnd* frame = nullptr;
  POSITION pos = document->GetFirstViewPosition();
  if (pos != nullptr) frame = document->GetNextView(pos)->GetParentFrame();
  if (lpszPathName == nullptr) {
    SetDefaultTitle(document);
    if (!document->OnNewDocument()) return nullptr;
  } else {
    if (!document->OnOpenDocument(lpszPathName)) return nullptr;
    document->SetPathName(lpszPathName);
  }
  if (frame != nullptr) InitialUpdateFrame(frame, document, bMakeVisible);
  return document;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString name;
  if (!GetDocString(name, docName)) name = mfc::detail::LoadFrameworkString(mfc::detail::kIdsUntitled);
  pDocument->SetTitle(name.GetString());
}

CDocManager::~CDocManager() {
  for (CDocTemplate* doc_template : m_templateList) delete doc_template;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate == nullptr ||
      std::find(m_templateList.begin(), m_templateList.end(), pTemplate) != m_templateList.end()) {
    return;
  }
  pTemplate->LoadTemplate();
  m_templateList.push_back(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return m_templateList.empty() ? nullptr : PositionOf(0); }

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const { return NextIn(m_templateList, pos); }

int CDocManager::GetDocumentCount() const {
  int count = 0;
  for (CDocTemplate* doc_template : m_templateList) {
    POSITION pos = doc_template->GetFirstDocPosition();
    while (pos != nullptr) {
      doc_template->GetNextDoc(pos);
      ++count;
    }
  }
  return count;
}

BOOL CDocManager::SaveAllModified() {
  for (CDocTemplate* doc_template : m_templateList) {
    if (!doc_template->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
  for (CDocTemplate* doc_template : m_templateList) doc_template->CloseAllDocuments(bEndSession);
}

CDocument* CDocManager::OpenDocumentFile(LPCWSTR lpszFileName) {
  if (m_templateList.empty() || lpszFileName == nullptr) return nullptr;
  const CString path(lpszFileName);
  for (CDocTemplate* doc_template : m_templateList) {
    POSITION pos = doc_template->GetFirstDocPosition();
    while (pos != nullptr) {
      CDocument* document = doc_template->GetNextDoc(pos);
      if (document->GetPathName().CompareNoCase(path) != 0) continue;
      POSITION views = document->GetFirstViewPosition();
      if (views != nullptr) {
        if (CFrameWnd* frame = document->GetNextView(views)->GetParentFrame()) frame->ActivateFrame();
      }
      return document;
    }
  }
  CDocTemplate* chosen = m_templateList.front();
  const CString extension = ExtensionOf(path);
  for (CDocTemplate* doc_template : m_templateList) {
    CString filter;
    if (!extension.IsEmpty() && doc_template->GetDocString(filter, CDocTemplate::filterExt) &&
        filter.CompareNoCase(extension) == 0) {
      chosen = doc_template;
      break;
    }
  }
  return chosen->OpenDocumentFile(lpszFileName);
}

void CDocManager::OnFileNew() {
  if (!m_templateList.empty()) m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (m_pDocManager == nullptr) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
  return m_pDocManager != nullptr ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
  if (m_pDocManager == nullptr) {
    pos = nullptr;
    return nullptr;
  }
  return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR lpszFileName) {
  return m_pDocManager != nullptr ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::SaveAllModified() { return m_pDocManager == nullptr || m_pDocManager->SaveAllModified(); }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (m_pDocManager != nullptr) m_pDocManager->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount() const { return m_pDocManager != nullptr ? m_pDocManager->GetDocumentCount() : 0; }

void CWinApp::OnFileNew() {
  if (m_pDocManager != nullptr) m_pDocManager->OnFileNew();
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) { DCHECK_EQ(nMaxMRU, 0u) << "the recent-file list is not built"; }

void CWinApp::DeleteDocManager() {
  delete m_pDocManager;
  m_pDocManager = nullptr;
}
