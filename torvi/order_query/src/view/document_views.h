// Visits each view of a document, on the UI thread; nothing for a null document.

#ifndef TORVI_ORDER_QUERY_SRC_VIEW_DOCUMENT_VIEWS_H_
#define TORVI_ORDER_QUERY_SRC_VIEW_DOCUMENT_VIEWS_H_

#include "mfc/document.h"
#include "mfc/view.h"

namespace order_query {

template <class Visit>
void ForEachView(CDocument* document, Visit visit) {
  if (document == nullptr) return;
  POSITION position = document->GetFirstViewPosition();
  while (position != nullptr) {
    if (CView* view = document->GetNextView(position)) visit(view);
  }
}

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_VIEW_DOCUMENT_VIEWS_H_
