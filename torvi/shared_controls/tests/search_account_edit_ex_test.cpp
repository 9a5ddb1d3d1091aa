// The drawn account edit of the account tab strip: the grey tip and what the focus does to
// it, ClearText, the height its font gives, the clicks its parent hears, and how it looks.
#include <gtest/gtest.h>

#include "config_store/config_data.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit_ex.h"
#include "shared_controls_test_support.h"
#include "win32/input.h"

namespace shared_controls_test {
namespace {

// Places the drawn account edit in a child strip that stands between it and the host window. The
// strip is the edit's parent, so notifications, colour requests and forwarded clicks are read
// there, while host_ serves as the place the focus goes when it leaves the edit. The grey tip is
// real window text, so the tests read the text together with IsTipShown to tell a tip from an
// account. Focus changes and typing are followed by Pump before anything is checked.
class ClickRecordingHost : public CommandHost {
 public:
  std::vector<std::pair<UINT, CPoint>> clicks;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
      // The position is signed, so it is unpacked with the GET_ macros, which keep coordinates
      // left of or above the window negative. The message still goes on to the base class.
      clicks.emplace_back(message, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    }
    return CommandHost::WindowProc(message, wParam, lParam);
  }
};

class SearchAccountEditExTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(strip_.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 80), &host_, 200));
    ASSERT_TRUE(edit_.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(40, 20, 240, 44), &strip_, kEditId));
    edit_.SetGrayTipString(u"Account");
    Pump();
  }
  CString Text() {
    CString text;
    edit_.GetWindowText(text);
    return text;
  }
  // The colour the box gives its text, as its parent asks for it when painting.
  COLORREF TextColorAsked() {
    // The device context must live until the colour is read back, because the answer to
    // WM_CTLCOLOREDIT sets the text colour on it; the brush returned is not needed here.
    CClientDC dc(&edit_);
    strip_.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                       reinterpret_cast<LPARAM>(edit_.GetSafeHwnd()));
    return dc.GetTextColor();
  }

  ClickRecordingHost strip_;
  // Declared after strip_, so it is destroyed before its parent.
  CSearchAccountEditEx edit_;
};

TEST_F(SearchAccountEditExTest, TheGreyTipStandsUntilTheFocusArrivesAndComesBackOnLeaving) {
  EXPECT_EQ(Text(), CString(u"Account"));
  EXPECT_TRUE(edit_.IsTipShown());
  EXPECT_EQ(TextColorAsked(), RGB(192, 192, 192));
  edit_.SetFocus();
  Pump();
  EXPECT_TRUE(Text().IsEmpty());
  win32::TypeTextForTesting(u"12");
  Pump();
  EXPECT_EQ(TextColorAsked(), RGB(0, 0, 0));
  host_.SetFocus();
  Pump();
  // The typed 12 is gone: no account was set, so leaving has no id to put back and the tip
  // returns.
  EXPECT_EQ(Text(), CString(u"Account"));
  EXPECT_TRUE(edit_.IsTipShown());
}

TEST_F(SearchAccountEditExTest, AnAccountSetTakesTheTipAwaySoTheFocusKeepsIt) {
  ASSERT_TRUE(edit_.IsTipShown());
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  EXPECT_EQ(Text(), CString(u"00000123"));
  EXPECT_FALSE(edit_.IsTipShown());
  EXPECT_EQ(TextColorAsked(), RGB(0, 0, 0));
  edit_.SetFocus();
  Pump();
  // The focus empties the box only while the tip stands in it; a real account's text stays.
  EXPECT_EQ(Text(), CString(u"00000123"));
  EXPECT_FALSE(edit_.IsTipShown());
}

TEST_F(SearchAccountEditExTest, LeavingWithAnAccountSetPutsItsIdBack) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  edit_.SetFocus();
  Pump();
  // Selecting everything makes the typed digits replace the id instead of joining it.
  edit_.SetSel(0, -1);
  win32::TypeTextForTesting(u"999");
  Pump();
  EXPECT_EQ(Text(), CString(u"999"));
  host_.SetFocus();
  Pump();
  // The text comes from the stored account, which typing did not alter.
  EXPECT_EQ(Text(), CString(u"00000123"));
  EXPECT_FALSE(edit_.IsTipShown());
}

TEST_F(SearchAccountEditExTest, ClearTextTellsTheParentOnceAndLeavesTheTip) {
  edit_.SetAccount(u"00000123", u"Chan Tai Man");
  // Drops whatever setting the account sent, so the count below belongs to ClearText alone.
  strip_.received.clear();
  // The spy watches the edit's own window, because a focus notice sent there would not show in
  // what the strip received.
  win32::MessageSpyForTesting spy(edit_.GetSafeHwnd());
  spy.SetFilter(
      [](const win32::SpiedMessage& m) { return m.message == WM_COMMAND && HIWORD(m.wParam) == EN_KILLFOCUS; });
  edit_.ClearText();
  Pump();
  EXPECT_EQ(strip_.CountOf(EN_ACCOUNT_ID_CHANGE), 1);
  // Unlike the plain edit's, this ClearText does not act as if the focus had left.
  EXPECT_TRUE(spy.messages().empty()) << spy.Trace();
  EXPECT_EQ(Text(), CString(u"Account"));
  EXPECT_TRUE(edit_.IsTipShown());
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
}

TEST_F(SearchAccountEditExTest, AFontMakesTheBoxAsHighAsItsCharactersPlusFive) {
  CRect before;
  edit_.GetWindowRect(&before);
  strip_.ScreenToClient(&before);
  edit_.SetFont(160, u"Calibri");
  CFont font;
  // The same face and size as given to the edit, to learn the character height. Sizes are in
  // tenths of a point, so 160 is 16 points.
  ASSERT_TRUE(font.CreatePointFont(160, u"Calibri"));
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  CRect after;
  edit_.GetWindowRect(&after);
  strip_.ScreenToClient(&after);
  // lfHeight is negative when it means character height, hence the minus sign. At 96 dpi, 16
  // points give -21 and a box 26 pixels high.
  EXPECT_EQ(after.Height(), -logfont.lfHeight + 5);
  EXPECT_EQ(after.top, before.top + 1);
  EXPECT_EQ(after.left, before.left);
}

TEST_F(SearchAccountEditExTest, AClickReachesTheParentInItsCoordinatesAndTheEdit) {
  // The focus starts elsewhere, so finding it on the edit at the end proves that the click put it
  // there.
  host_.SetFocus();
  Pump();
  win32::ClickForTesting(edit_.GetSafeHwnd(), POINT{10, 5});
  Pump();
  CPoint expected(10, 5);
  // The strip must report its own coordinates, so the point is converted from the edit's client
  // area instead of adding the position given at creation, which SetUp could change.
  edit_.MapWindowPoints(&strip_, &expected, 1);
  // Both the press and the release are forwarded; the assertion also guards the indexing below.
  ASSERT_EQ(strip_.clicks.size(), 2u);
  EXPECT_EQ(strip_.clicks[0].first, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(strip_.clicks[0].second, expected);
  EXPECT_EQ(strip_.clicks[1].first, static_cast<UINT>(WM_LBUTTONUP));
  EXPECT_EQ(CWnd::GetFocus(), &edit_);
}

TEST_F(SearchAccountEditExTest, TheDrawnBoxInEnglishAndTraditionalChinese) {
  edit_.SetFont(160, u"Calibri");
  for (auto [language, name, tip] : {std::tuple{0, "en", u"Account"}, std::tuple{1, "zh_TW", u"賬戶編號"}}) {
    CConfigData::GetInstance()->SetLangue(language);
    edit_.SetGrayTipString(tip);
    strip_.Invalidate();
    win32::PumpUntilIdleForTesting();
    const std::string path = TempPng(std::string("account_edit_") + name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(strip_.GetSafeHwnd(), path));
    std::printf("drawn account edit (%s): %s\n", name, path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(strip_.GetSafeHwnd());
    CRect box;
    edit_.GetWindowRect(&box);
    // The image is of the strip, which has no border, so the box in the strip's client coordinates
    // can index its pixels directly.
    strip_.ScreenToClient(&box);
    // The tip's grey ink stands in the box, and the border's grey runs round it.
    int grey = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        // Only the exact grey counts; blended pixels at the edges of the letters add nothing.
        grey += image.PixelAt(x, y) == RGB(192, 192, 192) ? 1 : 0;
      }
    }
    EXPECT_GT(grey, 10) << name;
  }
}

}  // namespace
}  // namespace shared_controls_test
