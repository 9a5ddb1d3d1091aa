// The client information tab's lower lists: their set-up, the replies that fill them (taken
// only for the tab's code), the shown associated client and contact, the answers to the
// changes made in them, and the login channels' fail count reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "account/account_status_cells.h"
#include "account/client_info/commission_combo_cell.h"
#include "client_info_view_fixture.h"
#include "mfc/string_conversion.h"
#include "testsupport/record_text_for_testing.h"
#include "win32/controls.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/path_map.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

// Builds the server's clock reply from a text of year, month, day and time of day:
// 20240102093000000 is 2 January 2024, 09:30. The caller passes the new object straight on to the
// view.
CApiDataSystemClock* Clock(const std::string& clock) {
  tagSYSTEM_SETTING_REQUESTQUERY_RSP reply;
  reply.TotalItem = 1;
  testsupport::PutText(reply.Clock, clock);
  return new CApiDataSystemClock(&reply);
}

// The contact list is a plain grid while the other lists have headings, and the view reaches the
// two through different getters. Rows and Text hide that difference, so a test can name any list
// by its id.
class ClientInfoListsTest : public ClientInfoViewTest {
 protected:
  CGridHeaderList& List(UINT id) { return view_->GetHeaderList(id); }
  int Rows(UINT id) { return id == V::kContactList ? view_->GetList(id).GetItemCount() : List(id).GetItemCount(); }
  CString Text(UINT id, int row, int column) {
    return id == V::kContactList ? view_->GetList(id).GetItemText(row, column) : List(id).GetItemText(row, column);
  }
  void PickContact(int index) {
    // Setting the selection from code sends no CBN_SELCHANGE to the parent, so the notification is
    // sent by hand; without it the view wouldn't learn of the pick.
    view_->GetContactCombo().SetCurSel(index);
    view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kContactCombo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(view_->GetContactCombo().GetSafeHwnd()));
  }
};

TEST_F(ClientInfoListsTest, TheListsAreSetUpWithTheirColumnsHeadingsAndRows) {
  struct Case {
    UINT list;
    std::vector<const char16_t*> headings;
  };
  const Case cases[] = {
      {V::kBankList, {u" ", u"BANK ACCOUNT", u"BANK ID", u"ACCOUNT NO.", u"CURRENCY"}},
      {V::kLoginChannelList,
       {u" ", u"CLIENT ID", u"LOGIN CHANNEL", u"PASSWORD", u"CREATE DATE", u"LAST LOGIN DATE",
        u"LAST PASSWORD CHANGE TIME", u"FAIL COUNT", u"FAIL LOGIN DATE", u"STATUS"}},
      {V::kAssociatedClientList, {u"", u"", u"", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    CGridHeaderList& list = List(c.list);
    // Column 0 is extra and its heading isn't checked, so the headings start at column 1 and there
    // is one column more than headings: five for the banks make six columns.
    ASSERT_EQ(static_cast<int>(c.headings.size()) + 1, list.GetColumnCount());
    for (std::size_t i = 0; i < c.headings.size(); ++i) {
      EXPECT_EQ(CString(c.headings[i]), list.GetColumnHeading(static_cast<int>(i) + 1)) << i + 1;
    }
    EXPECT_EQ(25, list.GetColumnWidth(1)) << "the button column";
    EXPECT_EQ(0, list.GetItemCount());
  }
  EXPECT_EQ(110, List(V::kAssociatedClientList).GetColumnWidth(2));
  EXPECT_EQ(102, List(V::kAssociatedClientList).GetColumnWidth(3));

  // The contact rows' keys keep the server's spelling; column 1 the label.
  const char16_t* const keys[] = {u"ATTEDNEE",     u"ADDRESS", u"HOME TELEPHONE", u"MOBILE NO.",
                                  u"BUSINESS NO.", u"EMAIL",   u"FaxNo"};
  const char16_t* const labels[] = {u"ATTENDEE",     u"ADDRESS", u"HOME TELEPHONE", u"MOBILE NO.",
                                    u"BUSINESS NO.", u"EMAIL",   u"FAX NO."};
  // The seven contact rows are there before any reply has come. A contact later fills column 2 of
  // these rows and adds no rows of its own.
  ASSERT_EQ(7, Rows(V::kContactList));
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(CString(keys[row]), Text(V::kContactList, row, 0));
    EXPECT_EQ(CString(labels[row]), Text(V::kContactList, row, 1));
  }
  EXPECT_EQ(CString(u"Year"), Label(V::kClientAge));
  EXPECT_EQ(CString(u"ASSOCIATED CLIENTS WITH THIS ACCOUNT"), Label(1119));
  EXPECT_EQ(CString(u"PASSPORT"), Label(1127));
}

TEST_F(ClientInfoListsTest, ListRepliesAreTakenOnlyForTheTabsCodeAndEndInAnEntryRow) {
  struct Case {
    const char* name;
    std::function<void(CClientInfoView&)> reply;
    UINT list;
    int rows;
  };
  // The number passed last is the code that the reply answers, and -1 is the tab's own. Banks and
  // channels end in an entry row, so an empty reply that was taken gives 1 row and a dropped one
  // gives 0. Associated clients have no entry row, and an empty list there leaves 0.
  const Case cases[] = {
      {"contacts of another code", [](V& v) { v.HandleContactList(MakeContacts({"Ann"}), 5); }, V::kContactCombo, 0},
      {"associated clients of another code",
       [](V& v) {
         v.HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800101"}}), 3);
       },
       V::kAssociatedClientList, 0},
      {"no associated client", [](V& v) { v.HandleAssociatedClientList(MakeClients({}), -1); },
       V::kAssociatedClientList, 0},
      {"banks of another code", [](V& v) { v.HandleAccountBankList(MakeBanks(3), 2); }, V::kBankList, 0},
      {"no bank account", [](V& v) { v.HandleAccountBankList(MakeBanks(0), -1); }, V::kBankList, 1},
      {"three bank accounts", [](V& v) { v.HandleAccountBankList(MakeBanks(3), -1); }, V::kBankList, 4},
      {"channels of another code",
       [](V& v) {
         v.HandleAccountLoginChannel(MakeChannels({{0, 2, 1}}), 4);
       },
       V::kLoginChannelList, 0},
      {"no channel", [](V& v) { v.HandleAccountLoginChannel(MakeChannels({}), -1); }, V::kLoginChannelList, 1},
      {"two channels",
       [](V& v) {
         v.HandleAccountLoginChannel(MakeChannels({{0, 2, 1}, {2, 0, 0}}), -1);
       },
       V::kLoginChannelList, 3},
      {"two contacts",
       [](V& v) {
         v.HandleContactList(MakeContacts({"Ann", "Bob"}), -1);
       },
       V::kContactCombo, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before each case, so that rows from the last case can't be taken for this one's.
    view_->ClearData();
    c.reply(*view_);
    // Contacts are counted in the selector, because the contact list has the same seven rows
    // whoever is shown.
    const int rows = c.list == V::kContactCombo ? view_->GetContactCombo().GetCount() : List(c.list).GetItemCount();
    EXPECT_EQ(c.rows, rows);
  }
  // The last case's contacts: the first is shown.
  EXPECT_EQ(CString(u"Ann"), Text(V::kContactList, 0, 2));
  EXPECT_EQ(CString(u"Ann@example.com"), Text(V::kContactList, 5, 2));

  view_->ClearData();
  // Three banks fill rows 0 to 2 and row 3 is the entry row. Column 0 counts from 0, so the entry
  // row has "3" there, while the visible number in column 2 counts from 1, so row 1 shows "2".
  view_->HandleAccountBankList(MakeBanks(3), -1);
  CGridHeaderList& banks = List(V::kBankList);
  EXPECT_EQ(CString(u"2"), banks.GetItemText(1, 2)) << "numbered from 1";
  EXPECT_EQ(CString(u"002"), banks.GetItemText(1, 3));
  EXPECT_EQ(CString(u"ACC-2"), banks.GetItemText(1, 4));
  EXPECT_EQ(CString(u"USD"), banks.GetItemText(1, 5));
  EXPECT_EQ(CString(u"3"), banks.GetItemText(3, 0)) << "the entry row takes the next number";
  EXPECT_EQ(CString(), banks.GetItemText(3, 3));

  // The three numbers of a channel are its service type, fail count and status. The first channel
  // thus shows a fail count of 2 and Enabled; the second shows Disabled and its service type 2 is
  // found among the shown types.
  view_->HandleAccountLoginChannel(MakeChannels({{0, 2, 1}, {2, 0, 0}}), -1);
  CGridHeaderList& channels = List(V::kLoginChannelList);
  EXPECT_EQ(CString(u"A1-C1"), channels.GetItemText(0, 2));
  EXPECT_EQ(CString(u"RESET"), channels.GetItemText(0, 4));
  EXPECT_EQ(CString(u"2"), channels.GetItemText(0, 8));
  EXPECT_EQ(CString(u"Enabled"), channels.GetItemText(0, 10));
  EXPECT_EQ(CString(u"Disabled"), channels.GetItemText(1, 10));
  EXPECT_FALSE(channels.GetItemText(0, 5).IsEmpty()) << "the create date in the user's format";
  ASSERT_EQ(2u, view_->GetShownServiceTypes().size());
  EXPECT_EQ(2, view_->GetShownServiceTypes()[1].first);

  view_->ClearData();
  for (UINT list : {V::kBankList, V::kLoginChannelList, V::kAssociatedClientList})
    EXPECT_EQ(0, List(list).GetItemCount());
  EXPECT_EQ(0, view_->GetContactCombo().GetCount());
  EXPECT_EQ(CString(), Text(V::kContactList, 0, 2));
  // Clearing also lets go of the channels the view holds, not just of the rows that show them.
  EXPECT_EQ(nullptr, view_->GetLoginChannels());
}

TEST_F(ClientInfoListsTest, TheFirstAssociatedClientIsShownWithItsAge) {
  std::time_t now = std::time(nullptr);
  // Until the server's clock has arrived the age is taken from this machine's clock, so the
  // expected text must be worked out from the current UTC year and can't be a fixed number.
  const int utc_year = std::gmtime(&now)->tm_year + 1900;
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}}), -1);
  CString expected;
  expected.Format(u"Year %d", utc_year - 1980);
  EXPECT_EQ(expected, Label(V::kClientAge)) << "the UTC year before the clock's";
  // From here on the age has a fixed base. It is the plain difference of the years, 2024 - 1980 =
  // 44, although on 2 January the birthday of 15 March hasn't come yet.
  view_->HandleSystemSettingRequestQuery(Clock("20240102093000000"));
  view_->ClearData();
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}}), -1);
  EXPECT_EQ(CString(u"Year 44"), Label(V::kClientAge));
  EXPECT_EQ(CString(u"Ann"), Label(V::kClientName));
  EXPECT_EQ(CString(u"PC1"), Label(V::kClientPassport));
  EXPECT_EQ(CString(u"Hong Kong"), Label(V::kClientNationality));
  EXPECT_EQ(CString(u"C1"), view_->GetSelectedClientId());
  EXPECT_EQ(0, view_->GetSpecialClientRow());
  EXPECT_EQ(2, List(V::kAssociatedClientList).GetItemCount());
  EXPECT_EQ(CString(u"Bob"), List(V::kAssociatedClientList).GetItemText(1, 3));

  view_->ClearData();
  view_->HandleAssociatedClientList(MakeClients({{"C2", "Bob", ""}}), -1);
  // The blank after "Year" sets this apart from the cleared label below: a client without a
  // birthday is shown here, while after clearing nobody is.
  EXPECT_EQ(CString(u"Year "), Label(V::kClientAge)) << "no birthday, no age";
  view_->ClearData();
  EXPECT_EQ(CString(u"Year"), Label(V::kClientAge));
  EXPECT_EQ(CString(), Label(V::kClientName));
  EXPECT_EQ(-1, view_->GetSpecialClientRow());
}

TEST_F(ClientInfoListsTest, TheContactSelectorShowsTheContactPicked) {
  view_->HandleContactList(MakeContacts({"Ann", "Bob"}), -1);
  PickContact(1);
  EXPECT_EQ(CString(u"Bob"), Text(V::kContactList, 0, 2));
  // Row 3 is the mobile number. It is checked besides the name to show that the whole contact
  // changes and not just its first row.
  EXPECT_EQ(CString(u"91230002"), Text(V::kContactList, 3, 2));
  PickContact(0);
  EXPECT_EQ(CString(u"Ann"), Text(V::kContactList, 0, 2));
}

TEST_F(ClientInfoListsTest, OnlyTheFirstBankDirectoryFillsTheBankPicks) {
  // The dropped directory doesn't count as the first one: the next, with the tab's own code, is
  // still taken.
  view_->HandleBankList(MakeBankDirectory({"Harbour Bank", "Peak Bank"}), 4);
  EXPECT_EQ(nullptr, view_->GetBanks()) << "another code";
  view_->HandleBankList(MakeBankDirectory({"Harbour Bank", "Peak Bank"}), -1);
  ASSERT_NE(nullptr, view_->GetBanks());
  view_->HandleBankList(MakeBankDirectory({"Other Bank"}), -1);
  ASSERT_EQ(2u, view_->GetBanks()->size()) << "a second directory is dropped";
  EXPECT_EQ(CString(u"Peak Bank"), view_->GetBanks()->back().BankName);
}

TEST_F(ClientInfoListsTest, BankChangesAreKeptOrTakenBackByTheirAnswers) {
  view_->HandleAccountBankList(MakeBanks(2), -1);
  CGridHeaderList& banks = List(V::kBankList);
  // An added row at 2 (the old entry row filled in, a new entry row after it).
  banks.SetItemText(2, 3, u"009");
  banks.SetItemText(2, 4, u"ACC-9");
  banks.SetItemText(2, 5, u"EUR");
  banks.InsertItem(3, u"9");
  auto& pending = view_->GetPendingUpdates();
  // Two pending inserts name the same row, so that one can be accepted and the other refused
  // without typing a second row.
  pending.Add(11, client_info::BankInsert{2});
  pending.Add(12, client_info::BankInsert{2});
  // On acceptance the bank is added to the held banks with the texts that stand in row 2. The rows
  // don't change, since the list has shown the new bank since it was typed.
  view_->HandleAccountBankInsert(11, 1);
  ASSERT_EQ(3u, view_->GetAccountBanks()->size());
  EXPECT_EQ(CString(u"ACC-9"), view_->GetAccountBanks()->back().BankAccountID);
  EXPECT_EQ(4, banks.GetItemCount());
  // The first answer used up the entry for tag 11. Had it still been there, this refusal would
  // have removed the row.
  view_->HandleAccountBankInsert(11, 0);
  EXPECT_EQ(4, banks.GetItemCount()) << "a second answer finds nothing";

  // A refused insert takes its row away and the numbers close up.
  view_->HandleAccountBankInsert(12, 0);
  EXPECT_EQ(3, banks.GetItemCount());
  EXPECT_EQ(CString(u"2"), banks.GetItemText(1, 2));

  // A removed row comes back where it was when the server keeps it.
  banks.DeleteItem(0);
  pending.Add(13, client_info::BankDelete{u"001", u"ACC-1", u"HKD", 0});
  view_->HandleAccountBankDelete(13, 0);
  ASSERT_EQ(3, banks.GetItemCount());
  EXPECT_EQ(CString(u"ACC-1"), banks.GetItemText(0, 4));
  EXPECT_EQ(CString(u"1"), banks.GetItemText(0, 2));
  EXPECT_EQ(CString(u"2"), banks.GetItemText(1, 2));
  // The held banks were not touched while the removal was waiting, so a refusal has nothing to
  // restore here.
  EXPECT_EQ(3u, view_->GetAccountBanks()->size());

  banks.DeleteItem(0);
  pending.Add(14, client_info::BankDelete{u"001", u"ACC-1", u"HKD", 0});
  // On acceptance the row stays away and the bank leaves the held ones too, which brings them from
  // three to two with ACC-2 in front.
  view_->HandleAccountBankDelete(14, 1);
  EXPECT_EQ(2, banks.GetItemCount());
  ASSERT_EQ(2u, view_->GetAccountBanks()->size());
  EXPECT_EQ(CString(u"ACC-2"), view_->GetAccountBanks()->front().BankAccountID);
  EXPECT_EQ(0u, pending.size());
}

TEST_F(ClientInfoListsTest, AnAssociatedClientGoesOnlyWhenTheServerTookItAway) {
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}, {"C3", "Cy", ""}}), -1);
  auto& pending = view_->GetPendingUpdates();
  pending.Add(21, client_info::AssociatedClientDelete{u"C1"});
  // A refused removal leaves its entry pending, unlike the bank changes above: the same tag is
  // answered again below and then takes effect. The row was never taken out of the list, so there
  // is nothing to put back.
  view_->HandleAccountAssociatedClientDelete(21, 0);
  EXPECT_EQ(3, List(V::kAssociatedClientList).GetItemCount()) << "refused";
  view_->HandleAccountAssociatedClientDelete(21, 1);
  EXPECT_EQ(2, List(V::kAssociatedClientList).GetItemCount());
  EXPECT_EQ(2u, view_->GetAssociatedClients()->size());
  EXPECT_EQ(0, view_->GetSpecialClientRow()) << "the shown client went: the first is shown";
  // The rows close up after C1 has gone, so row 0 is now C2, and the shown client's id has to
  // follow the row.
  EXPECT_EQ(CString(u"C2"), view_->GetSelectedClientId());
  pending.Add(22, client_info::AssociatedClientDelete{u"C3"});
  view_->HandleAccountAssociatedClientDelete(22, 1);
  // C3 was not the shown client, so its removal leaves C2 shown and in row 0.
  EXPECT_EQ(1, List(V::kAssociatedClientList).GetItemCount());
  EXPECT_EQ(CString(u"C2"), List(V::kAssociatedClientList).GetItemText(0, 2));
  EXPECT_EQ(0u, pending.size());
}

TEST_F(ClientInfoListsTest, ContactAndClientUpdatesKeepOrPutBackTheirText) {
  view_->HandleContactList(MakeContacts({"Ann", "Bob"}), -1);
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}}), -1);
  auto& pending = view_->GetPendingUpdates();
  struct Case {
    const char* name;
    client_info::PendingUpdate update;
    int result;
    UINT control;  // a label, or the contact list (row 0 then 3)
    const char16_t* shown;
    const char16_t* stored;
  };
  // The result is a mask in which bit n accepts field n. The attendee is bit 0, so 1 accepts it;
  // the mobile number is bit 4 and would need 16, so the same 1 refuses it. The cases build on
  // each other: the third expects the "Anna" stored by the first, and the last expects the "Annie"
  // stored by the fourth.
  const Case cases[] = {
      {"the shown contact's attendee, accepted", client_info::ContactUpdate{0, 1, u"Anna"}, 1, V::kContactList, u"Anna",
       u"Anna"},
      {"its mobile number, refused", client_info::ContactUpdate{4, 1, u"999"}, 1, V::kContactList, u"91230001",
       u"91230001"},
      {"the second contact, not shown", client_info::ContactUpdate{0, 2, u"Bobby"}, 1, V::kContactList, u"Anna",
       u"Bobby"},
      {"the client's name, accepted", client_info::AssociatedClientUpdate{0, u"C1", u"Annie"}, 1, V::kClientName,
       u"Annie", u"Annie"},
      {"its passport, refused", client_info::AssociatedClientUpdate{2, u"C1", u"X9"}, 0, V::kClientPassport, u"PC1",
       u"PC1"},
      {"another client's name, accepted", client_info::AssociatedClientUpdate{0, u"C2", u"Bobby"}, 1, V::kClientName,
       u"Annie", u"Bobby"},
  };
  int tag = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pending.Add(++tag, c.update);
    // The kind of change held in the variant decides which handler the answer goes to, and where
    // the text is looked up afterwards.
    const bool contact = std::holds_alternative<client_info::ContactUpdate>(c.update);
    if (contact) {
      view_->HandleAccountContactUpdate(tag, c.result);
      const auto& u = std::get<client_info::ContactUpdate>(c.update);
      const int row = u.bit == 0 ? 0 : 3;
      EXPECT_EQ(CString(c.shown), Text(V::kContactList, row, 2));
      // Contacts are numbered from 1 and held from 0, so number 2 is found at index 1.
      const ContactRow& stored = (*view_->GetContacts())[u.seq_no - 1];
      EXPECT_EQ(CString(c.stored), u.bit == 0 ? stored.Attendee : stored.MobileNo);
    } else {
      view_->HandleAccountAssociatedClientUpdate(tag, c.result);
      const auto& u = std::get<client_info::AssociatedClientUpdate>(c.update);
      EXPECT_EQ(CString(c.shown), Label(c.control));
      // Clients are found by their id, not by a position, so the stored text is searched for in
      // the same way.
      for (const ClientRow& row : *view_->GetAssociatedClients()) {
        if (row.ClientID == u.client_id) EXPECT_EQ(CString(c.stored), u.bit == 0 ? row.ClientName : row.PassportID);
      }
    }
    // Accepted or refused, the answer to a change that finds its contact or client uses up the
    // entry.
    EXPECT_FALSE(pending.Holds(tag));
  }
  EXPECT_EQ(CString(u"Bobby"), List(V::kAssociatedClientList).GetItemText(1, 3)) << "the list follows the name";
  pending.Add(50, client_info::ContactUpdate{4, 9, u"1"});
  // The result 16 has bit 4 set, so the change itself is accepted. The entry stays because contact
  // 9 doesn't exist among the two that are held.
  view_->HandleAccountContactUpdate(50, 16);
  EXPECT_TRUE(pending.Holds(50)) << "no such contact: the entry stays";
}

TEST_F(ClientInfoListsTest, TheFailCountOfAChannelIsResetThroughTheBroker) {
  view_->HandleAccountLoginChannel(MakeChannels({{0, 2, 1}, {2, 0, 0}}), -1);
  struct Case {
    int row;
    bool resettable;
  };
  // Row 0 has two failures to reset and row 1 has none. Row 2 is the entry row, and -1 is the
  // value for no row at all.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}}) {
    EXPECT_EQ(c.resettable, view_->IsFailCountResettable(c.row)) << c.row;
  }
  view_->ResetLoginFailCount(0);
  EXPECT_EQ(1, Sent({"<RESET_USERLOGON_FAILCOUNT", "LogonCode=\"A1\"", "Type=\"0\"", "FailCountOnly=\"1\""}));
  view_->ResetLoginFailCount(5);
  // Counted without the attributes, so a reset sent with any other content would show up as a
  // second one.
  EXPECT_EQ(1, Sent({"<RESET_USERLOGON_FAILCOUNT"})) << "no such channel";
  // Sets the shown count to 0, after which the row can no longer be reset; asking again is left to
  // the next step.
  view_->ClearFailCountCell(0);
  EXPECT_EQ(CString(u"0"), List(V::kLoginChannelList).GetItemText(0, 8));
  EXPECT_FALSE(view_->IsFailCountResettable(0));

  // Asked again, the list waits for its own tag and drops the document's.
  const int asked = Sent({"<ACCOUNT_LOGIN_CHANNEL_LIST", "AccountID=\"A1\""});
  // The request takes a tag of its own, and from then on the list accepts just the reply with that
  // tag. The reply with -1 would have been taken before, but now its fail count of 5 must not
  // appear.
  view_->RequestLoginChannelList();
  const int tag = view_->GetLastListTag(V::kLoginChannelListTag);
  EXPECT_GT(tag, 0);
  EXPECT_EQ(asked + 1, Sent({"<ACCOUNT_LOGIN_CHANNEL_LIST", "AccountID=\"A1\""}));
  view_->HandleAccountLoginChannel(MakeChannels({{0, 5, 1}}), -1);
  EXPECT_EQ(CString(u"0"), List(V::kLoginChannelList).GetItemText(0, 8));
  view_->HandleAccountLoginChannel(MakeChannels({{0, 5, 1}}), tag);
  // One channel and the entry row: the new reply replaces the two channels shown before and isn't
  // added to them.
  EXPECT_EQ(2, List(V::kLoginChannelList).GetItemCount());
  EXPECT_EQ(CString(u"5"), List(V::kLoginChannelList).GetItemText(0, 8));
}

TEST_F(ClientInfoListsTest, TheCommissionOfAChannelChangesOnlyWhenSet) {
  view_->HandleAccountCommissionclassList(MakeAccountCommissions({"1", "1"}), -1);
  auto& pending = view_->GetPendingUpdates();
  // The first value is the channel's index from 0, the second the class it is to get.
  pending.Add(61, client_info::CommissionUpdate{1, u"2"});
  pending.Add(62, client_info::CommissionUpdate{0, u"3"});
  view_->HandleAccountCommissionclassUpdate(61, 1);
  // The result here is a plain status and not a mask: 1 accepts the change of channel 1, while 2
  // refuses that of channel 0 although it isn't zero. A test for "not zero" would store the "3".
  view_->HandleAccountCommissionclassUpdate(62, 2);
  EXPECT_EQ(CString(u"1"), (*view_->GetAccountCommissions())[0].CommissionClassID) << "refused";
  EXPECT_EQ(CString(u"2"), (*view_->GetAccountCommissions())[1].CommissionClassID);
  EXPECT_EQ(0u, pending.size());
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

TEST_F(ClientInfoListsTest, TheCommissionClassesBecomeTheCommissionColumnsPicks) {
  tagCOMMISSINOCLASS_LIST_RSP reply;
  reply.TotalItem = 2;
  reply.Items = new tagCOMMISSINOCLASS_LIST_RSP::_ItemDataStream[2];
  testsupport::PutText(reply.Items[0].CommissionClassID, "1000");
  testsupport::PutText(reply.Items[0].Description, "Staff");
  testsupport::PutText(reply.Items[1].CommissionClassID, "2");
  testsupport::PutText(reply.Items[1].Description, "Preferred");
  // The column's trait exists before any classes have come, and a reply with another code leaves
  // its picks empty.
  view_->HandleCommissionclassList(new CApiDataCommissionclass(&reply), 3);
  ASSERT_NE(nullptr, view_->GetCommissionTrait());
  EXPECT_TRUE(view_->GetCommissionTrait()->GetItems().empty()) << "another code";
  view_->HandleCommissionclassList(new CApiDataCommissionclass(&reply), -1);
  const auto& items = view_->GetCommissionTrait()->GetItems();
  ASSERT_EQ(2u, items.size());
  // The class id arrives as text and becomes the number of the pick, so "1000" is found as 1000;
  // the description is the text shown for it.
  EXPECT_EQ(1000, items[0].first);
  EXPECT_EQ(CString(u"Preferred"), items[1].second);
  view_->ClearData();
  // The picks belong to the loaded data and go with it, while the trait itself stays with the
  // column.
  EXPECT_TRUE(view_->GetCommissionTrait()->GetItems().empty());
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

// Flags are files of the folder "CountryIcon" in the installation's folder, named by the
// nationality; a nationality that names a path finds none, even where a file lies there.
TEST_F(ClientInfoListsTest, TheNationalitysFlagIsAFileOfTheFlagsFolder) {
  // The view names its folder with a Windows path, which has to be turned into a native one before
  // the shell and the renderer can use it.
  const std::string installation = win32::ToNativePath(std::u16string_view(CClientInfoView::GetParentFolderPath()));
  ASSERT_EQ(0, std::system(("mkdir -p '" + installation + "/CountryIcon'").c_str()));
  HWND picture = view_->GetList(V::kAccountTypeList).GetSafeHwnd();
  // Any window will do as a picture, since just the finding of the file is checked. The second
  // file lies one folder higher, where "..\Hong Kong" would reach it if the name were followed as
  // a path.
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(picture, installation + "/CountryIcon/Hong Kong.png"));
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(picture, installation + "/Hong Kong.png"));
  struct Case {
    const char16_t* nationality;
    bool flag;
  };
  // Both kinds of slash are tried, because either can separate folders once the path has been
  // converted. "Atlantis" is a plain name that has no file, and the empty name finds none either.
  for (const Case& c : {Case{u"Hong Kong", true}, Case{u"", false}, Case{u"CountryIcon\\Hong Kong", false},
                        Case{u"..\\Hong Kong", false}, Case{u"../Hong Kong", false}, Case{u"Atlantis", false}}) {
    SCOPED_TRACE(static_cast<const char*>(CT2A(c.nationality)));
    view_->ShowCountryFlag(c.nationality);
    EXPECT_EQ(c.flag, view_->GetFlagBitmap() != nullptr);
    // Asks the control itself as well: a picture that the view has let go of but the control still
    // shows would be caught here.
    const auto shown = view_->SendDlgItemMessage(V::kCountryFlag, STM_GETIMAGE, IMAGE_BITMAP, 0);
    EXPECT_EQ(c.flag, shown != 0);
  }
  // The shown client's nationality brings its flag; the end of the list takes it away.
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}}), -1);
  EXPECT_NE(nullptr, view_->GetFlagBitmap());
  view_->ClearData();
  EXPECT_EQ(nullptr, view_->GetFlagBitmap());
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

// Every update bit of a contact: the field it stores into and the list row that shows it;
// a refused bit puts the stored text back into the row it was typed in.
TEST_F(ClientInfoListsTest, EachContactBitKeepsOrPutsBackItsField) {
  // The pointer to a member lets one loop check whichever field a bit stands for. Bits and rows
  // run in different orders: e-mail is bit 2 but row 5, and the home number is bit 3 but row 2.
  struct Case {
    int bit;
    CString ContactRow::*field;
    int row;
  } const cases[] = {
      {0, &ContactRow::Attendee, 0}, {1, &ContactRow::Address, 1},  {2, &ContactRow::Email, 5},
      {3, &ContactRow::HomeNo, 2},   {4, &ContactRow::MobileNo, 3}, {5, &ContactRow::BusinessNo, 4},
      {6, &ContactRow::FaxNo, 6},
  };
  view_->HandleContactList(MakeContacts({"Ann", "Bob"}), -1);
  // The first contact must be the one shown, because the loop changes contact 1 and expects to see
  // it in the list.
  ASSERT_EQ(0, view_->GetContactCombo().GetCurSel());
  auto& pending = view_->GetPendingUpdates();
  int tag = 100;
  for (const Case& c : cases) {
    // Refused comes first, while the old text is still stored, so that putting it back can be told
    // from keeping the typed one.
    for (bool accepted : {false, true}) {
      SCOPED_TRACE(testing::Message() << "bit " << c.bit << (accepted ? " accepted" : " refused"));
      ContactRow& stored = (*view_->GetContacts())[0];
      // A copy is needed: the reference above sees the new text as soon as the answer is handled.
      const CString before = stored.*c.field;
      CString typed;
      typed.Format(u"new %d", c.bit);
      // The edit shows at once; the answer keeps it or takes it back.
      view_->GetList(V::kContactList).SetItemText(c.row, 2, typed);
      pending.Add(++tag, client_info::ContactUpdate{c.bit, 1, typed});
      // A refusal sets all the other bits. For bit 2 that is 0x7f without 4, or 0x7b, so a handler
      // that looked for any bit and not for its own would wrongly accept.
      const int others = 0x7f & ~(1 << c.bit);
      view_->HandleAccountContactUpdate(tag, accepted ? 1 << c.bit : others);
      EXPECT_FALSE(pending.Holds(tag));
      EXPECT_EQ(accepted ? typed : before, CString(stored.*c.field));
      EXPECT_EQ(accepted ? typed : before, Text(V::kContactList, c.row, 2));
      if (accepted) EXPECT_NE(typed, before) << "the case changes its field";
    }
  }
  // Bob's change, accepted, while Ann is shown: stored, not shown.
  pending.Add(++tag, client_info::ContactUpdate{4, 2, u"555"});
  view_->HandleAccountContactUpdate(tag, 1 << 4);
  EXPECT_EQ(CString(u"555"), (*view_->GetContacts())[1].MobileNo);
  // The "new 4" is Ann's own number, left by the accepted round of bit 4 above.
  EXPECT_EQ(CString(u"new 4"), Text(V::kContactList, 3, 2));
}

// Every update bit of an associated client: bits 1 and 4 store nothing; the others store
// into both holders and show in their detail control, the name and Chinese name in the list.
TEST_F(ClientInfoListsTest, EachAssociatedClientBitKeepsOrPutsBackItsField) {
  // List column 0 means that the field has no column in the list.
  struct Case {
    int bit;
    CString ClientRow::*field;
    UINT control;  // 0: shown nowhere, 1099: the birthday, checked through the age label
    int list_column;
    const char16_t* typed;
  } const cases[] = {
      {0, &ClientRow::ClientName, V::kClientName, 3, u"Annie"},
      {1, &ClientRow::ResidentID, 0, 0, u"R1"},
      {2, &ClientRow::PassportID, V::kClientPassport, 0, u"X9"},
      {3, &ClientRow::BRNumber, V::kClientBrNumber, 0, u"BR7"},
      {4, &ClientRow::Gender, 0, 0, u"F"},
      {5, &ClientRow::Nationality, V::kClientNationality, 0, u"Japan"},
      {6, &ClientRow::Birthday, V::kClientBirthday, 0, u"19900101"},
      {7, &ClientRow::ClientChineseName, V::kClientChineseName, 4, u"陳安"},
  };
  // Sets the year for the age label, 2024, so that the birthday can be checked by a fixed number.
  view_->HandleSystemSettingRequestQuery(Clock("20240102093000000"));
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}}), -1);
  ASSERT_EQ(CString(u"C1"), view_->GetSelectedClientId());
  auto& pending = view_->GetPendingUpdates();
  int tag = 200;
  for (const Case& c : cases) {
    for (bool accepted : {false, true}) {
      SCOPED_TRACE(testing::Message() << "bit " << c.bit << (accepted ? " accepted" : " refused"));
      ClientRow& stored = view_->GetAssociatedClients()->front();
      const CString before = stored.*c.field;
      const CString list_before =
          c.list_column != 0 ? List(V::kAssociatedClientList).GetItemText(0, c.list_column) : CString();
      // Stands for the user's edit, so that a refusal has something to take back. The birthday is
      // left out because its result is read from the age label.
      if (c.control != 0 && c.control != V::kClientBirthday) view_->SetDlgItemText(c.control, c.typed);
      pending.Add(++tag, client_info::AssociatedClientUpdate{c.bit, u"C1", c.typed});
      // The accepted result has the change's own bit and the refused one the seven others: for bit
      // 3 they are 8 and 0xf7.
      view_->HandleAccountAssociatedClientUpdate(tag, accepted ? 1 << c.bit : 0xff & ~(1 << c.bit));
      EXPECT_FALSE(pending.Holds(tag));
      // A field that is shown nowhere isn't stored even when accepted, so the text from before is
      // expected in both rounds; its entry is used up all the same.
      const bool stores = c.control != 0;
      const CString expected = accepted && stores ? CString(c.typed) : before;
      EXPECT_EQ(expected, CString(stored.*c.field));
      if (c.control == V::kClientBirthday) {
        // Accepting 19900101 gives 2024 - 1990 = 34, while a refusal keeps 2024 - 1980 = 44.
        EXPECT_EQ(CString(accepted ? u"Year 34" : u"Year 44"), Label(V::kClientAge));
      } else if (c.control != 0) {
        EXPECT_EQ(expected, Label(c.control));
      }
      if (c.list_column != 0) {
        // The edit above goes into the detail control and not into the list, so the list changes
        // when the answer accepts it and otherwise keeps its text.
        EXPECT_EQ(accepted ? CString(c.typed) : list_before,
                  List(V::kAssociatedClientList).GetItemText(0, c.list_column));
      }
    }
  }
  // Bob's name, refused, while Ann is shown: Ann's label is left alone.
  pending.Add(++tag, client_info::AssociatedClientUpdate{0, u"C2", u"Bobby"});
  // Putting Bob's old name back into the label would show it over Ann's, so a refusal has to check
  // first which client is shown.
  view_->HandleAccountAssociatedClientUpdate(tag, 0);
  EXPECT_EQ(CString(u"Annie"), Label(V::kClientName));
  EXPECT_EQ(CString(u"Bob"), List(V::kAssociatedClientList).GetItemText(1, 3));
}

}  // namespace
}  // namespace account_testing
