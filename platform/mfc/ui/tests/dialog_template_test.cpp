// Dialogs from templates: pixel rectangles from dialog units, IDs, texts, styles and
// class names, and the resource chain that finds a template.
#include <gmock/gmock.h>

#include "mfc_test_support.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

// Rows are matched by position with the dialog's children as the window walk returns them, so the
// table has to list the controls in that same order.
struct ExpectedControl {
  int id;
  const char16_t* class_name;
  const char16_t* text;
  DWORD style;  // bits that must be set
  RECT rect;    // client coordinates of the dialog, pixels
};

// Holds the English resource library for the length of one test. A test that wants its resources
// still has to select it with AfxSetResourceHandle or link it as an extension.
class DialogTemplateTest : public MfcTest {
 protected:
  void SetUp() override {
    english_ = LoadLibraryW(u"mfc_ui_test_en");
    ASSERT_NE(english_, nullptr);
  }
  void TearDown() override {
    // The base class cleans up first, while this fixture's reference still keeps the library and
    // its resources loaded.
    MfcTest::TearDown();
    FreeLibrary(english_);
  }
  HMODULE english_ = nullptr;
};

TEST_F(DialogTemplateTest, ControlsSitAtTheirDialogUnitRectanglesWithTheirIdsTextsAndClasses) {
  AfxSetResourceHandle(english_);
  CDialog dialog;
  ASSERT_TRUE(dialog.Create(kSampleDialog));

  // "MS Shell Dlg" 8 gives base units of 6 x 13 pixels: x * 6 / 4, y * 13 / 8, rounded.
  const ExpectedControl expected[] = {
      {kTitleLabel, u"Static", u"Order quantity", SS_LEFT | WS_GROUP, {6, 8, 207, 34}},
      {kQtyLabel, u"Static", u"Qty :", SS_LEFT, {26, 46, 61, 67}},
      {kQtyEdit, u"Edit", u"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {65, 42, 161, 65}},
      {kQtySpin, u"msctls_updown32", u"", UDS_ARROWKEYS, {161, 42, 176, 65}},
      {IDOK, u"Button", u"Confirm", BS_DEFPUSHBUTTON | WS_TABSTOP, {23, 85, 98, 108}},
      {IDCANCEL, u"Button", u"Cancel", WS_TABSTOP, {116, 85, 191, 108}},
  };
  int index = 0;
  for (HWND child = GetWindow(dialog.m_hWnd, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT), ++index) {
    // Stops before a surplus child would read past the table; the check after the loop catches the
    // opposite case, too few children.
    ASSERT_LT(index, static_cast<int>(std::size(expected)));
    const ExpectedControl& want = expected[index];
    SCOPED_TRACE(testing::Message() << "control " << want.id);
    EXPECT_EQ(GetDlgCtrlID(child), want.id);
    WCHAR class_name[64] = {};
    GetClassNameW(child, class_name, 64);
    // Window class names are case-insensitive in Windows, so the spelling's case is not compared.
    EXPECT_EQ(CString(class_name).CompareNoCase(want.class_name), 0) << CStringA(class_name).GetString();
    CString text;
    CWnd::FromHandle(child)->GetWindowText(text);
    EXPECT_EQ(text, CString(want.text));
    const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    // Only the listed bits have to be present and extra ones are ignored. SS_LEFT is zero, so for
    // the title label the check comes down to WS_GROUP, WS_CHILD and WS_VISIBLE.
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | want.style), WS_CHILD | WS_VISIBLE | want.style);
    EXPECT_EQ(ChildRect(child), CRect(want.rect));
  }
  EXPECT_EQ(index, static_cast<int>(std::size(expected)));

  // Worked through with the base units: 146 * 6 / 4 = 219 wide, and 70 * 13 / 8 = 113.75, which
  // rounds to 114 high.
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 219, 114));  // 146 x 70 dialog units
  CString caption;
  dialog.GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"Quantity"));
  EXPECT_NE(dialog.GetExStyle() & WS_EX_DLGMODALFRAME, 0u);
  // Every control uses the template's font.
  const HFONT font = reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT));
  // Without this check two null handles would compare equal below and hide a dialog that has no
  // font.
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(dialog.GetDlgItem(IDOK)->SendMessage(WM_GETFONT)), font);
  // The default button's ID is in the low word; the high word only flags that there is one.
  EXPECT_EQ(LOWORD(dialog.GetDefID()), IDOK);
}

TEST_F(DialogTemplateTest, MapDialogRectAndBaseUnitsFollowThePointSize) {
  // The low word is the width and the high word the height of a base unit.
  EXPECT_EQ(DialogBaseUnitsForPointSize(8), MAKELONG(6, 13));
  EXPECT_EQ(DialogBaseUnitsForPointSize(10), MAKELONG(7, 16));
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
  AfxSetResourceHandle(english_);
  CDialog dialog;
  ASSERT_TRUE(dialog.Create(kSampleDialog));
  // One base width is 4 horizontal units and one base height 8 vertical ones, so x 4 and 8 become
  // 6 and 12, and y 8 and 16 become 13 and 26.
  CRect rect(4, 8, 8, 16);
  dialog.MapDialogRect(&rect);
  EXPECT_EQ(rect, CRect(6, 13, 12, 26));
}

TEST_F(DialogTemplateTest, TemplatesComeFromTheFirstModuleOfTheChainThatHasThem) {
  // The program has the form but not the sample; the language library has the sample.
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(kSampleDialog), RT_DIALOG), AfxGetResourceHandle());
  CDialog missing;
  EXPECT_FALSE(missing.Create(kSampleDialog));
  EXPECT_EQ(missing.m_hWnd, nullptr);

  AFX_EXTENSION_MODULE extension{};
  ASSERT_TRUE(AfxInitExtensionModule(extension, english_));
  // The constructor links the object into the module chain; AfxTermExtensionModule unlinks and
  // deletes it, so nothing here deletes it.
  auto* link = new CDynLinkLibrary(extension);
  (void)link;
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(kSampleDialog), RT_DIALOG), english_);
  // The form must still be found in the program while the extension is linked.
  EXPECT_NE(win32::FindDialogTemplate(AfxFindResourceHandle(MAKEINTRESOURCEW(kFormDialog), RT_DIALOG),
                                      MAKEINTRESOURCEW(kFormDialog)),
            nullptr);
  CDialog found;
  EXPECT_TRUE(found.Create(kSampleDialog));
  AfxTermExtensionModule(extension);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(kSampleDialog), RT_DIALOG), AfxGetResourceHandle());
}

TEST_F(DialogTemplateTest, ADialogWithAControlOfAnUnknownClassFails) {
  constexpr TorviDialogControl kControls[] = {{TDK_CONTROL, 5, nullptr, 0, 0, 10, 10, 0, 0, u"NoSuchClass", 0}};
  TorviDialogTemplate broken{.style = WS_POPUP, .cx = 50, .cy = 50, TORVI_RESOURCE_ITEMS(kControls)};
  CDialog dialog;
  EXPECT_FALSE(dialog.CreateIndirect(&broken));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  // With this style the dialog is made even though a control cannot be. The same object can be
  // used again because the failed attempt left it without a window.
  broken.style |= DS_NOFAILCREATE;
  EXPECT_TRUE(dialog.CreateIndirect(&broken));
}

}  // namespace
}  // namespace mfc_test

namespace mfc_test {
namespace {

// WM_INITDIALOG only stores the caller's parameter in the window's user slot. The dialog ends at
// the first WM_COMMAND, from whatever control, with the stored number as its result.
INT_PTR CALLBACK EndOnInit(HWND dialog, UINT message, WPARAM, LPARAM init) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, init);
  if (message == WM_COMMAND) {
    EndDialog(dialog, GetWindowLongPtrW(dialog, DWLP_USER));
    return TRUE;
  }
  return FALSE;
}

TEST_F(DialogTemplateTest, AWin32ModalDialogEndsWithEndDialogsResultAndEnablesItsOwnerAgain) {
  CWnd owner;
  ASSERT_TRUE(
      owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  bool owner_was_disabled = false;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    // Read while the modal dialog is up, because the owner is enabled again by the time
    // DialogBoxParamW returns.
    owner_was_disabled = !owner.IsWindowEnabled();
    PostMessageW(request.window, WM_COMMAND, IDOK, 0);
    return win32::ModalReply::Drive();
  });
  // The 33 goes in as the init parameter, waits in DWLP_USER and comes back through EndDialog.
  EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kFormDialog), owner.m_hWnd, &EndOnInit, 33), 33);
  EXPECT_TRUE(owner_was_disabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(responder.requests().size(), 1u);
  // A template that cannot be found gives -1, which differs from any result the procedure was
  // asked to return here.
  EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(4321), owner.m_hWnd, &EndOnInit, 0), -1);
}

}  // namespace
}  // namespace mfc_test
