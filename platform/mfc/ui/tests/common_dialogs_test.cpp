// The file and print dialogs through their MFC classes, answered by the test responder.
#include <gmock/gmock.h>

#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

// Queues the user's answers in a modal responder, opens each dialog with DoModal and checks both
// what the dialog returns and which kind of request reached the responder. The responder must
// exist before DoModal, as it ends the dialog.
class CommonDialogsTest : public MfcTest {};

TEST_F(CommonDialogsTest, AFileDialogAnswersTheChosenPathAndItsParts) {
  CFileDialog save(FALSE, u"csv", u"orders.csv", OFN_OVERWRITEPROMPT, u"CSV files (*.csv)|*.csv|All files (*.*)|*.*||");
  // The framework's "|" list becomes the pairs of zero-terminated texts.
  const std::u16string filter(save.m_ofn.lpstrFilter, 45);
  // The length is given because the text holds zeros: 18 + 6 + 16 + 4 characters with their
  // terminators, plus the final zero, make 45.
  EXPECT_EQ(filter, std::u16string(u"CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0\0", 45));
  // Replies are used in order: the save dialog gets the path, the open dialog the cancel.
  ScopedModalResponder responder(
      win32::testing::RespondInTurn({ModalReply::File(u"\\tmp\\export\\orders-2024.csv"), ModalReply::End(IDCANCEL)}));
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), CString(u"\\tmp\\export\\orders-2024.csv"));
  EXPECT_EQ(save.GetFileName(), CString(u"orders-2024.csv"));
  EXPECT_EQ(save.GetFileTitle(), CString(u"orders-2024"));
  EXPECT_EQ(save.GetFileExt(), CString(u"csv"));
  EXPECT_EQ(save.GetFolderPath(), CString(u"\\tmp\\export"));
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kSaveFile);

  CFileDialog open(TRUE);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_EQ(responder.requests()[1].kind, win32::ModalKind::kOpenFile);
}

TEST_F(CommonDialogsTest, ACancelledPrintDialogAnswersCancel) {
  // FALSE asks for the print dialog rather than the print setup one.
  CPrintDialog print(FALSE);
  ScopedModalResponder responder([](const win32::ModalRequest&) { return ModalReply::End(IDCANCEL); });
  EXPECT_EQ(print.DoModal(), IDCANCEL);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPrint);
}

}  // namespace
}  // namespace mfc_test
