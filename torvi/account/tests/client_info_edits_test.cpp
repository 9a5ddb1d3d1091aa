// The client information tab's edits: each value edited in place, right picked and list cell
// committed sends its update with its field, its UpdateFlag bit and its pending entry; texts
// too long for their fields are cut (free texts) or refused (identifiers); the AE picker.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "account/client_info/client_info_sel.h"
#include "account/client_info/comm_class_sel.h"
#include "account/client_info_option_popups.h"
#include "account/header_lists.h"
#include "client_info_view_fixture.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/replies/system_user_replies.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace account_testing {
namespace {

using V = CClientInfoView;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Drives view_ the way its controls would: the helpers send the messages a control sends after an
// edit, and the tests then look at two results, the request texts counted by Sent and the entry
// left in the view's pending updates.
class ClientInfoEditsTest : public ClientInfoViewTest {
 protected:
  // The loading is done in the constructor so that a derived fixture finds the markets in place
  // when its own constructor runs. CommissionClassEditTest relies on this order.
  ClientInfoEditsTest() {
    Grant({5});
    LoadMarkets({{.type = "FIO"}, {.type = "EO"}, {.type = "GFIO"}});
  }
  // The requests of `name` that hold `parts` too.
  int Updates(const char* name, std::vector<std::string> parts) {
    // The opening bracket makes the name match at the start of a tag. The list is taken by value,
    // so putting the tag in front leaves the caller's list as it was, and a test can pass the same
    // list before and after an edit.
    parts.insert(parts.begin(), std::string("<") + name);
    return Sent(parts);
  }
  // Adds up the three kinds of update that the account, contact and client values send. Commission
  // class and client status updates are not part of the sum, so a test about those has to count
  // them itself.
  int AllUpdates() {
    return Sent({"<ACCOUNT_INFORMATION_UPDATE"}) + Sent({"<ACCOUNT_CONTACT_UPDATE"}) +
           Sent({"<ACCOUNT_ASSOCIATED_CLINET_UPDATE"});
  }
  // The newest pending entry of kind `Entry`.
  template <class Entry>
  const Entry* Newest() {
    // Tags are tried from the highest down, so the first hit is the latest entry as long as tags
    // grow with each request and stay at 2000 or below. Entries of another kind do not end the
    // search, and null comes back when no tag holds this kind.
    for (int tag = 2000; tag > 0; --tag) {
      if (const Entry* entry = view_->GetPendingUpdates().Find<Entry>(tag)) return entry;
    }
    return nullptr;
  }
  // Tells the view that a value was changed in place. The message carries just the control's id
  // and a year, so a test must put the new text into the control first. The year matters to date
  // values and stays 0 for the others.
  void Commit(UINT control, int year = 0) {
    view_->SendMessage(CFontStatic::kValueChangedMessage, control, static_cast<LPARAM>(year & 0xFFFF));
  }
  // The text goes into the cell before the message, because the message names the list, the row
  // (low word) and the column (high word) but not the text. With the two steps swapped the view
  // would find the old text.
  void CommitCell(UINT list, int row, int column, const CString& text) {
    view_->GetList(list).SetItemText(row, column, text);
    view_->SendMessage(WM_CLIENT_INFO_CELL_EDITED, list, MAKELPARAM(row, column));
  }
  void AnswerAes(const std::vector<std::pair<std::string, std::string>>& aes) {
    tagHANDLING_AE_LIST_RSP reply;
    reply.TotalItem = static_cast<int>(aes.size());
    // An empty answer still gets an array of one element while TotalItem stays 0, so the reply has
    // an array to point to even when it holds no AE.
    reply.Items = new tagHANDLING_AE_LIST_RSP::_ItemDataStream[std::max<std::size_t>(aes.size(), 1)];
    for (std::size_t i = 0; i < aes.size(); ++i) {
      testsupport::PutText(reply.Items[i].UserID, aes[i].first);
      testsupport::PutText(reply.Items[i].UserName, aes[i].second);
    }
    view_->HandleHandlingAEList(new CApiDataHandlingAEList(&reply), -1);
  }
};

// A modal responder that answers every message box with OK and counts them.
struct Boxes {
  // Declared before the responder on purpose: members are built in this order and destroyed in
  // reverse, so the vector exists for as long as the callback can write to it through this.
  std::vector<std::u16string> texts;
  ScopedModalResponder responder{[this](const ModalRequest& request) {
    // A dialog window in place of a message box is recorded as a failure here, although it is
    // answered like a box so that the test can go on.
    EXPECT_EQ(ModalKind::kMessageBox, request.kind);
    texts.push_back(request.text);
    return ModalReply::End(IDOK);
  }};
};

// Each flag is 1 shifted left by the bit, so bit 2 gives UpdateFlag 4. The account nature travels
// as a number and not as its text: Company is sent as 3, House as 5, and a text that names no
// nature as 0. The pending entry holds that number too.
TEST_F(ClientInfoEditsTest, EachValueEditedInPlaceSendsItsFieldAndBit) {
  struct Case {
    UINT control;
    const char16_t* text;
    const char* field;
    const char* flag;
    int bit;
    const char16_t* pending;
  } const kCases[] = {
      {V::kEnglishName, u"CHAN BIG MAN", "AccountName=\"CHAN BIG MAN\"", "UpdateFlag=\"1\"", 0, u"CHAN BIG MAN"},
      {V::kChineseName, u"Chan Tai", "AccountChineseName=\"Chan Tai\"", "UpdateFlag=\"2\"", 1, u"Chan Tai"},
      {V::kAccountNature, u"Company", "AccountNature=\"3\"", "UpdateFlag=\"4\"", 2, u"3"},
      {V::kAccountNature, u"House", "AccountNature=\"5\"", "UpdateFlag=\"4\"", 2, u"5"},
      {V::kAccountNature, u"Somebody", "AccountNature=\"0\"", "UpdateFlag=\"4\"", 2, u"0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    // This count leaves out the account and its type, while the count after the edit asks for
    // them. The new request must therefore name A1 and FIO to make the second count one higher.
    const int before = Updates("ACCOUNT_INFORMATION_UPDATE", {c.field, c.flag});
    view_->SetDlgItemText(c.control, c.text);
    Commit(c.control);
    EXPECT_EQ(before + 1,
              Updates("ACCOUNT_INFORMATION_UPDATE", {"AccountID=\"A1\"", "AccountType=\"FIO\"", c.field, c.flag}));
    const auto* pending = Newest<client_info::InfoUpdate>();
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(nullptr, pending);
    EXPECT_EQ(c.bit, pending->bit);
    EXPECT_EQ(V::kFio, pending->market);
    EXPECT_EQ(CString(c.pending), pending->text);
  }
}

TEST_F(ClientInfoEditsTest, TheCommentIsSentOnlyWhenItChanged) {
  // The text sits in one control, kComment, while the change is reported under another id,
  // kCommentField. Both are needed: the first for what is sent, the second to start the sending.
  view_->SetDlgItemText(V::kComment, u"");
  Commit(V::kCommentField);
  EXPECT_EQ(0, Updates("ACCOUNT_INFORMATION_UPDATE", {})) << "the stored comment is empty";
  view_->SetDlgItemText(V::kComment, u"call before noon");
  Commit(V::kCommentField);
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"Comment=\"call before noon\"", "UpdateFlag=\"16\""}));
  // Bit 4 belongs to the flag above, as 1 shifted left by 4 is 16.
  EXPECT_EQ(4, Newest<client_info::InfoUpdate>()->bit);
}

TEST_F(ClientInfoEditsTest, TheIdCardAndTheDatesAreNotEditable) {
  Grant({5});
  view_->EnableEditing(true);
  auto* id_card = static_cast<CEditableStatic*>(view_->GetDlgItem(V::kClientResidentId));
  auto* open_date = static_cast<CEditableStatic*>(view_->GetDlgItem(V::kOpenDate));
  auto* name = static_cast<CEditableStatic*>(view_->GetDlgItem(V::kClientName));
  EXPECT_FALSE(id_card->IsEditable());
  EXPECT_FALSE(open_date->IsEditable());
  // The client's name is the counterpart: it shows that editing really is switched on, so the two
  // refusals above come from the values themselves.
  EXPECT_TRUE(name->IsEditable());
  // The messages are sent straight to the view, past the controls that would not open an editor.
  // The view has to ignore these ids on its own.
  for (UINT control : {V::kClientResidentId, V::kOpenDate, V::kCloseDate}) Commit(control);
  EXPECT_EQ(0, AllUpdates());
}

// A free text is cut at a character of its field; an identifier too long is refused with a
// message and the stored value comes back.
TEST_F(ClientInfoEditsTest, LongFreeTextsAreCutAndLongIdentifiersRefused) {
  const std::u16string long_name(130, u'N');
  view_->SetDlgItemText(V::kEnglishName, long_name.c_str());
  Commit(V::kEnglishName);
  // The closing quote right after the 99 letters fixes the length: 130 typed letters leave exactly
  // 99 in the request. The pending entry must hold the cut text as well, not the typed one.
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"AccountName=\"" + std::string(99, 'N') + "\""}));
  EXPECT_EQ(0, Updates("ACCOUNT_INFORMATION_UPDATE", {std::string(100, 'N')}));
  EXPECT_EQ(CString(std::u16string(99, u'N').c_str()), Newest<client_info::InfoUpdate>()->text);

  // A null stored value means that the cell is compared with what it showed just before the edit.
  // The last case is refused for another reason than its length: 12abc is short, but that cell
  // takes an amount.
  struct Case {
    UINT list;
    int row;
    int column;
    const char16_t* text;
    const char16_t* stored;
  } const kRefused[] = {
      {V::kAccountTypeList, 0, 4, u"TENLETTERS", u"CTM"},
      {V::kAccountTypeList, 1, 2, u"A-MARGIN-CLASS-OF-30-LETTERS-X", u"M1"},
      {V::kClientLimitList, 1, 2, u"POSITION-CLASS-OF-23", nullptr},
      {V::kClientLimitList, 0, 2, u"12abc", nullptr},
  };
  for (const Case& c : kRefused) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    // Read before CommitCell writes the refused text into the cell. Read afterwards, it would be
    // compared with itself and would prove nothing about the old value coming back.
    const CString stored = Cell(c.list, c.row, c.column);
    const int sent = Updates("ACCOUNT_INFORMATION_UPDATE", {});
    const std::size_t pending = view_->GetPendingUpdates().size();
    // Made anew for each case, so the count of one box below belongs to this edit alone.
    Boxes boxes;
    CommitCell(c.list, c.row, c.column, c.text);
    EXPECT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(sent, Updates("ACCOUNT_INFORMATION_UPDATE", {}));
    EXPECT_EQ(pending, view_->GetPendingUpdates().size());
    EXPECT_EQ(c.stored != nullptr ? CString(c.stored) : stored, Cell(c.list, c.row, c.column));
  }
  // Eight letters of a short key fit.
  CommitCell(V::kAccountTypeList, 0, 4, u"EIGHTKEY");
  // The flag is 1 shifted left by 14.
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"ShortKey=\"EIGHTKEY\"", "UpdateFlag=\"16384\""}));
}

// What a cell means depends on the market shown. Row 2, column 2 is BullBear on FIO and Enable on
// GFIO, while on EO it is the margin switch checked at the end.
TEST_F(ClientInfoEditsTest, AccountTypeCellsSendTheirMarketsSwitch) {
  // The cases keep pointers to these two strings, so both have to live as long as the table.
  const CString no = u"No";
  const CString yes = u"Yes";
  struct Case {
    int market;
    int row;
    int column;
    const CString* text;
    // A case without a field still sends a request, with UpdateFlag 0, and its pending entry
    // carries kNoFieldBit.
    const char* field;  // null: no field
    long long flag;
    int bit;
  } const kCases[] = {
      {V::kFio, 0, 2, &yes, "FIFO=\"1\"", 0x80, 7},
      {V::kFio, 0, 2, &no, "FIFO=\"0\"", 0x80, 7},
      {V::kFio, 2, 2, &yes, "BullBear=\"1\"", 0x10000, 16},
      {V::kGfio, 2, 2, &yes, "Enable=\"1\"", 0x40000000, 30},
      {V::kFio, 2, 4, &yes, "PingPong=\"1\"", 0x1000000, 24},
      {V::kEo, 2, 4, &no, "AutoRearrange=\"0\"", 0x10000000, 28},
      {V::kFio, 3, 2, &yes, "MMOrder=\"1\"", 0x2000000, 25},
      {V::kEo, 3, 2, &yes, "TOPasCoverCall=\"1\"", 0x20000000, 29},
      {V::kFio, 3, 4, &yes, "PingPong_2Type=\"1\"", 0x4000000, 26},
      {V::kEo, 3, 4, &yes, "Enable=\"1\"", 0x40000000, 30},
      {V::kFio, 4, 2, &yes, "AutoReverse=\"1\"", 0x8000000, 27},
      {V::kFio, 4, 4, &no, "Enable=\"0\"", 0x40000000, 30},
      {V::kGfio, 2, 4, &yes, nullptr, 0, client_info::kNoFieldBit},
      {V::kEo, 4, 2, &yes, nullptr, 0, client_info::kNoFieldBit},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.market << ":" << c.row << "," << c.column);
    // The market is switched before the cell is edited, since the view reads the cell's meaning
    // from the market on show.
    if (c.market == V::kFio) view_->OnKindFIO();
    if (c.market == V::kEo) view_->OnKindEO();
    if (c.market == V::kGfio) view_->OnKindGFIO();
    // The table gives flags in hexadecimal and the request holds them in decimal: 0x80 becomes
    // 128, which is bit 7.
    const std::string flag = "UpdateFlag=\"" + std::to_string(c.flag) + "\"";
    std::vector<std::string> parts = {flag};
    if (c.field != nullptr) parts.push_back(c.field);
    // A plain count of one would not do, because cases can send the same parts. Enable 1 with flag
    // 0x40000000 is sent for GFIO and again for EO, so the second of them goes from 1 to 2.
    const int before = Updates("ACCOUNT_INFORMATION_UPDATE", parts);
    CommitCell(V::kAccountTypeList, c.row, c.column, *c.text);
    EXPECT_EQ(before + 1, Updates("ACCOUNT_INFORMATION_UPDATE", parts));
    const auto* pending = Newest<client_info::InfoUpdate>();
    ASSERT_NE(nullptr, pending);
    EXPECT_EQ(c.bit, pending->bit);
    EXPECT_EQ(c.market, pending->market);
  }
  // The EO margin switch is a client status update.
  view_->OnKindEO();
  // Taken after all the cases above, so an unchanged count shows that the margin switch adds no
  // account information update. Net is sent as MarginAccountType 1 in a request of its own kind.
  const int infos = Updates("ACCOUNT_INFORMATION_UPDATE", {});
  CommitCell(V::kAccountTypeList, 2, 2, u"Net");
  EXPECT_EQ(infos, Updates("ACCOUNT_INFORMATION_UPDATE", {}));
  EXPECT_EQ(1, Sent({"<CLIENT_STATUS_UPDATE", "MarginAccountType=\"1\"", "Action=\"33\""}));
}

TEST_F(ClientInfoEditsTest, ClientLimitCellsSendTheirFieldAndRowFourOnlyOnGfio) {
  struct Case {
    int market;
    int row;
    int column;
    const char16_t* text;
    // The amounts have no closing quote here, so further decimals may follow. The typed
    // 1,500,000.50 loses its commas and must start with 1500000.5, whether the request writes one
    // decimal or more.
    const char* field;
    long long flag;
  } const kCases[] = {
      {V::kGfio, 0, 2, u"1,500,000.50", "MaxMarginLimit=\"1500000.5", 0x400},
      {V::kGfio, 0, 4, u"250,000", "CreditLimit=\"250000", 0x800},
      {V::kFio, 1, 2, u"HIGH", "PositionClassID=\"HIGH\"", 0x8000},
      {V::kFio, 1, 4, u"120", "OrderLimit=\"120", 0x2000},
      {V::kFio, 2, 2, u"Monthly", "MonthLimitType=\"1\"", 0x40000},
      {V::kFio, 2, 4, u"Daily", "PriceDepthType=\"0\"", 0x20000},
      {V::kFio, 3, 2, u"FUT", "SymbolClassAllowID=\"FUT\"", 0x80000},
      {V::kFio, 3, 4, u"DMA", "TradeRoutingClass=\"DMA\"", 0x200000},
      {V::kGfio, 4, 2, u"Yes", "AllInOneMarginRights=\"1\"", 0x400000},
      {V::kGfio, 4, 4, u"Enabled", "AllInOneMargin=\"1\"", 0x800000},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    if (c.market == V::kFio) view_->OnKindFIO();
    if (c.market == V::kGfio) view_->OnKindGFIO();
    const std::vector<std::string> parts = {c.field, "UpdateFlag=\"" + std::to_string(c.flag) + "\""};
    CommitCell(V::kClientLimitList, c.row, c.column, c.text);
    EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", parts));
    // The pending entry keeps the text as typed, commas included, although the request holds the
    // plain number or code. Monthly, for example, is sent as 1 and stays Monthly here.
    EXPECT_EQ(CString(c.text), Newest<client_info::InfoUpdate>()->text);
  }
  // The two cells of row 4 that sent their fields on GFIO above are edited again on FIO and EO,
  // where the view must send nothing for them.
  for (auto market : {&V::OnKindFIO, &V::OnKindEO}) {
    (view_->*market)();
    const int before = Updates("ACCOUNT_INFORMATION_UPDATE", {});
    CommitCell(V::kClientLimitList, 4, 2, u"Yes");
    CommitCell(V::kClientLimitList, 4, 4, u"Enabled");
    EXPECT_EQ(before, Updates("ACCOUNT_INFORMATION_UPDATE", {}));
  }
}

TEST_F(ClientInfoEditsTest, APickedRightSendsTheAccountControlAndShowsItInBothRows) {
  // The low word is the picked row and the high word the new right. Row 1 is used here, and row 0
  // must take the value as well, so the two rows cannot drift apart.
  view_->SendMessage(WM_CLIENT_INFO_OPTION_PICKED, 0, MAKELPARAM(1, 7));
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"AccountControl=\"7\"", "UpdateFlag=\"32\""}));
  EXPECT_EQ(7u, view_->GetList(V::kAccountRightList).GetItemData(0));
  EXPECT_EQ(7u, view_->GetList(V::kAccountRightList).GetItemData(1));
  const auto* pending = Newest<client_info::InfoUpdate>();
  EXPECT_EQ(5, pending->bit);
  EXPECT_EQ(CString(u"7"), pending->text);
  // A pick for row 2 would carry the value 3. The count is asked without a value, so it would rise
  // to 2 if that request went out under any number.
  view_->SendMessage(WM_CLIENT_INFO_OPTION_PICKED, 0, MAKELPARAM(2, 3));
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"AccountControl="})) << "only rows 0 and 1";
}

TEST_F(ClientInfoEditsTest, ContactCellsSendTheirFieldAndFiveEmailsAtMost) {
  // With no contact loaded there is no sequence number to send, so the edit must end without a
  // request.
  CommitCell(V::kContactList, 3, 2, u"98765432");
  EXPECT_EQ(0, AllUpdates()) << "no contacts yet";
  view_->HandleContactList(MakeContacts({"Ann", "Bob"}), -1);
  // Selecting an entry from code raises no selection notice in a Windows combo box, so ShowContact
  // has to be called as well. Index 1 is Bob, whose requests carry sequence number 2.
  view_->GetContactCombo().SetCurSel(1);
  view_->ShowContact(1);
  // Rows and bits do not run in step. Row 2 has bit 3, because bit 2 belongs to the email in row
  // 5, which is tested apart below with UpdateFlag 4. The fax in row 6 has 22 digits, of which 19
  // are sent.
  struct Case {
    int row;
    const char16_t* text;
    const char* field;
    int bit;
  } const kCases[] = {
      {0, u"Bob Lee", "Attendee=\"Bob Lee\"", 0},
      {1, u"3 Peak Road", "Address=\"3 Peak Road\"", 1},
      {2, u"25250009", "HomeNo=\"25250009\"", 3},
      {3, u"91239999", "MobileNo=\"91239999\"", 4},
      {4, u"21119999", "BusinessNo=\"21119999\"", 5},
      {6, u"2111000222223333444455", "FaxNo=\"2111000222223333444\"", 6},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    CommitCell(V::kContactList, c.row, 2, c.text);
    EXPECT_EQ(1, Updates("ACCOUNT_CONTACT_UPDATE",
                         {"SeqNo=\"2\"", c.field, "UpdateFlag=\"" + std::to_string(1 << c.bit) + "\""}));
    const auto* pending = Newest<client_info::ContactUpdate>();
    EXPECT_EQ(c.bit, pending->bit);
    EXPECT_EQ(2, pending->seq_no);
  }
  EXPECT_EQ(CString(u"2111000222223333444"), Newest<client_info::ContactUpdate>()->text) << "the kept fax";
  Boxes boxes;
  // Seven addresses and one empty piece between two semicolons. The empty piece is dropped without
  // taking a place, so a to e fill the five places and f and g go. Unlike a refused identifier,
  // the shortened list is still sent after the message.
  CommitCell(V::kContactList, 5, 2, u"a@x.hk;b@x.hk;;c@x.hk;d@x.hk;e@x.hk;f@x.hk;g@x.hk");
  EXPECT_EQ(1u, boxes.texts.size());
  EXPECT_EQ(u"Number of Email exceeds limit", boxes.texts.front());
  EXPECT_EQ(1, Updates("ACCOUNT_CONTACT_UPDATE", {"Email=\"a@x.hk;b@x.hk;c@x.hk;d@x.hk;e@x.hk\"", "UpdateFlag=\"4\""}));
  EXPECT_EQ(CString(u"a@x.hk;b@x.hk;c@x.hk;d@x.hk;e@x.hk"), view_->GetKeptEmailList());
}

TEST_F(ClientInfoEditsTest, ClientValuesSendTheShownClientsUpdate) {
  // Sent before any client has been loaded, so there is no client id for an update to name.
  Commit(V::kClientBirthday, 1980);
  Commit(V::kClientName);
  EXPECT_EQ(0, Updates("ACCOUNT_ASSOCIATED_CLINET_UPDATE", {})) << "no client shown";
  view_->HandleAssociatedClientList(MakeClients({{"C1", "Ann", "19800315"}, {"C2", "Bob", ""}}), -1);
  // The first client of the answer is selected without a pick. The cases below depend on it, since
  // each expects C1 in its request.
  ASSERT_EQ(CString(u"C1"), view_->GetSelectedClientId());
  struct Case {
    UINT control;
    const char16_t* text;
    const char* field;
    int bit;
  } const kCases[] = {
      {V::kClientName, u"ANN WONG", "ClientName=\"ANN WONG\"", 0},
      {V::kClientPassport, u"K1234567", "PassportID=\"K1234567\"", 2},
      {V::kClientBrNumber, u"BR-77", "BRNumber=\"BR-77\"", 3},
      {V::kClientNationality, u"China", "Nationality=\"China\"", 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    view_->SetDlgItemText(c.control, c.text);
    Commit(c.control);
    EXPECT_EQ(1, Updates("ACCOUNT_ASSOCIATED_CLINET_UPDATE",
                         {"ClientID=\"C1\"", c.field, "UpdateFlag=\"" + std::to_string(1 << c.bit) + "\""}));
    const auto* pending = Newest<client_info::AssociatedClientUpdate>();
    EXPECT_EQ(c.bit, pending->bit);
    EXPECT_EQ(CString(u"C1"), pending->client_id);
    EXPECT_EQ(CString(c.text), pending->text);
  }
  view_->SetDlgItemText(V::kClientName, std::u16string(60, u'x').c_str());
  Commit(V::kClientName);
  // Names longer than their field are cut and sent, with no message box: 60 letters leave 47.
  EXPECT_EQ(1, Updates("ACCOUNT_ASSOCIATED_CLINET_UPDATE", {"ClientName=\"" + std::string(47, 'x') + "\""}));

  auto& birthday = *static_cast<CDateTimeStatic*>(view_->GetDlgItem(V::kClientBirthday));
  // The date is set in the control before the commit, because the message brings the year alone.
  // The stored 19750620 goes out with slashes, as 1975/06/20, while the pending entry keeps the
  // eight digits.
  birthday.SetDate(u"19750620");
  Commit(V::kClientBirthday, 1975);
  EXPECT_EQ(1, Updates("ACCOUNT_ASSOCIATED_CLINET_UPDATE",
                       {"ClientID=\"C1\"", "Birthday=\"1975/06/20\"", "UpdateFlag=\"64\""}));
  EXPECT_EQ(CString(u"19750620"), Newest<client_info::AssociatedClientUpdate>()->text);
  CString age;
  // The expected age is worked out from the view's own display year, so the check holds whatever
  // year the test runs in.
  age.Format(u"Year %d", view_->GetDisplayYear() - 1975);
  EXPECT_EQ(age, Label(V::kClientAge));
}

// The same responder serves both openings of the picker. The first is cancelled and must send
// nothing; the second takes the row after the first one and must send its id and show its name.
TEST_F(ClientInfoEditsTest, TheAePickerOffersTheOtherAesAndSendsTheChosenOne) {
  AnswerAes({{"ae01", "Alice Au"}, {"ae02", "Brian Bo"}, {"ae03", "Cindy Chu"}});
  // The AE now assigned is known to the view by its name. Brian Bo is therefore the one left out,
  // and ae01 and ae03 remain on offer.
  view_->SetDlgItemText(V::kAssignedAe, u"Brian Bo");
  std::vector<std::pair<CString, CString>> offered;
  // Starts as true so that the check for false further down also fails when the picker never
  // opened.
  bool ok_enabled_at_start = true;
  // Cancel first, then the second row offered and OK.
  int round = 0;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    EXPECT_EQ(ModalKind::kWindow, request.kind);
    // Gives back the C++ object already tied to the window, or null, and never a temporary
    // wrapper. The cast needs that object.
    auto* picker = static_cast<CClientInfoSel*>(CWnd::FromHandlePermanent(request.window));
    EXPECT_NE(nullptr, picker);
    // A fatal check cannot be used in a callback that returns a value, so the null case is left by
    // hand with a cancel.
    if (picker == nullptr) return ModalReply::End(IDCANCEL);
    CGridTorviList& list = picker->GetList();
    offered.clear();
    for (int row = 0; row < list.GetItemCount(); ++row)
      offered.emplace_back(list.GetItemText(row, 1), list.GetItemText(row, 2));
    // Read before a row is selected, while nothing is chosen yet.
    ok_enabled_at_start = ::IsWindowEnabled(::GetDlgItem(request.window, CClientInfoSel::kOk)) != FALSE;
    if (round++ == 0) return ModalReply::End(IDCANCEL);
    // Row 1 of the offered rows is ae03, as ae02 is missing from them. Selecting the row must fill
    // the chosen id before OK is clicked.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(CString(u"ae03"), [&] {
      CString id;
      picker->GetDlgItemText(CClientInfoSel::kChosenId, id);
      return id;
    }());
    ::SendMessageW(::GetDlgItem(request.window, CClientInfoSel::kOk), BM_CLICK, 0, 0);
    return ModalReply::Drive();
  });
  view_->SendMessage(CFontStatic::kValueChangedMessage, V::kAssignedAe, 0);
  EXPECT_EQ(0, Updates("ACCOUNT_INFORMATION_UPDATE", {})) << "cancelled";
  EXPECT_FALSE(ok_enabled_at_start);
  const std::vector<std::pair<CString, CString>> others = {{u"ae01", u"Alice Au"}, {u"ae03", u"Cindy Chu"}};
  EXPECT_EQ(others, offered);
  view_->SendMessage(CFontStatic::kValueChangedMessage, V::kAssignedAe, 0);
  EXPECT_EQ(1, Updates("ACCOUNT_INFORMATION_UPDATE", {"HandlingAE=\"ae03\"", "UpdateFlag=\"8\""}));
  // The request carries the id and the label shows the name, so the view has to keep the two of
  // them together for the chosen row.
  EXPECT_EQ(CString(u"Cindy Chu"), Label(V::kAssignedAe));
  EXPECT_EQ(3, Newest<client_info::InfoUpdate>()->bit);
  EXPECT_EQ(CString(u"ae03"), Newest<client_info::InfoUpdate>()->text);
}

// The picker alone: an empty list leaves only CANCEL; a click into the empty part disables
// OK again and keeps the chosen texts; a row without "|" has no name; the texts come from
// the language.
TEST_F(ClientInfoEditsTest, ThePickersOkFollowsTheChosenRow) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    SCOPED_TRACE(language);
    CClientInfoSel picker;
    // The heading does not come from this call: the responder below expects the text of the UI
    // language in both rounds.
    picker.SetTitle(u"ignored title");
    picker.SetMode(0);
    picker.AddRow(u"ae01|Alice Au");
    picker.AddRow(u"ae09");
    ScopedModalResponder responder([&](const ModalRequest& request) {
      const HWND ok = ::GetDlgItem(request.window, CClientInfoSel::kOk);
      CGridTorviList& list = picker.GetList();
      EXPECT_EQ(2, list.GetItemCount());
      EXPECT_EQ(CString(u""), list.GetItemText(1, 2));
      CString title;
      picker.GetDlgItemText(CClientInfoSel::kTitle, title);
      EXPECT_EQ(language == 0 ? CString(u"SELECT THE AE") : CString(u"选择AE"), title);
      EXPECT_EQ(language == 0 ? CString(u"Name") : CString(u"名称"), list.GetColumnHeading(2));
      EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(request.window, CClientInfoSel::kUnusedCombo)));
      list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
      EXPECT_TRUE(::IsWindowEnabled(ok));
      // The notice is built by hand as the list would send it. An item of -1 is how a list view
      // reports a click that hit no row.
      NMITEMACTIVATE click{};
      click.hdr.hwndFrom = list.GetSafeHwnd();
      click.hdr.idFrom = CClientInfoSel::kList;
      click.hdr.code = NM_CLICK;
      click.iItem = -1;
      ::SendMessageW(request.window, WM_NOTIFY, CClientInfoSel::kList, reinterpret_cast<LPARAM>(&click));
      EXPECT_FALSE(::IsWindowEnabled(ok));
      return ModalReply::End(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, picker.DoModal());
    // Read after the window is gone, so the chosen texts must be kept in the picker object and not
    // just in its controls. They are there even though the picker was cancelled.
    EXPECT_EQ(CString(u"ae01"), picker.GetChosenId()) << "the chosen texts stay";
    EXPECT_EQ(CString(u"Alice Au"), picker.GetChosenName());
  }
  UseLanguage(0);
  CClientInfoSel empty;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    EXPECT_EQ(0, empty.GetList().GetItemCount());
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(request.window, CClientInfoSel::kOk)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(request.window, CClientInfoSel::kCancel)));
    return ModalReply::End(IDCANCEL);
  });
  EXPECT_EQ(IDCANCEL, empty.DoModal());
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

// Starts with three channels that all have class 1, and with classes 1 and 2 to choose from. Pick
// sets up how the next pop-up is answered and notes what it showed, so a test calls Pick first and
// opens the pop-up afterwards.
class CommissionClassEditTest : public ClientInfoEditsTest {
 protected:
  CommissionClassEditTest() {
    view_->HandleAccountCommissionclassList(MakeAccountCommissions({"1", "1", "1"}), -1);
    tagCOMMISSINOCLASS_LIST_RSP classes;
    classes.TotalItem = 2;
    // The array's length has to match TotalItem above, as the count is what tells a reader of the
    // reply how many elements there are.
    classes.Items = new tagCOMMISSINOCLASS_LIST_RSP::_ItemDataStream[2];
    testsupport::PutText(classes.Items[0].CommissionClassID, "1");
    testsupport::PutText(classes.Items[1].CommissionClassID, "2");
    view_->HandleCommissionclassList(new CApiDataCommissionclass(&classes), -1);
  }
  // The pop-up as a person uses it: each (row, class) picked in turn ends that row's combo
  // edit; then `end`.
  void Pick(std::vector<std::pair<int, const char16_t*>> picks, INT_PTR end) {
    // The old responder goes first: it puts back the one before it.
    responder_.reset();
    // The picks and the end are captured by value, because the callback runs after Pick has
    // returned and its arguments are gone.
    responder_ = std::make_unique<ScopedModalResponder>([this, picks, end](const ModalRequest& request) {
      auto* pop_up = static_cast<CCommClassSel*>(CWnd::FromHandlePermanent(request.window));
      EXPECT_NE(nullptr, pop_up);
      if (pop_up == nullptr) return ModalReply::End(IDCANCEL);
      CGridTorviList& list = pop_up->GetList();
      shown.clear();
      for (int row = 0; row < list.GetItemCount(); ++row)
        shown.emplace_back(list.GetItemText(row, 1), list.GetItemText(row, 2));
      for (const auto& [row, text] : picks) {
        // The class is written into the cell first, since the message that ends the combo edit
        // names the row and nothing else.
        list.SetItemText(row, 2, text);
        ::SendMessageW(request.window, WM_GRID_NOTIFY_COMBO_ENDED, static_cast<WPARAM>(row), 0);
      }
      // Copied before the button is clicked, so the picks can be checked for a cancelled pop-up as
      // well.
      chosen = pop_up->m_mapChosen;
      CString title;
      pop_up->GetDlgItemText(CCommClassSel::kTitle, title);
      this->title = title;
      ::SendMessageW(::GetDlgItem(request.window, end == IDOK ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
      return ModalReply::Drive();
    });
  }

  std::unique_ptr<ScopedModalResponder> responder_;
  std::vector<std::pair<CString, CString>> shown;
  std::map<int, CString> chosen;
  CString title;
};

TEST_F(CommissionClassEditTest, PickedClassesAreSentInRowOrderAndCancelSendsNothing) {
  // Row 0 is picked twice, first with class 2 and then with class 1. The map has one entry per
  // row, so 1 replaces 2 and two entries remain from three picks.
  Pick({{2, u"2"}, {0, u"2"}, {0, u"1"}}, IDCANCEL);
  view_->SendMessage(V::kEditCommissionClasses, 0, 0);
  const std::vector<std::pair<CString, CString>> channels = {{u"AE", u"1"}, {u"Internet", u"1"}, {u"Mobile", u"1"}};
  EXPECT_EQ(channels, shown);
  EXPECT_EQ((std::map<int, CString>{{0, u"1"}, {2, u"2"}}), chosen) << "the last pick of a row stays";
  EXPECT_EQ(CString(u"COMMISSION CLASS"), title);
  EXPECT_EQ(0, Sent({"<ACCOUNT_COMMISSION_UPDATE"}));

  // Picked in the order row 2, row 0. The requests must nevertheless go out for channel 0 first,
  // as the texts collected below show.
  Pick({{2, u"2"}, {0, u"1"}}, IDOK);
  view_->SendMessage(V::kEditCommissionClasses, 0, 0);
  EXPECT_EQ(1, Sent({"<ACCOUNT_COMMISSION_UPDATE", "Exchange=\"HKF\"", "Channel=\"0\"", "CommissionClassID=\"1\"",
                     "UpdateFlag=\"1\""}));
  EXPECT_EQ(1, Sent({"<ACCOUNT_COMMISSION_UPDATE", "Channel=\"2\"", "CommissionClassID=\"2\""}));
  EXPECT_EQ(2, Sent({"<ACCOUNT_COMMISSION_UPDATE"}));
  const auto texts = sent_.Texts();
  std::vector<std::string> order;
  for (const std::string& text : texts) {
    if (text.find("<ACCOUNT_COMMISSION_UPDATE") != std::string::npos)
      order.push_back(text.find("Channel=\"0\"") != std::string::npos ? "0" : "2");
  }
  EXPECT_EQ((std::vector<std::string>{"0", "2"}), order);
  const auto* pending = Newest<client_info::CommissionUpdate>();
  ASSERT_NE(nullptr, pending);
  // Channel 2 is sent last, so its entry is the newest.
  EXPECT_EQ(2, pending->channel);
  EXPECT_EQ(CString(u"2"), pending->commission_class_id);
}

TEST_F(CommissionClassEditTest, ThePopUpSpeaksTheUiLanguageAndAnEmptyOneEndsEmpty) {
  UseLanguage(2);
  // OK with no picks still closes the pop-up normally, but leaves nothing to send.
  Pick({}, IDOK);
  view_->SendMessage(V::kEditCommissionClasses, 0, 0);
  EXPECT_EQ(CString(u"佣金类别"), title);
  EXPECT_EQ(0, Sent({"<ACCOUNT_COMMISSION_UPDATE"})) << "nothing picked";
  UseLanguage(0);
  CCommClassSel empty;
  // A pop-up that was given no channels and no classes must still open and end with OK, with its
  // map empty.
  ScopedModalResponder responder([&](const ModalRequest&) {
    EXPECT_EQ(0, empty.GetList().GetItemCount());
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(IDOK, empty.DoModal());
  EXPECT_TRUE(empty.m_mapChosen.empty());
}

}  // namespace
}  // namespace account_testing
