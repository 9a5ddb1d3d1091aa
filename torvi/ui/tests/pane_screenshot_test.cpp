// The panes and boxes as a person sees them, written as PNG files to look at, in English
// and simplified Chinese: a main frame with a docked pane and a pane shown as an MDI tab,
// a pane floating in its own frame, and the message boxes.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "pane_test_support.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/panes/simple_dockpane.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/modal_responder.h"
#include "win32/resource_table.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

struct Language {
  const char* name;
  int number;
  const char16_t* title;
  const char16_t* text;
};

const Language kLanguages[] = {
    {"en", 0, u"Buy & Sell confirmation", u"Buy 400 shares of 0005.HK at 62.35?\nPlease confirm the order."},
    {"zh_CN", 2, u"订单确认", u"以 62.35 买入 0005.HK 400 股？\n请确认此订单。"},
};

// Pixels of the rectangle (image coordinates) unlike its most common colour.
int Ink(const win32::WindowImageForTesting& image, const CRect& rect) {
  std::map<COLORREF, int> counts;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) ++counts[image.PixelAt(x, y)];
  }
  int most = 0;
  int total = 0;
  for (const auto& [colour, count] : counts) {
    most = std::max(most, count);
    total += count;
  }
  return total - most;
}

// A window's rectangle in the image of `shown` (which starts at its window's top left).
CRect InImage(CWnd* window, CWnd* shown) {
  CRect rect;
  CRect origin;
  window->GetWindowRect(&rect);
  shown->GetWindowRect(&origin);
  rect.OffsetRect(-origin.left, -origin.top);
  return rect;
}

// The caption of a top-level window: above its client area.
CRect CaptionInImage(CWnd* window) {
  CRect outer;
  window->GetWindowRect(&outer);
  CPoint client(0, 0);
  window->ClientToScreen(&client);
  return CRect(0, 0, outer.Width(), client.y - outer.top);
}

std::string WritePng(CWnd* window, const Language& language, const std::string& what) {
  const std::string path = TempPath(what + "_" + language.name + ".png");
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window->m_hWnd, path));
  std::printf("%s (%s): %s\n", what.c_str(), language.name, path.c_str());
  return path;
}

class ScreenPane : public CSimpleDockpane {
 public:
  void PostNcDestroy() override { delete this; }
};

class EntryPaneDialog : public CRCPaneDialog {
 public:
  UINT GetDlgTemplateID() const override { return kEntryTemplate; }
};

class PaneScreenshotTest : public FrameTest {
 protected:
  ScreenPane* MakePane(UINT id, const CRect& size) {
    auto* pane = new ScreenPane;
    if (!pane->Create(u"", frame_, size, TRUE, id, kPaneStyle, AFX_CBRS_REGULAR_TABS, kPaneBarStyle)) return nullptr;
    CStatic* label = new CStatic;
    CButton* button = new CButton;
    labels_.emplace_back(label);
    buttons_.emplace_back(button);
    label->Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), pane, kBuyID);
    button->Create(u"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 120, 66), pane, kSellID);
    return pane;
  }

  std::vector<std::unique_ptr<CStatic>> labels_;
  std::vector<std::unique_ptr<CButton>> buttons_;
};

TEST_F(PaneScreenshotTest, AFrameWithADockedAFloatingAndAnMdiTabPaneInBothLanguages) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    SwitchLanguage(language.number);
    frame_->EnableMDITabs(TRUE);
    ScreenPane* docked = MakePane(kFilledID, CRect(0, 0, 260, 200));
    ScreenPane* floating = MakePane(kPartlyFilledID, CRect(0, 0, 260, 200));
    ASSERT_NE(docked, nullptr);
    ASSERT_NE(floating, nullptr);
    frame_->DockPane(docked, AFX_IDW_DOCKBAR_LEFT);
    floating->SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
    ASSERT_TRUE(floating->FloatPane(CRect(620, 240, 900, 460)));
    auto* entry = new EntryPaneDialog;
    ASSERT_TRUE(entry->Create(u"", frame_, kPaneStyle, kAmendID));
    entry->SetWindowText(CLangTextReload::LoadText(kAmendID).GetString());
    frame_->DockPane(entry, AFX_IDW_DOCKBAR_BOTTOM);
    entry->ConvertToTabbedDocument();
    ASSERT_TRUE(entry->IsMDITabbed());
    for (CWnd* pane : std::initializer_list<CWnd*>{docked, floating, entry}) {
      pane->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language.number), 0);
    }
    win32::PumpUntilIdleForTesting();

    WritePng(frame_, language, "pane_frame");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame_->m_hWnd);
    CRect caption = InImage(docked, frame_);
    caption.bottom = caption.top + 20;
    EXPECT_GT(Ink(image, caption), 40) << "docked caption";
    EXPECT_GT(Ink(image, InImage(docked->GetDlgItem(kBuyID), frame_)), 20) << "docked text";
    EXPECT_GT(Ink(image, InImage(entry, frame_)), 200) << "tab pane";
    EXPECT_GT(Ink(image, InImage(entry->GetDlgItem(kAmendID), frame_)), 40) << "tab pane button";

    CPaneFrameWnd* mini = floating->GetParentMiniFrame();
    WritePng(mini, language, "floating_pane");
    const win32::WindowImageForTesting floated = win32::RenderWindowToImageForTesting(mini->m_hWnd);
    EXPECT_GT(Ink(floated, CaptionInImage(mini)), 40) << "floating caption";
    EXPECT_GT(Ink(floated, InImage(floating->GetDlgItem(kSellID), mini)), 40) << "floating button";

    frame_->DestroyWindow();
    labels_.clear();
    buttons_.clear();
    frame_ = NewFrame();
    ASSERT_NE(frame_, nullptr);
  }
}

TEST_F(PaneScreenshotTest, AModelessBoxWithItsIconAndTheModalBoxesInBothLanguages) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    SwitchLanguage(language.number);
    TrvMessageBox(frame_, language.title, language.text, IDI_INFORMATION, CSize(), kTrvMessageBoxConfirm, FALSE);
    CTrvMessageBox* box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
          if (auto* candidate = DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(window))) {
            *reinterpret_cast<CTrvMessageBox**>(found) = candidate;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    ASSERT_NE(box, nullptr);
    win32::PumpUntilIdleForTesting();
    WritePng(box, language, "message_box");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(box->m_hWnd);
    CRect icon(10, 5, 40, 35);
    CPoint client(0, 0);
    box->ClientToScreen(&client);
    CRect outer;
    box->GetWindowRect(&outer);
    icon.OffsetRect(client.x - outer.left, client.y - outer.top);
    EXPECT_GT(Ink(image, icon), 150) << "icon";
    for (int id : {9010, 9012, 9008, 9023}) EXPECT_GT(Ink(image, InImage(box->GetDlgItem(id), box)), 40) << id;
    box->DestroyWindow();

    ScopedModalResponder responder([&](const ModalRequest& request) {
      CWnd* shown = CWnd::FromHandle(request.window);
      const bool quote = shown->GetDlgItem(50001) != nullptr;
      WritePng(shown, language, quote ? "quote_box" : "ok_box");
      const win32::WindowImageForTesting modal = win32::RenderWindowToImageForTesting(request.window);
      const int button = quote ? 9008 : 9025;
      EXPECT_GT(Ink(modal, InImage(shown->GetDlgItem(button), shown)), 40) << button;
      EXPECT_GT(Ink(modal, InImage(shown->GetDlgItem(9012), shown)), 40) << "text";
      if (quote) {
        EXPECT_GT(Ink(modal, InImage(shown->GetDlgItem(50000), shown)), 40) << "quantity label";
      }
      return ModalReply::End(IDCANCEL);
    });
    TrvMessageBox(frame_, language.title, language.text, IDI_WARNING, CSize(), kTrvMessageBoxOk, TRUE);
    int quantity = 0;
    QuoteMessageBox(quantity, frame_, language.title, language.text, nullptr, CSize(), kTrvMessageBoxConfirm);
    EXPECT_EQ(responder.requests().size(), 2u);
  }
}

}  // namespace
}  // namespace pane_test
