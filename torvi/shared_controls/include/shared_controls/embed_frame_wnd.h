// CEmbedFrameWnd: a borderless frame that a form view creates as a child to stack order
// lists: it is given view classes (AddView) before it is created and makes one splitter row
// (CSHBtnSplitter) per class, in the order added, each view first 100 x 100.
//
// UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_EMBED_FRAME_WND_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_EMBED_FRAME_WND_H_

#include "mfc/array.h"
#include "mfc/frame_wnd.h"
#include "shared_controls/sh_btn_splitter.h"

class CEmbedFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CEmbedFrameWnd)

 public:
  CEmbedFrameWnd();
  ~CEmbedFrameWnd() override;

  // Before the window is created.
  void AddView(CRuntimeClass* view_class);
  CSHBtnSplitter& GetSplitter() { return m_Splitter; }
  bool IsClientCreated() const { return m_bCreated; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  CArray<CRuntimeClass*, CRuntimeClass*> m_ViewClasses;
  CSHBtnSplitter m_Splitter;
  bool m_bCreated = false;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_EMBED_FRAME_WND_H_
