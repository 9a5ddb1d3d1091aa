// The client information tab relabelled by a switch to each of the three languages: its
// statics and buttons, the label cells, the list headings, the RESET cells of the login
// channels but the entry row, the online and account labels and the FIFO No/Yes cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/client_info/client_info_view.h"
#include "account_test_support.h"
#include "client_info_view_fixture.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

TEST_F(ClientInfoViewTest, ASwitchToEachLanguageRelabelsTheTab) {
  Grant({5});
  LoadMarkets({{.type = "FIO", .margin = 1500000, .credit = 250000}});
  view_->HandleAccountLoginChannel(MakeChannels({{1, 2, 1}, {3, 0, 0}, {4, 0, 1}}), -1);
  struct Case {
    int language;
    const char16_t* title;
    const char16_t* offline;
    const char16_t* reset;
  };
  const Case cases[] = {
      {1, u"客戶賬戶 A1", u"賬戶離線", u"重設"},
      {2, u"客户账户 A1", u"账户离线", u"重设"},
      {0, u"CLIENT ACCOUNT A1", u"ACCOUNT OFFLINE", u"RESET"},
  };
  std::vector<CString> english_headings;
  for (int column = 1; column < view_->GetHeaderList(V::kLoginChannelList).GetColumnCount(); ++column) {
    english_headings.push_back(view_->GetHeaderList(V::kLoginChannelList).GetColumnHeading(column));
  }
  const CString english_no = Cell(V::kAccountTypeList, 0, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language);
    view_->SetLang(c.language);
    EXPECT_EQ(CString(c.title), Label(V::kAccountTitle));
    EXPECT_EQ(CString(c.offline), Label(V::kOnlineLabel));
    CGridHeaderList& channels = view_->GetHeaderList(V::kLoginChannelList);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(CString(c.reset), channels.GetItemText(row, 4)) << row;
    EXPECT_EQ(CString(), channels.GetItemText(3, 4)) << "the entry row";
    int changed = 0;
    for (int column = 1; column < channels.GetColumnCount(); ++column) {
      changed += channels.GetColumnHeading(column) != english_headings[static_cast<std::size_t>(column - 1)];
    }
    if (c.language == 0) {
      EXPECT_EQ(0, changed) << "the English headings back";
      EXPECT_EQ(english_no, Cell(V::kAccountTypeList, 0, 2));
    } else {
      EXPECT_GT(changed, 0) << "the headings in the language";
      EXPECT_TRUE(Cell(V::kAccountTypeList, 0, 2) == u"否" || Cell(V::kAccountTypeList, 0, 2) == u"是");
    }
  }
}

}  // namespace
}  // namespace account_testing
