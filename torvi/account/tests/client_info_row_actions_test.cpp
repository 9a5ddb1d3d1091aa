// The client information tab's row actions: the bank list's entry row adds a bank account
// only when it is complete and new, a confirmed delete takes a bank row, a login channel or
// an associated client away, bank cells edited send their update and keep or put back the
// text by its answer, a clicked associated client shows, and a password reset is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/account_status_cells.h"
#include "account/client_info/create_password_dlg.h"
#include "account/header_lists.h"
#include "client_info_view_fixture.h"
#include "testsupport/record_text_for_testing.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using V = CClientInfoView;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Answers every box and dialog with `answer` and counts them.
struct RowActionBoxes {
  explicit RowActionBoxes(int answer) : answer(answer) {}
  int answer;
  int count = 0;
  // Declared last, so answer and count are set before the lambda can run. The lambda holds this,
  // so an instance must stay where it was built.
  ScopedModalResponder responder{[this](const ModalRequest&) {
    ++count;
    return ModalReply::End(answer);
  }};
};

// Starts with right 5 granted and one FIO market answered for account A1, so a test only has to
// supply the list it works on.
class ClientInfoRowActionsTest : public ClientInfoViewTest {
 protected:
  ClientInfoRowActionsTest() {
    Grant({5});
    LoadMarkets({{.type = "FIO"}});
  }
  CGridHeaderList& List(UINT id) { return view_->GetHeaderList(id); }
  // SendMessage returns only after the view has handled the click, box included, so requests and
  // rows can be checked on the next line. MAKELPARAM keeps 16 bits of the row: 1 travels as 1, but
  // -1 arrives as 65535.
  void Press(UINT list, int row) { view_->SendMessage(WM_GRID_IMAGE_BUTTON_CLICKED, list, MAKELPARAM(row, 1)); }
  // The text goes into the cell first, because the message carries only the list, the row and the
  // column.
  void EditBankCell(int row, int column, const CString& text) {
    List(V::kBankList).SetItemText(row, column, text);
    view_->SendMessage(WM_HEADER_LIST_CELL_EDITED, V::kBankList, MAKELPARAM(row, column));
  }
  // The entry row is the last one, below the stored accounts, so after MakeBanks(2) it is row 2.
  // No edited message is sent.
  void FillEntryRow(const CString& bank, const CString& number, const CString& currency) {
    CGridHeaderList& banks = List(V::kBankList);
    const int entry = banks.GetItemCount() - 1;
    banks.SetItemText(entry, 3, bank);
    banks.SetItemText(entry, 4, number);
    banks.SetItemText(entry, 5, currency);
  }
  std::vector<CString> Column(UINT list, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < List(list).GetItemCount(); ++row) texts.push_back(List(list).GetItemText(row, column));
    return texts;
  }
  // Searches the tags downwards from 2000, so the newest update of type Entry wins as long as tags
  // rise and stay within 1 to 2000. Without a match it gives tag 0 and null. The pointer leads
  // into the view's own pending updates, so the entry must be read before its tag is answered.
  template <class Entry>
  std::pair<int, const Entry*> Newest() {
    for (int tag = 2000; tag > 0; --tag) {
      if (const Entry* entry = view_->GetPendingUpdates().Find<Entry>(tag)) return {tag, entry};
    }
    return {0, nullptr};
  }
  // The bank directory: (bank ID, name) pairs.
  void AnswerDirectory(const std::vector<std::pair<std::string, std::string>>& banks) {
    tagtagBANK_LIST_RSP reply;
    reply.TotalItem = static_cast<int>(banks.size());
    reply.Items = new tagtagBANK_LIST_RSP::_ItemDataStream[banks.size()];
    for (std::size_t i = 0; i < banks.size(); ++i) {
      testsupport::PutText(reply.Items[i].BankID, banks[i].first);
      const std::u16string name(banks[i].second.begin(), banks[i].second.end());
      std::copy(name.begin(), name.end(), reply.Items[i].BankName);
    }
    view_->HandleBankList(new CApiDataBankList(&reply), -1);
  }
};

// MakeBanks(2) gives rows 001/ACC-1/HKD and 002/ACC-2/USD, with the entry row at index 2. An
// incomplete or already listed account is ignored without a message, boxes 0, while a text too
// long for its field brings up one, boxes 1.
TEST_F(ClientInfoRowActionsTest, TheEntryRowAddsOnlyACompleteNewBankAccount) {
  view_->HandleAccountBankList(MakeBanks(2), -1);
  struct Case {
    const char* what;
    const char16_t* bank;
    const char16_t* number;
    const char16_t* currency;
    int boxes;
  } const kCases[] = {
      {"no currency", u"009", u"ACC-9", u"", 0},
      {"the same as row 1", u"001", u"ACC-1", u"HKD", 0},
      {"a number over 49 characters", u"009", u"12345678901234567890123456789012345678901234567890", u"EUR", 1},
      {"a bank ID over its field", u"00000000009", u"ACC-9", u"EUR", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    RowActionBoxes boxes(IDOK);
    FillEntryRow(c.bank, c.number, c.currency);
    Press(V::kBankList, 2);
    EXPECT_EQ(0, Sent({"<ACCOUNT_BANK_INSERT"}));
    EXPECT_EQ(c.boxes, boxes.count);
    EXPECT_EQ(3, List(V::kBankList).GetItemCount());
  }
  // Bank and number are those of the first row and only the currency differs, USD against HKD, so
  // bank and number alone do not make a duplicate.
  FillEntryRow(u"001", u"ACC-1", u"USD");
  Press(V::kBankList, 2);
  EXPECT_EQ(1, Sent({"<ACCOUNT_BANK_INSERT", "AccountID=\"A1\"", "BankID=\"001\"", "BankAccountID=\"ACC-1\"",
                     "Currency=\"USD\"", "IsDefault=\"0\""}));
  EXPECT_EQ((std::vector<CString>{u"1", u"2", u"3", u""}), Column(V::kBankList, 2));
  EXPECT_EQ(CString(u""), List(V::kBankList).GetItemText(3, 3)) << "a fresh entry row";
  const auto [tag, entry] = Newest<client_info::BankInsert>();
  ASSERT_NE(nullptr, entry);
  // The new account took index 2, where the entry row stood, and the entry row moved down to 3. A
  // refusal takes out the account's row.
  EXPECT_EQ(2, entry->row);
  // The server refuses it: the row goes again.
  view_->HandleAccountBankInsert(tag, 0);
  EXPECT_EQ(3, List(V::kBankList).GetItemCount());
}

TEST_F(ClientInfoRowActionsTest, ADeletedBankRowGoesAtOnceAndTheRestAreNumberedAgain) {
  view_->HandleAccountBankList(MakeBanks(4), -1);
  {
    RowActionBoxes cancel(IDCANCEL);
    Press(V::kBankList, 1);
    EXPECT_EQ(1, cancel.count);
  }
  EXPECT_EQ(0, Sent({"<ACCOUNT_BANK_DELETE"})) << "cancelled";
  EXPECT_EQ(5, List(V::kBankList).GetItemCount());
  {
    RowActionBoxes confirm(1);
    Press(V::kBankList, 1);
  }
  EXPECT_EQ(1, Sent({"<ACCOUNT_BANK_DELETE", "AccountID=\"A1\"", "BankID=\"002\"", "BankAccountID=\"ACC-2\"",
                     "Currency=\"USD\""}));
  // The row is removed before the server has answered: ACC-2 at index 1 is gone, ACC-3 and ACC-4
  // move up, and the numbers close the gap.
  EXPECT_EQ((std::vector<CString>{u"1", u"2", u"3", u""}), Column(V::kBankList, 2));
  EXPECT_EQ((std::vector<CString>{u"ACC-1", u"ACC-3", u"ACC-4", u""}), Column(V::kBankList, 4));
  const auto [tag, entry] = Newest<client_info::BankDelete>();
  ASSERT_NE(nullptr, entry);
  // The index from before the removal, since a restored row belongs between ACC-1 and ACC-3 and
  // not at the end.
  EXPECT_EQ(1, entry->row);
  // Kept by the server (answer 2 is no success either): the row comes back where it was.
  view_->HandleAccountBankDelete(tag, 2);
  EXPECT_EQ((std::vector<CString>{u"ACC-1", u"ACC-2", u"ACC-3", u"ACC-4", u""}), Column(V::kBankList, 4));
  EXPECT_EQ((std::vector<CString>{u"1", u"2", u"3", u"4", u""}), Column(V::kBankList, 2));
  // Both rows lie outside the five in the list. The count stays at the one request of the
  // confirmed delete above.
  Press(V::kBankList, -1);
  Press(V::kBankList, 9);
  EXPECT_EQ(1, Sent({"<ACCOUNT_BANK_DELETE"})) << "no such row";
}

TEST_F(ClientInfoRowActionsTest, BankCellsSendTheirUpdateAndTheAnswerKeepsOrPutsBack) {
  view_->HandleAccountBankList(MakeBanks(2), -1);
  AnswerDirectory({{"024", "Harbour Bank"}, {"033", "Peak Bank"}});
  struct Case {
    int column;
    const char16_t* typed;
    const char* field;
    int flag;
    const char16_t* shown;
    const char16_t* old_value;
    // The stored values sent as the old ones, each accepted edit kept in them.
    const char* olds;
  } const kCases[] = {
      {3, u"Peak Bank", "BankID=\"033\"", 1, u"033", u"002",
       "OldBankID=\"002\" OldBankAccountID=\"ACC-2\" OldCurrency=\"USD\""},
      {4, u"ACC-22", "BankAccountID=\"ACC-22\"", 2, u"ACC-22", u"ACC-2",
       "OldBankID=\"033\" OldBankAccountID=\"ACC-2\" OldCurrency=\"USD\""},
      {5, u"EUR", "Currency=\"EUR\"", 4, u"EUR", u"USD",
       "OldBankID=\"033\" OldBankAccountID=\"ACC-22\" OldCurrency=\"USD\""},
  };
  // The cases must run in this order, since each ends with an accepted edit that the next one's
  // old values build on: the second expects OldBankID 033 only because the first changed 002 to
  // 033. The flags 1, 2 and 4 are separate bits, one for each edited column.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    EditBankCell(1, c.column, c.typed);
    // Counted before the edit is repeated below, as each repeat sends the same fields and would
    // raise the count past one.
    EXPECT_EQ(1, Sent({"<ACCOUNT_BANK_UPDATE", "AccountID=\"A1\"", c.field, c.olds,
                       "UpdateFlag=\"" + std::to_string(c.flag) + "\""}));
    EXPECT_EQ(CString(c.shown), List(V::kBankList).GetItemText(1, c.column));
    const auto [tag, entry] = Newest<client_info::BankUpdate>();
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(c.flag, entry->flag);
    EXPECT_EQ(CString(c.old_value), entry->old_value);
    // Refused (an answer without the bit, then an error): the old text comes back.
    view_->ApplyBankUpdateResult(tag, 0);
    EXPECT_EQ(CString(c.old_value), List(V::kBankList).GetItemText(1, c.column));
    EditBankCell(1, c.column, c.typed);
    // In two's complement -1 has every bit set, so -1 & 2 is 2 and a bare test of the flag would
    // take the error for an acceptance.
    view_->ApplyBankUpdateResult(Newest<client_info::BankUpdate>().first, -1);
    EXPECT_EQ(CString(c.old_value), List(V::kBankList).GetItemText(1, c.column)) << "an error is no acceptance";
    EditBankCell(1, c.column, c.typed);
    view_->ApplyBankUpdateResult(Newest<client_info::BankUpdate>().first, c.flag);
    EXPECT_EQ(CString(c.shown), List(V::kBankList).GetItemText(1, c.column));
  }
  const AccountBankRow& kept = (*view_->GetAccountBanks())[1];
  EXPECT_EQ(CString(u"033"), kept.BankID);
  EXPECT_EQ(CString(u"ACC-22"), kept.BankAccountID);
  EXPECT_EQ(CString(u"EUR"), kept.Currency);
  // Three cases with three edits each make nine updates, and every answer, refusal and error
  // included, must drop its entry.
  EXPECT_EQ(0u, view_->GetPendingUpdates().size());

  // A currency over its field is refused and the stored one shows again.
  {
    RowActionBoxes boxes(IDOK);
    EditBankCell(0, 5, u"HKDOLLARS1");
    EXPECT_EQ(1, boxes.count);
  }
  EXPECT_EQ(CString(u"HKD"), List(V::kBankList).GetItemText(0, 5));
  // The entry row's bank name becomes its ID, and sends nothing.
  const int updates = Sent({"<ACCOUNT_BANK_UPDATE"});
  // Row 2 has no stored account to update, but the name is still looked up, so the cell holds an
  // ID by the time the row is added.
  EditBankCell(2, 3, u"Harbour Bank");
  EXPECT_EQ(CString(u"024"), List(V::kBankList).GetItemText(2, 3));
  EditBankCell(2, 4, u"ACC-7");
  EXPECT_EQ(updates, Sent({"<ACCOUNT_BANK_UPDATE"}));
}

TEST_F(ClientInfoRowActionsTest, AConfirmedChannelDeleteSendsItsServiceTypeAndTakesTheRowAway) {
  view_->HandleAccountLoginChannel(MakeChannels({{0, 2, 1}, {2, 0, 0}, {5, 0, 0}}), -1);
  CGridHeaderList& channels = List(V::kLoginChannelList);
  (*view_->GetLoginChannels())[1].ServiceTypeText = u"iPhone";
  // The text of row 1 matches the channel changed above, of type 2. Row 2 was built from type 5
  // but now shows a text no channel has, so the -1 expected below proves that the type is found
  // through the text and not through the row's index.
  channels.SetItemText(1, 3, u"iPhone");
  channels.SetItemText(2, 3, u"Nowhere");
  {
    RowActionBoxes cancel(IDCANCEL);
    Press(V::kLoginChannelList, 1);
  }
  EXPECT_EQ(0, Sent({"<ACCOUNT_LOGIN_CHANNEL_DELETE"}));
  int create_password = 0;
  // The runner takes the place of showing the dialog, counts it by its actual type and answers
  // cancel.
  view_->SetDialogRunnerForTesting([&create_password](CDialog& dialog) {
    if (dynamic_cast<CCreatePasswordDlg*>(&dialog) != nullptr) ++create_password;
    return INT_PTR{IDCANCEL};
  });
  {
    RowActionBoxes confirm(1);
    Press(V::kLoginChannelList, 1);
    Press(V::kLoginChannelList, 1);  // the row that was 2, a text no channel has
    Press(V::kLoginChannelList, 1);  // now the entry row: the create password dialog, no box
    EXPECT_EQ(2, confirm.count);
  }
  EXPECT_EQ(1, create_password);
  EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_DELETE", "AccountID=\"A1\"", "ServiceType=\"2\""}));
  EXPECT_EQ(1, Sent({"<ACCOUNT_LOGIN_CHANNEL_DELETE", "ServiceType=\"-1\""}));
  EXPECT_EQ(2, channels.GetItemCount());
}

TEST_F(ClientInfoRowActionsTest, AnAssociatedClientIsShownWhenClickedAndGoesOnlyOnceTheServerTookItAway) {
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", ""}, {"C2", "Bob", ""}, {"C3", "Cy", ""}}), -1);
  view_->SendMessage(WM_ASSOCIATED_CLIENT_CLICKED, 1, 0);
  EXPECT_EQ(1, view_->GetSpecialClientRow());
  EXPECT_EQ(CString(u"C2"), view_->GetSelectedClientId());
  EXPECT_EQ(CString(u"Bob"), Label(V::kClientName));
  {
    RowActionBoxes cancel(IDCANCEL);
    Press(V::kAssociatedClientList, 1);
  }
  EXPECT_EQ(0, Sent({"<ACCOUNT_ASSOCIATED_CLIENT_DELETE"}));
  {
    RowActionBoxes confirm(1);
    Press(V::kAssociatedClientList, 1);
  }
  EXPECT_EQ(1, Sent({"<ACCOUNT_ASSOCIATED_CLIENT_DELETE", "AccountID=\"A1\"", "ClientID=\"C2\""}));
  EXPECT_EQ(3, List(V::kAssociatedClientList).GetItemCount()) << "kept until the answer";
  const auto [tag, entry] = Newest<client_info::AssociatedClientDelete>();
  ASSERT_NE(nullptr, entry);
  // Answer 1 is success. Unlike a bank row, which goes before the answer and may have to be put
  // back, the client's row is removed only now.
  view_->HandleAccountAssociatedClientDelete(tag, 1);
  EXPECT_EQ(2, List(V::kAssociatedClientList).GetItemCount());
  EXPECT_EQ(0, view_->GetSpecialClientRow()) << "the shown client went: the first shows";
  EXPECT_EQ(CString(u"Ann"), Label(V::kClientName));

  // WPARAM is unsigned, so -1 needs the cast and the view has to read it back as a signed row. It
  // means that no client is selected.
  view_->SendMessage(WM_ASSOCIATED_CLIENT_CLICKED, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(-1, view_->GetSpecialClientRow());
  EXPECT_TRUE(view_->GetSelectedClientId().IsEmpty());
  EXPECT_EQ(CString(u""), Label(V::kClientName));
}

TEST_F(ClientInfoRowActionsTest, APasswordResetSendsTheChannelsTypeAndLeavesTheFailCountToTheAnswer) {
  view_->HandleAccountLoginChannel(MakeChannels({{0, 2, 1}, {2, 3, 0}}), -1);
  view_->SendMessage(WM_ACCOUNT_PASSWORD_RESET, V::kLoginChannelList, MAKELPARAM(1, 4));
  EXPECT_EQ(1, Sent({"<RESET_USERLOGON_FAILCOUNT", "LogonCode=\"A1\"", "Type=\"2\""}));
  EXPECT_EQ(0, Sent({"<RESET_USERLOGON_FAILCOUNT", "FailCountOnly=\"1\""})) << "the whole reset, not the count's";
  // No answer has come, so the count must still read 3; clearing it on sending would show a reset
  // the server may refuse.
  EXPECT_EQ(CString(u"3"), List(V::kLoginChannelList).GetItemText(1, 8));
  // Two channels put the entry row at index 2, where there is no channel to reset, so the count
  // stays at one.
  view_->SendMessage(WM_ACCOUNT_PASSWORD_RESET, V::kLoginChannelList, MAKELPARAM(2, 4));
  EXPECT_EQ(1, Sent({"<RESET_USERLOGON_FAILCOUNT"})) << "the entry row";
}

}  // namespace
}  // namespace account_testing
