// The views the module's exported entry points make for a host: a view with a new document of
// a template, built through a creation context and given its initial update, or a bare view.
// The host owns what it gets (a view deletes itself with its window). UI thread.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_MODULE_VIEWS_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_MODULE_VIEWS_H_

class CDocTemplate;
struct CRuntimeClass;
class CView;
class CWnd;

namespace quoteboard {

// Within the module's resources: a view of `view_class` over a new document of `templ`, a
// child of `parent`, given its initial update. Null, with nothing left behind, on failure.
CView* CreateViewWithNewDocument(CDocTemplate& templ, CRuntimeClass* view_class, CWnd* parent);

// Within the module's resources: the view `make` gives, its window a child of `parent`
// without a document. Null when it could not be made, as the view has deleted itself then.
CView* CreateBareView(CView* (*make)(), CWnd* parent);

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_MODULE_VIEWS_H_
