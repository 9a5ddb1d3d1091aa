// CDocument: the data a user opens, saves and closes, and the list of views that show it.
//
// Views join their document when they are created from a CCreateContext that names it
// and leave it when they are destroyed; a document with m_bAutoDelete (the default) is
// closed when its last view leaves. OnCloseDocument destroys the frames of all its views,
// empties the document and deletes it when m_bAutoDelete.
//
// Files: OnOpenDocument reads the whole file through a loading CArchive and Serialize,
// OnSaveDocument writes it through a storing one; a failure (a missing file, an archive
// or file exception) is reported in a message box and answers FALSE, leaving the document
// empty after a failed open and unchanged after a failed save. The title is the file
// name without its folder after SetPathName.
//
// Commands reach the document after its active view and before the view's frame; the
// document passes what it does not handle to its template. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCUMENT_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCUMENT_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/cmd_target.h"
#include "mfc/collection_helpers.h"
#include "mfc/message_map.h"

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  // The frames of the views show the new title.
  virtual void SetTitle(LPCWSTR lpszTitle);
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCWSTR lpszPathName, BOOL bAddToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // Views, in the order they joined; a position is the view's index plus one, null at
  // the end.
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  virtual POSITION GetFirstViewPosition() const;
  virtual CView* GetNextView(POSITION& rPosition) const;
  // Calls OnUpdate of every view except pSender.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
  // Numbers the frames that show the document (":1", ":2" ... when more than one) and
  // updates their titles.
  virtual void UpdateFrameCounts();

  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(LPCWSTR lpszPathName);
  virtual BOOL OnSaveDocument(LPCWSTR lpszPathName);
  virtual void OnCloseDocument();
  virtual void DeleteContents();
  virtual void OnChangedViewList();
  // Whether the document may lose its changes: asks the user to save them (Yes saves,
  // No drops them, Cancel answers FALSE). An unmodified document answers TRUE.
  virtual BOOL SaveModified();
  // Whether pFrame may close: always when another frame still shows the document,
  // otherwise SaveModified.
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  virtual void PreCloseFrame(CFrameWnd* pFrame);
  // Saves to the path (asking for one when it is empty or bReplace); FALSE when the save
  // failed or the user cancelled.
  virtual BOOL DoSave(LPCWSTR lpszPathName, BOOL bReplace = TRUE);
  virtual BOOL DoFileSave();

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  BOOL m_bAutoDelete = TRUE;

 protected:
  void OnFileClose();
  void OnFileSave();
  void OnFileSaveAs();
  // Reports an open or save failure in a message box.
  virtual void ReportSaveLoadException(LPCWSTR lpszPathName, BOOL bSaving);

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_viewList;
  BOOL m_bModified = FALSE;
  BOOL m_bEmbedded = FALSE;

  DECLARE_MESSAGE_MAP()

 private:
  friend class CDocTemplate;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCUMENT_H_
