// CWnd objects and their windows: attaching through creation, the handle maps,
// subclassing, and PostNcDestroy.
#include <gmock/gmock.h>

#include "mfc_test_support.h"

namespace mfc_test {
namespace {

// A window made with new that deletes itself, as frames and pop-ups do.
class SelfDeletingWnd : public CWnd {
 public:
  // The counters belong to the test, because they are read after the object has deleted itself.
  SelfDeletingWnd(int* postNcDestroys, int* destructions)
      : postNcDestroys_(postNcDestroys), destructions_(destructions) {}
  ~SelfDeletingWnd() override { ++*destructions_; }
  HWND createdWith = nullptr;

 protected:
  int OnCreate(LPCREATESTRUCT cs) {
    // The object is attached before WM_CREATE arrives.
    createdWith = m_hWnd;
    return CWnd::OnCreate(cs);
  }
  // The last call the object gets for its window, made when the handle is already detached, so no
  // window is left pointing at a deleted object. Nothing may touch the object after the delete.
  void PostNcDestroy() override {
    ++*postNcDestroys_;
    delete this;
  }
  DECLARE_MESSAGE_MAP()

 private:
  int* postNcDestroys_;
  int* destructions_;
};

BEGIN_MESSAGE_MAP(SelfDeletingWnd, CWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class WndLifetimeTest : public MfcTest {};

TEST_F(WndLifetimeTest, PostNcDestroyDeletesAHeapWindowExactlyOnce) {
  // Three ways for a window to end: through its object, along with its parent, and by the bare
  // system call. Each must lead to the same single clean-up.
  enum class Ending { kOwnDestroyWindow, kParentDestroyed, kWin32DestroyWindow };
  for (Ending ending : {Ending::kOwnDestroyWindow, Ending::kParentDestroyed, Ending::kWin32DestroyWindow}) {
    SCOPED_TRACE(static_cast<int>(ending));
    // Made anew in each pass, since one of the endings destroys it.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    int postNcDestroys = 0;
    int destructions = 0;
    auto* child = new SelfDeletingWnd(&postNcDestroys, &destructions);
    ASSERT_TRUE(child->Create(nullptr, u"child", WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 3));
    // Copied out now, because the child is deleted by the ending and cannot be asked for its
    // handle afterwards.
    const HWND hwnd = child->m_hWnd;
    EXPECT_EQ(child->createdWith, hwnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), child);
    switch (ending) {
      case Ending::kOwnDestroyWindow:
        child->DestroyWindow();
        break;
      case Ending::kParentDestroyed:
        // The system destroys children with their parent, so nothing is called on the child object
        // itself.
        parent.DestroyWindow();
        break;
      // Goes past the object altogether. The clean-up still runs because it hangs on the window's
      // WM_NCDESTROY and not on CWnd::DestroyWindow.
      case Ending::kWin32DestroyWindow:
        ::DestroyWindow(hwnd);
        break;
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_EQ(postNcDestroys, 1);
    EXPECT_EQ(destructions, 1);
  }
}

TEST_F(WndLifetimeTest, AFailedCreationStillEndsInPostNcDestroyOnce) {
  class Refusing : public SelfDeletingWnd {
   public:
    using SelfDeletingWnd::SelfDeletingWnd;
    // Stops the creation before a window exists, so no WM_NCDESTROY can follow. CreateEx has to
    // call PostNcDestroy itself, or the object would never be deleted.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
  };
  int postNcDestroys = 0;
  int destructions = 0;
  auto* window = new Refusing(&postNcDestroys, &destructions);
  // The object is already deleted when this returns, so only the result and the counters may be
  // used.
  EXPECT_FALSE(window->CreateEx(0, nullptr, u"no", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_EQ(postNcDestroys, 1);
  EXPECT_EQ(destructions, 1);
}

TEST_F(WndLifetimeTest, TemporaryObjectsStandInForWindowsWithoutAPermanentOne) {
  HWND plain = CreateWindowExW(0, u"STATIC", u"plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  // With no permanent object for the handle, FromHandle makes a temporary one and returns the same
  // one until the temporary map is emptied.
  CWnd* temporary = CWnd::FromHandle(plain);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, plain);
  EXPECT_EQ(CWnd::FromHandle(plain), temporary);
  // Deletes the temporary objects, so `temporary` must not be used from here on.
  AfxDeleteTempMap();
  // The window outlives its temporary object.
  EXPECT_TRUE(IsWindow(plain));

  CWnd attached;
  ASSERT_TRUE(attached.Attach(plain));
  // A handle has at most one permanent object, so this second attach is refused. The unnamed
  // object never gets the handle, and its end leaves the window alone.
  EXPECT_FALSE(CWnd().Attach(plain));
  EXPECT_EQ(CWnd::FromHandle(plain), &attached);
  // Gives the handle back without destroying the window, which the test therefore does itself at
  // the end.
  EXPECT_EQ(attached.Detach(), plain);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  DestroyWindow(plain);
}

// The temporary wrappers of DCs and GDI objects: one per handle and kind until idle time,
// never owning the handle, and none for a null handle.
TEST_F(WndLifetimeTest, TemporaryGdiWrappersAreOnePerHandleAndKindUntilIdle) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, u"Arial"));
  CPen pen;
  ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
  HDC memory = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(memory, nullptr);
  const HGDIOBJ handles[] = {font.m_hObject, pen.m_hObject};
  // The second pass shows that the wrappers can be made again after the map has been emptied.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    CFont* temporary_font = CFont::FromHandle(static_cast<HFONT>(font.m_hObject));
    ASSERT_NE(temporary_font, nullptr);
    EXPECT_NE(temporary_font, &font) << "a stand-in, not the permanent object";
    EXPECT_EQ(temporary_font->m_hObject, font.m_hObject);
    EXPECT_EQ(CFont::FromHandle(static_cast<HFONT>(font.m_hObject)), temporary_font) << "one per handle";
    // The font's handle is looked up again here as a plain CGdiObject and must yield another
    // wrapper, since an object made as the base kind could not serve as a CFont.
    for (HGDIOBJ handle : handles) {
      CGdiObject* object = CGdiObject::FromHandle(handle);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(object->m_hObject, handle);
      EXPECT_EQ(CGdiObject::FromHandle(handle), object);
      EXPECT_NE(static_cast<void*>(object), static_cast<void*>(temporary_font)) << "one per kind too";
    }
    CDC* dc = CDC::FromHandle(memory);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->m_hDC, memory);
    EXPECT_EQ(CDC::FromHandle(memory), dc);
    EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
    // Every wrapper obtained in this pass ends here, which is why the pointers are declared inside
    // the loop.
    AfxDeleteTempMap();
    // The handles outlive their stand-ins.
    EXPECT_EQ(::GetObjectType(font.m_hObject), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(::GetObjectType(pen.m_hObject), static_cast<DWORD>(OBJ_PEN));
    EXPECT_EQ(::GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
  }
  ::DeleteDC(memory);
}

// Counts the keys it sees before the window's own procedure does.
class KeyCountingWnd : public CWnd {
 public:
  int keys = 0;

 protected:
  void OnChar(UINT, UINT, UINT) {
    ++keys;
    // Hands the current message on to the edit's own procedure. Without it the key would be
    // counted but no text would appear.
    Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyCountingWnd, CWnd)
  ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(WndLifetimeTest, SubclassingPutsTheMapInFrontOfTheClassProcedureAndUnsubclassingUndoesIt) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  HWND edit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.m_hWnd,
                              reinterpret_cast<HMENU>(7), nullptr, nullptr);
  // Kept from before the subclassing, so that the undoing can be checked against the exact
  // procedure.
  const LONG_PTR original = GetWindowLongPtrW(edit, GWLP_WNDPROC);
  KeyCountingWnd counting;
  // Finds the child by ID 7, which was passed in the menu argument at creation, and puts the
  // object's message map in front of it.
  ASSERT_TRUE(counting.SubclassDlgItem(7, &parent));
  // Typed text goes to the window with the focus, so the edit must have it first.
  counting.SetFocus();
  win32::TypeTextForTesting(u"ab");
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(counting.keys, 2);
  CString text;
  counting.GetWindowText(text);
  EXPECT_EQ(text, CString(u"ab"));  // the edit's own procedure still ran
  EXPECT_EQ(counting.UnsubclassWindow(), edit);
  EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), original);
  // The edit still exists and can take the key, but the object is no longer in its path, so the
  // count stays at 2.
  win32::TypeTextForTesting(u"c");
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(counting.keys, 2);
}

TEST_F(WndLifetimeTest, RunTimeClassesOfWindowsAreKnownByName) {
  // Finds the class by name and makes an object with its default constructor. No window is
  // created, so the caller only has to delete the object.
  CObject* made = CRuntimeClass::CreateObject("CWnd");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  delete made;
  CDialog dialog;
  EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(dialog.IsKindOf(RUNTIME_CLASS(CButton)));
  // The cast to CWnd* hides the static type, so the downcast has to rely on the runtime class.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDialog, static_cast<CWnd*>(&dialog)), &dialog);
}

}  // namespace
}  // namespace mfc_test
