// Document templates: which document, frame and view classes belong together, made by
// their run-time classes.
//
// A template is made with a resource number and the three run-time classes. The
// resource number names the frame's resources (LoadFrame) and a string of up to seven
// parts separated by line feeds: window title, new-document name, file-new name, filter
// name, filter extension, registry file type and its name (GetDocString). Libraries
// make their templates and register them with CWinApp::AddDocTemplate, or keep them
// themselves.
//
// OpenDocumentFile(null) makes a new document (OnNewDocument), OpenDocumentFile(path)
// one read from the file (OnOpenDocument); either way a new frame of the frame class is
// made with a CCreateContext naming the document and the view class, and is shown by
// InitialUpdateFrame. A failure at any step deletes what was made and answers null. A
// CMultiDocTemplate keeps any number of documents (new ones titled by the file-new name
// and a running number); a CSingleDocTemplate keeps one and reuses it. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOC_TEMPLATE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOC_TEMPLATE_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/cmd_target.h"
#include "mfc/collection_helpers.h"
#include "mfc/message_map.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };

  ~CDocTemplate() override;

  // Reads the template's string; FALSE (and an empty text) when it has no such part.
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
  virtual void LoadTemplate();

  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);
  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

  // A new document of the document class, added to this template; null when the class
  // cannot be made or is not a document.
  virtual CDocument* CreateNewDocument();
  // A new frame of the frame class for pDoc (pOther: the frame it is made next to);
  // null when it could not be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
  virtual CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  virtual CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible);
  virtual void SetDefaultTitle(CDocument* pDocument) = 0;
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);

  UINT GetResourceID() const { return m_nIDResource; }
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;

 protected:
  CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
  // Makes the document through pDoc (new or read from the path) and its frame; the
  // document on success, null after cleaning up.
  CDocument* OpenWith(CDocument* pDoc, bool bCreated, LPCWSTR lpszPathName, BOOL bMakeVisible);

  UINT m_nIDResource;
  CString m_strDocStrings;
};

class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
  ~CMultiDocTemplate() override;

  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& rPos) const override;
  using CDocTemplate::OpenDocumentFile;
  CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* pDocument) override;

  // The menu and accelerators the frame's MDI children show.
  HMENU m_hMenuShared = nullptr;
  HACCEL m_hAccelTable = nullptr;

 protected:
  std::vector<CDocument*> m_docList;
  // The number the next new document's title takes.
  UINT m_nUntitledCount = 0;
};

class CSingleDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CSingleDocTemplate)

 public:
  CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
  ~CSingleDocTemplate() override;

  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& rPos) const override;
  using CDocTemplate::OpenDocumentFile;
  // Reuses the one document (emptied, or read again) and its frame when it exists.
  CDocument* OpenDocumentFile(LPCWSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* pDocument) override;

 protected:
  CDocument* m_pOnlyDoc = nullptr;
};

// The application's templates (CWinApp::m_pDocManager).
class CDocManager {
 public:
  CDocManager() = default;
  virtual ~CDocManager();
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  // The manager owns the templates added to it.
  virtual void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  int GetDocumentCount() const;
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);
  // The document already open under the path, else one opened by the first template
  // whose filter extension matches (the first template otherwise).
  CDocument* OpenDocumentFile(LPCWSTR lpszFileName);
  // A new document of the only template (of the first when there are several).
  void OnFileNew();

 private:
  std::vector<CDocTemplate*> m_templateList;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOC_TEMPLATE_H_
