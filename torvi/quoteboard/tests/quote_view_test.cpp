// The quote document, list and view of a tab signed on to the test broker: finding views,
// moving rows inside their groups, the tab's limit, saving and restoring a tab, the order
// settings' controls and the quote request.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "mfc/afxwin.h"
#include "mfc/tree_ctrl.h"
#include "module/quoteboard_ids.h"
#include "quote_view_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using namespace quoteboard_ids;

// A settings store in memory.
class MemoryStore : public CSettingsStore {
 public:
  BOOL Write(LPCWSTR key, int value) override {
    numbers[win32::Utf16ToUtf8(key)] = value;
    return TRUE;
  }
  BOOL Write(LPCWSTR key, LPCWSTR value) override {
    texts[win32::Utf16ToUtf8(key)] = win32::Utf16ToUtf8(value);
    return TRUE;
  }
  BOOL Read(LPCWSTR key, int& value) override {
    const auto found = numbers.find(win32::Utf16ToUtf8(key));
    if (found == numbers.end()) return FALSE;
    value = found->second;
    return TRUE;
  }
  BOOL Read(LPCWSTR key, CString& value) override {
    const auto found = texts.find(win32::Utf16ToUtf8(key));
    if (found == texts.end()) return FALSE;
    value = CString(win32::Utf8ToUtf16(found->second).c_str());
    return TRUE;
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, int> numbers;
};

class QuoteViewTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    SignOn();
    OpenTab();
  }

  CQuoteBoardItem* Item(int row) { return reinterpret_cast<CQuoteBoardItem*>(grid().GetItemData(row)); }
  std::vector<int> GroupIds() {
    std::vector<int> ids;
    for (int row = 0; row < grid().GetItemCount(); ++row) ids.push_back(grid().GetRowGroupId(row));
    return ids;
  }
  std::string Text(int id) {
    CString text;
    view_->GetDlgItem(id)->GetWindowText(text);
    return win32::Utf16ToUtf8(text.GetString());
  }
  int Spin(int position, int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = view_->GetDlgItem(kQtySpin)->GetSafeHwnd();
    change.hdr.idFrom = kQtySpin;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = position;
    change.iDelta = delta;
    view_->SendMessage(WM_NOTIFY, kQtySpin, reinterpret_cast<LPARAM>(&change));
    return view_->GetQty();
  }
  void SelectRow(int row) {
    grid().SetItemState(-1, 0, LVIS_SELECTED);
    grid().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  void ClickQuoteRequest() {
    view_->SendMessage(WM_COMMAND, MAKEWPARAM(kQuoteRequestButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(view_->GetDlgItem(kQuoteRequestButton)->GetSafeHwnd()));
  }
};

TEST_F(QuoteViewTest, TheDocumentFindsItsViewsByClassAndBaseClass) {
  EXPECT_EQ(view_, document_->GetView(RUNTIME_CLASS(CQuoteBoardView)));
  EXPECT_EQ(view_, document_->GetView(RUNTIME_CLASS(CFormView))) << "the first view of a derived class";
  EXPECT_EQ(view_, document_->GetView(RUNTIME_CLASS(CView))) << "the quote view joined first";
  EXPECT_EQ(nullptr, document_->GetView(RUNTIME_CLASS(CTreeView)));
  EXPECT_EQ(view_, document_->GetQuoteBoardView());
  EXPECT_EQ(frame_->pane(), document_->GetListView());
  std::vector<void*> visitors;
  document_->GetVistor(visitors);
  EXPECT_EQ((std::vector<void*>{document_, &document_->GetModel()}), visitors);
}

TEST_F(QuoteViewTest, TheTabStatusRecordsTheRowsAndRestoresThem) {
  tagStruct& empty = document_->GetMarketTabStatus();
  EXPECT_EQ(CString(), empty.symbols) << "an empty grid lists nothing";
  EXPECT_EQ(CString(u"Prices 1"), empty.title);
  EXPECT_EQ(CString(u"A1"), empty.account) << "the signed-on user's ID of the logon reply";
  EXPECT_EQ(1, empty.quantity);
  EXPECT_EQ(1, empty.confirm);

  AddSymbols({"HSIF4", "HSI"});
  EXPECT_EQ(CString(u"HSIF4;0,HSI;1"), document_->GetMarketTabStatus().symbols);

  auto* other = new CQuoteBoardDocument;
  CQuoteBoardModel& model = other->GetModel();
  model.SetRowAddedCallback([](const CQuoteBoardModel::Row&) {});
  model.SetCellTextCallback([](const CQuoteBoardModel::Row&, int, const CString&) {});
  tagStruct status;
  status.symbols = u"HHIF4;0,HHI;1,NO-SUCH;0";
  other->SetMarketTabStatus(status);
  other->LoadStatus();
  EXPECT_EQ(2, model.GetRowCount()) << "a symbol without its detail is skipped";
  EXPECT_TRUE(model.FindRow("HHIF4") && model.FindRow("HHIF4")->IsUnderlying() == 0);
  EXPECT_TRUE(model.FindRow("HHI") && model.FindRow("HHI")->IsUnderlying() == 1);
  EXPECT_TRUE(model.FindRow("HHIF4") && model.FindRow("HHIF4")->GetGroupId() == -2);
  EXPECT_EQ(status.symbols, other->GetMarketTabStatus().symbols) << "without a quote view the record stays";
  model.RemoveAll();
  std::vector<void*> visitors;
  other->GetVistor(visitors);
  SafeCloseForTesting(visitors, [other] { delete other; });
}

TEST_F(QuoteViewTest, RowsMoveInsideTheirGroupAndKeepItsHeader) {
  int reorders = 0;
  CQuoteBoardList& list = grid();
  list.SetReorderCallback([&] {
    ++reorders;
    for (int row = 0; row < list.GetItemCount(); ++row) Item(row)->SetListIndex(row);
  });
  AddSymbols({"HSIF4", "HSIG4", "HHIF4"});
  list.MoveUp(1);
  EXPECT_EQ((std::vector<std::string>{"HSIG4", "HSIF4", "HHIF4"}), GridSymbols()) << "without groups";
  EXPECT_EQ(1, reorders);
  EXPECT_EQ(0, Item(0)->GetListIndex());
  document_->GetModel().RemoveAll();
  list.DeleteAllItems();

  frame_->pane()->AddGroup(1, u"First");
  frame_->pane()->AddGroup(2, u"Second");
  AddSymbols({"HSIF4", "HSIG4"}, 1);
  AddSymbols({"HHIF4", "HHIG4"}, 2);
  ASSERT_EQ((std::vector<int>{1, 1, 2, 2}), GroupIds());
  reorders = 0;
  list.MoveUp(0);
  list.MoveDown(3);
  list.MoveDown(1);
  list.MoveUp(2);
  EXPECT_EQ(0, reorders) << "the ends and the group boundaries stop every move";
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HSIG4", "HHIF4", "HHIG4"}), GridSymbols());

  list.MoveDown(0);
  EXPECT_EQ(1, reorders);
  EXPECT_EQ((std::vector<std::string>{"HSIG4", "HSIF4", "HHIF4", "HHIG4"}), GridSymbols());
  EXPECT_EQ((std::vector<int>{1, 1, 2, 2}), GroupIds());
  EXPECT_EQ(CString(u"First"), list.GetGroupHeader(1));
  EXPECT_EQ(CString(u"Second"), list.GetGroupHeader(2));
  EXPECT_EQ(1u, list.GetSelectedCount());
  EXPECT_EQ(LVIS_SELECTED, list.GetItemState(1, LVIS_SELECTED));
  EXPECT_EQ("HSIF4", std::string(Item(1)->GetData().symbol)) << "the item data moves with its row";
  int first = 0;
  int end = 0;
  list.GetGroupRange(3, first, end);
  EXPECT_EQ(2, first);
  EXPECT_EQ(4, end);
}

TEST_F(QuoteViewTest, ATabTakesTwentySymbolsFromTheTree) {
  std::vector<std::string> codes;
  for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
    if (symbol.exchange == "HKF" && !symbol.inactive && codes.size() < 21) codes.push_back(symbol.code);
  }
  ASSERT_EQ(21u, codes.size());
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(frame_->PickFromTree(codes[i]));
  ASSERT_EQ(19, grid().GetItemCount());
  EXPECT_TRUE(frame_->PickFromTree(codes[19])) << "the 20th joins";
  EXPECT_EQ(20, grid().GetItemCount());
  ModalScript script;
  script.End(IDOK);
  EXPECT_FALSE(frame_->PickFromTree(codes[20]));
  EXPECT_EQ(20, grid().GetItemCount());
  ASSERT_EQ(1u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Symbol add over limit. (20 per tab)"))
      << win32::Utf16ToUtf8(script.seen()[0]);
}

TEST_F(QuoteViewTest, ASavedTabListsItsRowsAndGroups) {
  AddSymbols({"HSIF4", "HSI"});
  MemoryStore plain;
  view_->SaveTabState(plain);
  EXPECT_EQ("HSIF4;0,HSI;1", plain.texts["AccountIDList2"]);
  EXPECT_EQ("", plain.texts.at("AccountIDList"));
  EXPECT_EQ("A1", plain.texts["AccountID"]);
  EXPECT_EQ(1, plain.numbers["Qty"]);
  EXPECT_EQ("", plain.texts.at("GridGroupInfos")) << "without group view";
  EXPECT_EQ("", plain.texts.at("GridRowGroupInfo"));

  document_->GetModel().RemoveAll();
  grid().DeleteAllItems();
  frame_->pane()->AddGroup(0, u"Index");
  frame_->pane()->AddGroup(1, u"China");
  AddSymbols({"HSIF4", "HSIG4"}, 0);
  AddSymbols({"HHIF4"}, 1);
  MemoryStore grouped;
  view_->SaveTabState(grouped);
  EXPECT_EQ("0,0,1", grouped.texts["GridRowGroupInfo"]);
  EXPECT_EQ("Index|0,China|1", grouped.texts["GridGroupInfos"]);
}

TEST_F(QuoteViewTest, ASavedTabComesBackWithItsGroupsAndOnlyTheSymbolsTheStoreNames) {
  MemoryStore old_list;
  old_list.texts["AccountIDList"] = "HSIF4|0,HSI|1";
  old_list.numbers["Qty"] = 7;
  view_->LoadTabState(old_list);
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HSI"}), GridSymbols()) << "the list of the older form";
  EXPECT_EQ(7, view_->GetQty());
  document_->GetModel().RemoveAll();
  grid().DeleteAllItems();

  view_->RestoreTabState(u"A1", u"HSIF4;0,NO-SUCH;0,HSIG4;0,HHIF4;0,HHIG4;0", true, u"Index|0,China|1", u"0,1,1", 5000,
                         1);
  EXPECT_EQ((std::vector<std::pair<int, CString>>{{0, u"Index"}, {1, u"China"}}), frame_->pane()->groups);
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HSIG4", "HHIF4", "HHIG4"}), GridSymbols())
      << "a symbol the store cannot name is skipped";
  std::vector<int> groups;
  for (int row = 0; row < grid().GetItemCount(); ++row) groups.push_back(Item(row)->GetGroupId());
  EXPECT_EQ((std::vector<int>{0, -2, -2, -2}), groups)
      << "the unnamed symbol took a group id, and the ids no longer line up after it";
  EXPECT_EQ(100, view_->GetQty()) << "clamped to the largest quantity";
  EXPECT_EQ(CString(u"A1"), view_->GetAccount());

  document_->GetModel().RemoveAll();
  grid().DeleteAllItems();
  view_->RestoreTabState(u"A1", u"HSIF4;0,HSIG4;0,HHIF4;0", true, u"", u"0,1", 5, 1);
  groups.clear();
  for (int row = 0; row < grid().GetItemCount(); ++row) groups.push_back(Item(row)->GetGroupId());
  EXPECT_EQ((std::vector<int>{0, 1, -2}), groups) << "surplus rows take no group";
}

TEST_F(QuoteViewTest, TheQuantityTakesNoSpaceOrMinusAndTheSpinStaysInRange) {
  CWnd* qty = view_->GetDlgItem(kQtyEdit);
  qty->SetFocus();
  win32::KeyPressForTesting(VK_SPACE);
  win32::TypeTextForTesting(u"-");
  PumpWithPreTranslate();
  EXPECT_EQ("1", Text(kQtyEdit));

  CWnd* account = view_->GetDlgItem(kAccountEdit);
  account->EnableWindow(TRUE);
  account->ShowWindow(SW_SHOW);
  account->SetWindowText(u"");
  account->SetFocus();
  win32::TypeTextForTesting(u"-");
  PumpWithPreTranslate();
  EXPECT_EQ("-", Text(kAccountEdit)) << "other controls take the minus";

  const int min = CConfigData::GetInstance()->GetMinQty();
  const int max = CConfigData::GetInstance()->GetMaxQty();
  int lower = 0;
  int upper = 0;
  static_cast<CSpinButtonCtrl*>(view_->GetDlgItem(kQtySpin))->GetRange32(lower, upper);
  EXPECT_EQ(min, lower);
  EXPECT_EQ(max, upper);
  EXPECT_EQ(min, Spin(min, -1)) << "not below the smallest";
  EXPECT_EQ(min + 1, Spin(min, 1));
  CString largest;
  largest.Format(u"%d", max);
  view_->GetDlgItem(kQtyEdit)->SetWindowText(largest);
  EXPECT_EQ(max, Spin(max, 1)) << "not above the largest";
  EXPECT_EQ(max - 1, Spin(max, -1));
}

TEST_F(QuoteViewTest, TheConfirmRadiosFollowThePreferenceAndAnEmptyAccountShowsNoPositions) {
  EXPECT_TRUE(view_->IsConfirm());
  CConfigData* preferences = CConfigData::GetInstance();
  const int saved = preferences->GetOrderCom();
  preferences->SetOrderCom(1);
  view_->OnCustomerSettingChange();
  EXPECT_FALSE(view_->GetDlgItem(kConfirmYesRadio)->IsWindowEnabled());
  EXPECT_FALSE(view_->GetDlgItem(kConfirmNoRadio)->IsWindowEnabled());
  EXPECT_EQ(BST_CHECKED, static_cast<CButton*>(view_->GetDlgItem(kConfirmNoRadio))->GetCheck());
  EXPECT_FALSE(view_->IsConfirm());
  preferences->SetOrderCom(saved);
  view_->OnCustomerSettingChange();
  EXPECT_TRUE(view_->GetDlgItem(kConfirmYesRadio)->IsWindowEnabled());

  AddSymbols({"HSIF4", "HHIF4"});
  view_->SetAccount(u"");
  EXPECT_EQ("0", Cell(0, quote_columns::kPosition));
  EXPECT_EQ("0", Cell(1, quote_columns::kPosition));
}

TEST_F(QuoteViewTest, AConfirmedQuoteRequestReachesTheBrokerWithItsQuantity) {
  AddSymbols({"HSIF4", "HHIF4"});
  {
    ModalScript nothing;
    ClickQuoteRequest();
  }
  SelectRow(1);
  {
    ModalScript refused;
    refused.End(IDCANCEL);
    ClickQuoteRequest();
    ASSERT_EQ(1u, refused.seen().size());
    EXPECT_NE(std::u16string::npos, refused.seen()[0].find(u"HHIF4")) << win32::Utf16ToUtf8(refused.seen()[0]);
  }
  {
    ModalScript confirmed;
    confirmed.End(IDOK, [](HWND box) {
      ::SetDlgItemTextW(box, 50001, u"5");
      ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(9008, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, 9008)));
    });
    ClickQuoteRequest();
  }
  ASSERT_TRUE(WaitForSent(1, "CLIENT_SYMBOL_QUOTEREQUEST"));
  EXPECT_EQ(1, Sent("CLIENT_SYMBOL_QUOTEREQUEST")) << "the refused one sent nothing";
  EXPECT_EQ(1, Sent("CLIENT_SYMBOL_QUOTEREQUEST", "Symbol=\"HHIF4\"")) << log_.Text();
  EXPECT_EQ(1, Sent("CLIENT_SYMBOL_QUOTEREQUEST", "Qty=\"5\""));
  EXPECT_EQ(1, Sent("CLIENT_SYMBOL_QUOTEREQUEST", "RequestBy=\"A1\""));

  grid().SetItemText(1, quote_columns::kSymbol, u"NO-SUCH");
  {
    ModalScript confirmed;
    confirmed.End(IDOK, [](HWND box) {
      ::SetDlgItemTextW(box, 50001, u"2");
      ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(9008, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, 9008)));
    });
    ClickQuoteRequest();
  }
  EXPECT_EQ(8101, WaitForApiErrors(1)) << "the broker's refusal reaches the main window";
}

}  // namespace
}  // namespace quote_test
