#include "torvi/torvi_doc.h"

IMPLEMENT_DYNCREATE(CTORVIDoc, CDocument)
IMPLEMENT_DYNCREATE(CTORVIView, CView)
