/*
 * Lets the report dialogs be tested without a broker: requests are collected in a list, and the
 * test answers them by hand with replies or errors it builds itself. Modal boxes are answered at
 * once and their texts kept, unless the test sets its own handler. SetUp puts these replacements
 * in place and opens a host window for the dialogs, and TearDown undoes them, since they are
 * shared by the process. The free functions for pickers, replies and pictures need no fixture
 * object.
 */
#include "report_dialog_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/common_controls.h"
#include "module/report_request_sender.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace report_desk_testing {

namespace {

// Joins the texts of the direct children, each after a bar: children "Yes" and "No" give
// "|Yes|No". A null window gives an empty text, and a child's text is cut at 255 characters.
std::u16string ChildTexts(HWND window) {
  std::u16string texts;
  for (HWND child = window != nullptr ? ::GetWindow(window, GW_CHILD) : nullptr; child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR text[256] = {};
    ::GetWindowTextW(child, text, 256);
    texts += u"|" + std::u16string(text);
  }
  return texts;
}

}  // namespace

void ReportDialogTest::SetUp() {
  CResMgr::GetInstance()->SwitchLang(0);
  PutText(CCommData::GetInstance()->m_UserLogin.AccountID, "trader02");
  // Keeps every handle in the order it was sent, so that a test can inspect it and answer it
  // later.
  report_desk::SetReportRequestSender([this](const boost::shared_ptr<CAPITrait>& handle) { sent_.push_back(handle); });
  responder_ = std::make_unique<win32::testing::ScopedModalResponder>([this](const win32::ModalRequest& request) {
    // A handler set by the test takes the whole request, and the box is then not recorded.
    if (modal_) return modal_(request);
    boxes_.push_back(request.text + ChildTexts(request.window));
    return win32::ModalReply::End(IDOK);
  });
  ASSERT_TRUE(
      host_.CreateEx(0, AfxRegisterWndClass(0), u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 560, 240), nullptr, 0));
}

// The host goes first, so that dialogs closing with it still find the responder and the sender.
// The sender must be reset because it captures this fixture.
void ReportDialogTest::TearDown() {
  if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  responder_.reset();
  report_desk::SetReportRequestSender(nullptr);
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  kit_testing::UiTest::TearDown();
}

void SetPickerForTesting(HWND picker, int year, int month, int day, int hour, int minute) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(year);
  time.wMonth = static_cast<WORD>(month);
  time.wDay = static_cast<WORD>(day);
  time.wHour = static_cast<WORD>(hour);
  time.wMinute = static_cast<WORD>(minute);
  ::SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

// Returns true when the delivery threw. Pumping afterwards lets work queued by the reply finish
// before the test looks at its effect.
bool DeliverReply(const boost::shared_ptr<CAPITrait>& handle) {
  const bool thrown = testsupport::DeliverForTesting(handle).has_value();
  win32::PumpUntilIdleForTesting();
  return thrown;
}

bool ReportDialogTest::AnswerError(const boost::shared_ptr<CAPITrait>& handle, int error_number) {
  auto* error = new error_rsp;
  error->ErrNo = error_number;
  handle->SetRspErrorPtr(error);
  return Deliver(handle);
}

void ReportDialogTest::AnswerSettings(const std::vector<SettingRow>& rows) {
  auto handle = Last<CAPITrait>();
  // Searches from the newest request back for a settings request that still has a callback. The
  // index is unsigned, so it is tested before it is lowered: 3 requests give 2, 1, 0, and an empty
  // list gives no turn.
  for (size_t i = sent_.size(); i-- > 0;) {
    if (sent_[i]->m_fnCallback && dynamic_cast<CAPI_report_settings_list*>(sent_[i].get()) != nullptr) {
      handle = sent_[i];
      break;
    }
  }
  // Stops here if no settings request was sent, before a reply of the wrong type is built.
  ASSERT_NE(dynamic_cast<CAPI_report_settings_list*>(handle.get()), nullptr);
  Answer<_report_settings_list_rsp_t>(handle, [&](_report_settings_list_rsp_t& reply) {
    reply.TotalItem = static_cast<int>(rows.size());
    // The trailing parentheses zero the items, so fields that are not set below are 0.
    reply.Items = new report_settings_item_t[rows.size()]();
    for (size_t i = 0; i < rows.size(); ++i) {
      reply.Items[i].ParamID = rows[i].id;
      PutText(reply.Items[i].ParamName, rows[i].name);
      reply.Items[i].IsCombo = rows[i].kind;
      PutText(reply.Items[i].ValuesList, rows[i].values);
      PutText(reply.Items[i].DefaultValue, rows[i].default_value);
    }
  });
}

void ReportDialogTest::Click(CWnd& dialog, int id) {
  CWnd* control = dialog.GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  CRect rect;
  control->GetClientRect(&rect);
  win32::ClickForTesting(control->GetSafeHwnd(), rect.CenterPoint());
  win32::PumpUntilIdleForTesting();
}

void ReportDialogTest::Type(CWnd& dialog, int id, const std::u16string& text) {
  CWnd* control = dialog.GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  control->SetFocus();
  // Selects the whole text, so that typing replaces it.
  control->SendMessage(EM_SETSEL, 0, -1);
  win32::TypeTextForTesting(text);
  win32::PumpUntilIdleForTesting();
}

void ReportDialogTest::SwitchLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

// Measured from the window's outer corner, not its client area: a control at 110,220 on the screen
// in a dialog at 100,200 gives 10,20. The control must exist.
CRect ReportDialogTest::PlaceOf(CWnd& dialog, int id) {
  CRect place;
  dialog.GetDlgItem(id)->GetWindowRect(&place);
  CRect window;
  dialog.GetWindowRect(&window);
  place.OffsetRect(-window.left, -window.top);
  return place;
}

// A missing control gives an empty text here, whereas Click and Type fail the test.
CString ReportDialogTest::TextOf(CWnd& dialog, int id) {
  CString text;
  if (CWnd* control = dialog.GetDlgItem(id)) control->GetWindowText(text);
  return text;
}

// The rectangles are in the picture's own coordinates, and each must hold more than 5 by the ink
// count, which catches a part that was not painted.
void WriteReportPicture(CWnd& wnd, const std::string& name, const std::vector<CRect>& inked) {
  win32::PumpUntilIdleForTesting();
  const auto image = win32::RenderWindowToImageForTesting(wnd.GetSafeHwnd());
  for (const CRect& rect : inked) {
    EXPECT_GT(testsupport::InkInForTesting(image, rect), 5)
        << name << ": no ink at " << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height();
  }
  // The process ID keeps test processes running side by side from overwriting each other's
  // pictures.
  const std::string file = "report_" + name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(wnd.GetSafeHwnd(), testing::TempDir() + file));
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(wnd.GetSafeHwnd(), std::string(kept) + "/" + file));
  }
}

}  // namespace report_desk_testing
