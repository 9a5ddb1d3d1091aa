// The main document template's document and view. Nothing in the program opens a document
// of that template, so both stay the framework's plain classes.

#ifndef TORVI_TORVI_INCLUDE_TORVI_TORVI_DOC_H_
#define TORVI_TORVI_INCLUDE_TORVI_TORVI_DOC_H_

#include "mfc/document.h"
#include "mfc/view.h"

class CTORVIDoc : public CDocument {
  DECLARE_DYNCREATE(CTORVIDoc)
};

class CTORVIView : public CView {
  DECLARE_DYNCREATE(CTORVIView)

 protected:
  void OnDraw(CDC*) override {}
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_TORVI_DOC_H_
