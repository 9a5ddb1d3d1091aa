// The client information tab: its set-up and reset, the rights that unlock it, the replies it
// takes, the market switch and the account rights texts.
#include <gtest/gtest.h>

#include "account/client_info/date_time_static.h"
#include "account/client_info_option_popups.h"
#include "account_cells_fixture.h"
#include "client_info_view_fixture.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

// Captions stand in columns 1 and 3 and their values in columns 2 and 4. Row 1 of the account type
// list is the exception: its column 4 already reads SETTING before any reply has come.
TEST_F(ClientInfoViewTest, StartsWithItsLabelsAndNoMarket) {
  EXPECT_EQ(V::kNoMarket, view_->GetMarket());
  EXPECT_EQ(CString(u"TRADING RIGHTS"), Cell(V::kAccountRightList, 0, 1));
  EXPECT_EQ(CString(u"ACCOUNT ACTIVITY"), Cell(V::kAccountRightList, 1, 1));
  EXPECT_EQ(CString(u"FIFO"), Cell(V::kAccountTypeList, 0, 1));
  EXPECT_EQ(CString(u"SHORT KEY"), Cell(V::kAccountTypeList, 0, 3));
  EXPECT_EQ(CString(u"COMMISSION CLASS"), Cell(V::kAccountTypeList, 1, 3));
  EXPECT_EQ(CString(u"SETTING"), Cell(V::kAccountTypeList, 1, 4));
  EXPECT_EQ(CString(u"MARGIN LIMIT"), Cell(V::kClientLimitList, 0, 1));
  EXPECT_EQ(CString(u"ORDER LIMIT"), Cell(V::kClientLimitList, 1, 3));
  EXPECT_EQ(CString(u"ACCOUNT OFFLINE"), Label(V::kOnlineLabel));
  for (int market : {V::kFio, V::kEo, V::kGfio}) EXPECT_FALSE(view_->IsMarketButtonShown(market));
  for (UINT button : {V::kAccountActiveButton, V::kTradeExecMailButton, V::kClientNoticeButton,
                      V::kNoticeIncludeAeButton, V::kEkycButton}) {
    EXPECT_FALSE(view_->GetStateButton(button).IsWindowVisible()) << button;
  }
  // Flags 0 to 11 number the optional cells, whose show or hide depends on the market, so with no
  // market all twelve are hidden. A hidden cell reads as empty text: row 2, column 1 of the limit
  // list is blank here and holds LIMIT PERIOD once EO is shown.
  for (int flag = 0; flag < 12; ++flag) EXPECT_TRUE(view_->IsCellHidden(flag)) << flag;
  EXPECT_EQ(CString(), Cell(V::kClientLimitList, 2, 1)) << "a hidden optional cell";
}

TEST_F(ClientInfoViewTest, ColumnsTakeTheirShareOfTheListWidth) {
  CRect limits;
  view_->GetList(V::kClientLimitList).GetWindowRect(&limits);
  const int w = limits.Width();
  // Each product is formed before its division, so a width is rounded down only once. The shares
  // add up to 41 of 43 parts: a list 430 wide gives 130, 80, 100 and 100 and leaves 20 unused. The
  // expected values must keep this order of operations, or they can differ from the columns by a
  // pixel.
  const int expected[] = {13 * w / 43, 8 * w / 43, 10 * w / 43, 10 * w / 43};
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(expected[column - 1], view_->GetList(V::kClientLimitList).GetColumnWidth(column)) << column;
  }
  // The widths are read anew at each call because the type list, unlike a fixed layout, divides
  // its width differently once a market is shown.
  const auto type_widths = [this] {
    std::vector<int> widths;
    for (int column = 1; column <= 4; ++column)
      widths.push_back(view_->GetList(V::kAccountTypeList).GetColumnWidth(column));
    return widths;
  };
  CRect types;
  view_->GetList(V::kAccountTypeList).GetWindowRect(&types);
  // Without a market the second column takes 5 of 36 parts, and with EO 9 of 40. For a list 360
  // wide that means 110, 50, 140 and 50 first, then 99, 81, 126 and 45, so the other columns
  // shrink to make room for the second.
  const int t = types.Width();
  EXPECT_EQ((std::vector<int>{11 * t / 36, 5 * t / 36, 14 * t / 36, 5 * t / 36}), type_widths()) << "no market";
  LoadMarkets({{.type = "EO"}});
  EXPECT_EQ((std::vector<int>{11 * t / 40, 9 * t / 40, 14 * t / 40, 5 * t / 40}), type_widths()) << "EO";
}

TEST_F(ClientInfoViewTest, ANarrowWindowStillLaysTheListsOutAtTheLeastWidth) {
  // A width of 500 lies below the least layout width, so the lists must stop shrinking with the
  // window and may reach past its right edge.
  view_->MoveWindow(0, 0, 500, 580);
  DocumentHost::Pump();
  CRect limits;
  view_->GetList(V::kClientLimitList).GetWindowRect(&limits);
  // GetWindowRect answers in screen coordinates, while the layout works from the view's own left
  // edge, so the rectangle is converted before its right side is compared. The list ends 5 pixels
  // short of the laid-out width.
  view_->ScreenToClient(&limits);
  EXPECT_EQ(V::kMinLayoutWidth - 5, limits.right);
}

TEST_F(ClientInfoViewTest, RightsUnlockTheirPartsAndRightFiveUnlocksAll) {
  // The rows below fill these fields by position, so a field added in the middle would shift the
  // meaning of the flags after it. The last two default to false, which lets the rows that don't
  // need them stay short.
  struct Case {
    const char* name;
    std::set<int> rights;
    bool active, account_rights, types, limits, states;
    bool labels = false;
    bool channels = false;
  } const kCases[] = {
      {"none", {}, false, false, false, false, false},
      {"5", {5}, true, true, true, true, true, true, true},
      {"33", {33}, true, false, false, false, false},
      {"26", {26}, false, true, false, false, false},
      {"28", {28}, false, false, true, false, false},
      {"29", {29}, false, false, false, true, false},
      {"39", {39}, false, false, false, false, true},
      {"25", {25}, false, false, false, false, false, true},
      {"27", {27}, false, false, false, false, false, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A grant has to replace the rights of the case before, not add to them. Right 5 opens
    // everything in the second case, and the third, with 33 alone, expects all but the account
    // active button to be locked again.
    Grant(c.rights);
    // The window calls return a BOOL, so the result is compared with FALSE to get a real bool that
    // can be set against the expected flag.
    EXPECT_EQ(c.active, view_->GetStateButton(V::kAccountActiveButton).IsWindowEnabled() != FALSE);
    EXPECT_EQ(c.account_rights, view_->GetList(V::kAccountRightList).GetEditMode() != 0);
    EXPECT_EQ(c.types, view_->GetList(V::kAccountTypeList).GetEditMode() != 0);
    EXPECT_EQ(c.limits, view_->GetList(V::kClientLimitList).GetEditMode() != 0);
    for (UINT button : {V::kTradeExecMailButton, V::kClientNoticeButton, V::kNoticeIncludeAeButton, V::kEkycButton}) {
      EXPECT_EQ(c.states, view_->GetStateButton(button).IsWindowEnabled() != FALSE) << button;
    }
    // These three switches are static members, shared by all the controls of their class. They
    // keep the value of the last rights applied, so a case that expects them off also proves that
    // applying the rights turns them off again.
    for (int allowed : {CEditStatic::s_bEditEnabled, CComboStatic::s_bEditEnabled, CDateTimeStatic::s_bEditEnabled}) {
      EXPECT_EQ(c.labels, allowed != 0);
    }
    // Right 25 also opens the contacts, associated clients and bank accounts; 27 the channels.
    EXPECT_EQ(c.labels, view_->GetList(V::kContactList).GetEditMode() != 0);
    EXPECT_EQ(c.labels, view_->GetHeaderList(V::kAssociatedClientList).GetEditEnabled() != 0);
    EXPECT_EQ(c.labels, view_->GetHeaderList(V::kBankList).GetEditEnabled() != 0);
    EXPECT_EQ(c.channels, view_->GetHeaderList(V::kLoginChannelList).GetEditEnabled() != 0);
  }
  // Before the user's rights have arrived the cache grants none.
  view_->SetRightTestForTesting([](int) { return false; });
  // The right test was swapped directly, without Grant, so the rights have to be applied by hand
  // before the list is looked at.
  view_->ApplyRights();
  EXPECT_FALSE(view_->GetList(V::kClientLimitList).GetEditMode());
}

TEST_F(ClientInfoViewTest, RightTwentyFiveLetsTheAccountsValuesBeEditedInPlace) {
  const auto pump = account_cells_testing::PumpWithPreTranslateForTesting;
  CWnd* name = view_->GetDlgItem(1086);
  ASSERT_NE(name, nullptr);
  // Values are edited only while an account is shown.
  LoadMarkets({{}});
  name->SetWindowText(u"CHAN TAI MAN");
  // The in-place editor is a child window of the label and exists only during an edit. The handle
  // is therefore looked up at each call, and null means that no edit is open.
  const auto editor = [&] { return ::GetWindow(name->m_hWnd, GW_CHILD); };
  // The order matters: the click under right 0 must open nothing, and the click under right 25
  // leaves its editor open for the typing that follows the loop.
  for (int right : {0, 25}) {
    SCOPED_TRACE(right);
    Grant({right});
    win32::ClickForTesting(name->m_hWnd, CPoint(5, 5));
    pump();
    ASSERT_EQ(editor() != nullptr, right == 25);
  }
  win32::TypeTextForTesting(u"WONG KA HO");
  pump();
  // Enter ends the edit and commits it: the editor window goes and the label takes the text.
  win32::KeyPressForTesting(VK_RETURN);
  pump();
  EXPECT_EQ(editor(), nullptr);
  // The typed text is the whole label now; it replaced the old name and was not appended to it.
  EXPECT_EQ(Label(1086), CString(u"WONG KA HO"));
}

TEST_F(ClientInfoViewTest, EditingIsOnOnlyWhileAnAccountIsShown) {
  // Right 5 unlocks every part, so from here on only the presence of an account can decide whether
  // a control may be edited.
  Grant({5});
  // The flags come in a fixed order that the expected vectors rely on: four lists at 0 to 3, three
  // header lists at 4 to 6 and eleven labels at 7 to 17, 18 in all. A control added here moves the
  // indexes behind it and changes the size of both vectors.
  const auto editable = [this] {
    std::vector<bool> flags;
    for (UINT list : {V::kAccountRightList, V::kAccountTypeList, V::kClientLimitList, V::kContactList}) {
      flags.push_back(view_->GetList(list).IsEditable());
    }
    for (UINT list : {V::kBankList, V::kLoginChannelList, V::kAssociatedClientList}) {
      flags.push_back(view_->GetHeaderList(list).IsEditable());
    }
    for (UINT value : {1086u, 1089u, 1146u, 1120u, 1122u, 1124u, 1126u, 1128u, 1092u, 1118u, 1099u}) {
      // The cast gives null for a missing control or one of another class, and such a control is
      // counted as not editable instead of stopping the test.
      auto* label = dynamic_cast<CEditableStatic*>(view_->GetDlgItem(value));
      flags.push_back(label != nullptr && label->IsEditable());
    }
    return flags;
  };
  const std::vector<bool> none(18, false);
  // All but the ID card (1124), which no update carries.
  std::vector<bool> all(18, true);
  // The labels start at index 7 and 1124 is the sixth of them, which gives 7 + 5 = 12.
  all[12] = false;
  EXPECT_EQ(none, editable()) << "no account shown yet";
  LoadMarkets({{}});
  EXPECT_EQ(all, editable());
  // The open and close dates are never edited: no update carries them either.
  for (UINT date : {1606u, 1608u}) EXPECT_FALSE(dynamic_cast<CEditableStatic*>(view_->GetDlgItem(date))->IsEditable());
  // Clearing takes the account away while the rights stay granted, so everything must lock again
  // without a new call of Grant.
  view_->ClearData();
  EXPECT_EQ(none, editable()) << "cleared";

  // With editing off a double-click on a limit opens the limit dialog read-only.
  LoadMarkets({{}});
  std::vector<bool> read_only;
  // The hook takes the place of the limit dialog, so no modal window waits for input during the
  // test. It records only whether the dialog was asked to open read-only, one entry for each
  // opening.
  view_->SetLimitDialogForTesting([&read_only](int, bool shown_only, V::LimitAmounts&) {
    read_only.push_back(shown_only);
    return false;
  });
  CGridNoSelList& limits = view_->GetList(V::kClientLimitList);
  CRect cell;
  // Row 0, column 2 is the value beside the MARGIN LIMIT caption. Its rectangle is in the list's
  // client coordinates, as the double-click on the list's window takes them.
  limits.GetCellRect(0, 2, LVIR_BOUNDS, cell);
  for (bool enable : {true, false}) {
    view_->EnableEditing(enable);
    win32::DoubleClickForTesting(limits.m_hWnd, cell.CenterPoint());
    DocumentHost::Pump();
  }
  // Both double-clicks open the dialog. With editing enabled the read-only flag is false, and with
  // editing disabled it is true, so the two entries mirror the loop's values.
  EXPECT_EQ((std::vector<bool>{false, true}), read_only);
}

TEST_F(ClientInfoViewTest, TheLowerListsFollowTheWidthAndTheContactSelectorItsRightEdge) {
  for (int width : {500, 980, 1200}) {
    SCOPED_TRACE(width);
    view_->MoveWindow(0, 0, width, 580);
    DocumentHost::Pump();
    CRect client;
    view_->GetClientRect(&client);
    // The same floor as in the narrow window test applies: a width below the least layout width is
    // laid out as that least width, and a larger one as it is.
    const int laid = std::max<int>(client.Width(), V::kMinLayoutWidth);
    // The helper gives the control's whole rectangle in the view's client coordinates, not just
    // its right edge, so the checks below also read left sides and widths from it.
    const auto right = [this](CWnd& control) {
      CRect place;
      control.GetWindowRect(&place);
      view_->ScreenToClient(&place);
      return place;
    };
    // The two kinds of list are different classes, so each pointer is cast to CWnd to give the
    // braced list a single element type.
    for (CWnd* list : {static_cast<CWnd*>(&view_->GetList(V::kContactList)),
                       static_cast<CWnd*>(&view_->GetList(V::kClientLimitList)),
                       static_cast<CWnd*>(&view_->GetHeaderList(V::kLoginChannelList)),
                       static_cast<CWnd*>(&view_->GetHeaderList(V::kAssociatedClientList))}) {
      EXPECT_EQ(laid - 5, right(*list).right) << list->GetDlgCtrlID();
    }
    const CRect bank = right(view_->GetHeaderList(V::kBankList));
    EXPECT_LT(bank.right, right(view_->GetList(V::kContactList)).left) << "the bank list stays left of the contacts";
    const CRect combo = right(view_->GetContactCombo());
    // The selector starts 160 before the laid-out width and is 150 wide, so it ends 10 before it,
    // 5 pixels inside the edge of the contact list. With a laid-out width of 1200 it runs from
    // 1040 to 1190 and the list ends at 1195.
    EXPECT_EQ(laid - 160, combo.left);
    EXPECT_EQ(150, combo.Width());
    CGridNoSelList& contacts = view_->GetList(V::kContactList);
    CRect list;
    contacts.GetWindowRect(&list);
    // The second contact column takes what the first leaves of the list's width, less 5 pixels, so
    // it is the one that grows with the window.
    EXPECT_EQ(list.Width() - contacts.GetColumnWidth(1) - 5, contacts.GetColumnWidth(2));
  }
}

TEST_F(ClientInfoViewTest, TheShownTabHasItsListsAskedForOncePerAccount) {
  // The fixture shows the tab for A1.
  EXPECT_EQ(1, Sent({"<ACCOUNT_TYPE_LIST", "AccountID=\"A1\""}));
  EXPECT_EQ(1, Sent({"<CLIENT_NOTICE_LIST", "AccountID=\"A1\""}));
  EXPECT_EQ(1, Sent({"<SYSTEM_SETTING_REQUESTQUERY", "QueryName=\"Clock\""}));
  // Showing the tab is what starts its requests, so hiding and showing it again checks that the
  // same account is not asked for twice.
  view_->ShowWindow(SW_HIDE);
  view_->ShowWindow(SW_SHOW);
  EXPECT_EQ(1, Sent({"<ACCOUNT_TYPE_LIST"})) << "shown again, asked once";
  // A switch clears the tab; the new account's details start its lists again.
  document().SetCurAccountID("B1");
  // The document gets its new account first, then the tab is cleared, then the requests start.
  // Clearing is what makes the tab ready to ask again after its first showing.
  view_->ClearData();
  view_->InitRegAndReq();
  EXPECT_EQ(1, Sent({"<ACCOUNT_TYPE_LIST", "AccountID=\"B1\""}));
  // An account too long for the field is never cut.
  document().SetCurAccountID(std::string(31, 'X'));
  view_->ClearData();
  view_->InitRegAndReq();
  // The count covers the whole test: one request for A1 and one for B1. The account of 31
  // characters added none, neither whole nor shortened.
  EXPECT_EQ(2, Sent({"<ACCOUNT_TYPE_LIST"}));
}

TEST_F(ClientInfoViewTest, ATabNeverShownAsksForNothing) {
  // This second view is added to the host but never made visible. It goes through the initial
  // update and the request call like the other, so its visibility is the only thing that can hold
  // the request back.
  auto* hidden = host_.Add(new CClientInfoView);
  hidden->OnInitialUpdate();
  // B1 is used because the fixture's own view has already asked for A1, and that request would be
  // counted too.
  document().SetCurAccountID("B1");
  hidden->InitRegAndReq();
  EXPECT_EQ(0, Sent({"<ACCOUNT_TYPE_LIST", "AccountID=\"B1\""}));
}

TEST_F(ClientInfoViewTest, TheAccountTypesAskForEachMarketsInformation) {
  AnswerTypes({"FIO", "GFIO"});
  EXPECT_EQ(1, Sent({"<ACCOUNT_INFORMATION_LIST", "AccountID=\"A1\"", "AccountType=\"FIO\""}));
  EXPECT_EQ(1, Sent({"<ACCOUNT_INFORMATION_LIST", "AccountID=\"A1\"", "AccountType=\"GFIO\""}));
  // The buttons follow the list of account types alone: they show before any market's information
  // has come in.
  EXPECT_TRUE(view_->IsMarketButtonShown(V::kFio));
  EXPECT_FALSE(view_->IsMarketButtonShown(V::kEo));
  EXPECT_TRUE(view_->IsMarketButtonShown(V::kGfio));
}

TEST_F(ClientInfoViewTest, RepliesAreTakenOnlyForTheTabsOwnRequests) {
  struct Case {
    const char* name;
    long types_code;
    long info_tag;
    bool empty;
    bool shown;
  } const kCases[] = {
      {"both expected", -1, 1, false, true},
      {"types of another code", 7, 1, false, false},
      {"information of another tag", -1, 9, false, false},
      {"empty information", -1, 1, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a cleared tab, since the market and name shown by the first case would
    // otherwise still be there when the refused replies are checked.
    view_->ClearData();
    AnswerTypes({"FIO"}, c.types_code);
    const auto& pending = view_->GetPendingInfoListTags();
    // When the reply with the account types is refused, no information request is pending and
    // there is no tag to take. The value 0 then stands for a tag that was not asked for.
    const long asked = pending.empty() ? 0 : *pending.begin();
    if (c.empty) {
      view_->HandleAccountInformationList(new CApiDataAccountInfo(nullptr), asked);
    } else {
      // A value of 1 in the table means the tag really asked for. Any other is moved out of the
      // way, so 9 becomes 1009, which differs from the tag of the pending request.
      AnswerInfo({{}}, c.info_tag == 1 ? asked : 1000 + c.info_tag);
    }
    EXPECT_EQ(c.shown ? V::kFio : V::kNoMarket, view_->GetMarket());
    EXPECT_EQ(c.shown ? CString(u"CHAN TAI MAN") : CString(), Label(V::kEnglishName));
  }
}

TEST_F(ClientInfoViewTest, TheFirstOfferedMarketIsShownAndTheOthersKept) {
  AnswerTypes({"EO", "GFIO"});
  // The tags are copied before the first answer, so both stay at hand however the pending ones
  // change as replies come in. They follow the order of the offered types: EO first, then GFIO.
  const std::vector<int> tags(view_->GetPendingInfoListTags().begin(), view_->GetPendingInfoListTags().end());
  ASSERT_EQ(2u, tags.size());
  // The replies come in the reverse order on purpose. GFIO's must be kept but not shown, because
  // EO was offered first and is still awaited.
  AnswerInfo({{.type = "GFIO", .credit = 900}}, tags[1]);
  EXPECT_EQ(V::kNoMarket, view_->GetMarket()) << "GFIO waits behind EO";
  AnswerInfo({{.type = "EO", .credit = 300}}, tags[0]);
  EXPECT_EQ(V::kEo, view_->GetMarket());
  EXPECT_EQ(CString(u"STOCK OPTIONS"), Label(V::kMarketLabel));
  EXPECT_EQ(CString(u"300.00"), Cell(V::kClientLimitList, 0, 4));
  view_->OnKindGFIO();
  EXPECT_EQ(V::kGfio, view_->GetMarket());
  // No further reply came between the switch and this check, so the 900.00 can only be the amount
  // kept from the early GFIO reply.
  EXPECT_EQ(CString(u"900.00"), Cell(V::kClientLimitList, 0, 4));
}

TEST_F(ClientInfoViewTest, ASecondReplyForAMarketReplacesTheFirst) {
  // The same market named twice leads to two pending requests, so two replies for FIO can both be
  // accepted.
  AnswerTypes({"FIO", "FIO"});
  const std::vector<int> tags(view_->GetPendingInfoListTags().begin(), view_->GetPendingInfoListTags().end());
  ASSERT_EQ(2u, tags.size());
  AnswerInfo({{.credit = 100}}, tags[0]);
  AnswerInfo({{.credit = 250}}, tags[1]);
  // The later amount stands alone: 250.00, neither the first 100.00 nor their sum.
  EXPECT_EQ(CString(u"250.00"), Cell(V::kClientLimitList, 0, 4));
}

TEST_F(ClientInfoViewTest, TheAccountControlNamesTheRightsAndActivity) {
  // Controls 5 and 6 change the caption of row 0 as well as its value, while the activity stays
  // Active. Control 7 turns both values OFF and 8 suspends the rights only, and these two are the
  // ones that flag the account tab.
  struct Case {
    int control;
    const char16_t* rights_label;
    const char16_t* rights;
    const char16_t* activity;
    bool flagged;
  } const kCases[] = {
      {1, u"TRADING RIGHTS", u"Active", u"Active", false},
      {2, u"TRADING RIGHTS", u"CLOSED", u"CLOSED", false},
      {5, u"NO BUY NO SELL", u"Work", u"Active", false},
      {6, u"NO OPENPOSITION", u"Work", u"Active", false},
      {7, u"TRADING RIGHTS", u"OFF", u"OFF", true},
      {8, u"TRADING RIGHTS", u"SUSPENDED", u"Active", true},
      // 3 leaves row 0 as it was: here as the reset left it.
      {3, u"TRADING RIGHTS", u"", u"Active", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.control);
    // Without the clearing, control 3 would still show the SUSPENDED that control 8 wrote just
    // before, because it does not touch the value of row 0.
    view_->ClearData();
    LoadMarkets({{.control = c.control}});
    EXPECT_EQ(CString(c.rights_label), Cell(V::kAccountRightList, 0, 1));
    EXPECT_EQ(CString(c.rights), Cell(V::kAccountRightList, 0, 2));
    EXPECT_EQ(CString(u"ACCOUNT ACTIVITY"), Cell(V::kAccountRightList, 1, 1));
    EXPECT_EQ(CString(c.activity), Cell(V::kAccountRightList, 1, 2));
    EXPECT_EQ(c.flagged, view_->IsAccountTabFlagged());
  }
}

TEST_F(ClientInfoViewTest, AShownMarketAsksForItsClassListsOnItsExchange) {
  // Both markets have their information now, but only FIO is shown, so the class lists may be
  // asked for on HKF and not yet on NHK.
  LoadMarkets({{.type = "FIO"}, {.type = "GFIO"}});
  for (const char* list :
       {"<POSITION_CLASS_LIST", "<MARGINCLASS_LIST", "<SYMBOLCLASS_ALLOWID_LIST", "<TRADEROUTING_CLASS_LIST"}) {
    EXPECT_EQ(1, Sent({list, "Exchange=\"HKF\""})) << list;
    EXPECT_EQ(0, Sent({list, "Exchange=\"NHK\""})) << list;
  }
  view_->OnKindGFIO();
  for (const char* list :
       {"<POSITION_CLASS_LIST", "<MARGINCLASS_LIST", "<SYMBOLCLASS_ALLOWID_LIST", "<TRADEROUTING_CLASS_LIST"}) {
    EXPECT_EQ(1, Sent({list, "Exchange=\"NHK\""})) << list;
  }
  // The total is taken first, so the second press of the same market can be measured by the
  // difference and not by an absolute count.
  const int before = Sent({"<POSITION_CLASS_LIST"});
  view_->OnKindGFIO();
  EXPECT_EQ(before, Sent({"<POSITION_CLASS_LIST"})) << "the market shown already asks nothing";
  EXPECT_EQ(V::kGfio, view_->GetMarket());
}

TEST_F(ClientInfoViewTest, AMarketWithoutInformationOnlyChangesTheMarket) {
  LoadMarkets({{.type = "FIO"}});
  // Only FIO's information was loaded. Switching to EO must blank the name and limits that FIO
  // filled in, so that one market's values never stand under another market's label.
  view_->OnKindEO();
  EXPECT_EQ(V::kEo, view_->GetMarket());
  EXPECT_EQ(CString(u"STOCK OPTIONS"), Label(V::kMarketLabel));
  EXPECT_EQ(CString(), Label(V::kEnglishName));
  EXPECT_EQ(CString(), Cell(V::kClientLimitList, 0, 2));
}

TEST_F(ClientInfoViewTest, OptionalCellsFollowTheMarket) {
  LoadMarkets({{.type = "FIO"}, {.type = "EO"}, {.type = "GFIO"}});
  // FIO: flag 0 blank, 1 and 3 to 6 blank, 2 and 7 to 11 shown.
  EXPECT_EQ(CString(), Cell(V::kClientLimitList, 2, 1));
  EXPECT_EQ(CString(u"BULL/BEAR"), Cell(V::kAccountTypeList, 2, 1));
  EXPECT_EQ(CString(u"CLIENT FEE"), Cell(V::kAccountTypeList, 4, 3));
  // One caption can sit in a different cell for each market: CLIENT FEE is at row 4, column 3 for
  // FIO, at row 3, column 3 for EO and at row 2, column 1 for GFIO. Code that looks for it must go
  // by the market and not by a fixed cell.
  view_->OnKindEO();
  EXPECT_EQ(CString(u"LIMIT PERIOD"), Cell(V::kClientLimitList, 2, 1));
  EXPECT_EQ(CString(u"EO"), Cell(V::kAccountTypeList, 2, 1));
  EXPECT_EQ(CString(u"Gross"), Cell(V::kAccountTypeList, 2, 2));
  EXPECT_EQ(CString(u"CLIENT FEE"), Cell(V::kAccountTypeList, 3, 3));
  view_->OnKindGFIO();
  // EO filled this cell a moment ago, so the switch has to wipe cells that the new market does not
  // use as well as write the ones it does.
  EXPECT_EQ(CString(), Cell(V::kClientLimitList, 2, 1));
  EXPECT_EQ(CString(u"PRICE DEPTH"), Cell(V::kClientLimitList, 2, 3));
  EXPECT_EQ(CString(u"TRADE ROUTING"), Cell(V::kClientLimitList, 3, 3));
  EXPECT_EQ(CString(u"CLIENT FEE"), Cell(V::kAccountTypeList, 2, 1));
}

TEST_F(ClientInfoViewTest, ClearDataReturnsTheTabToItsStart) {
  // Control 7 flags the account tab, and the notice reply below brings up state buttons, so the
  // clearing has something to undo.
  LoadMarkets({{.type = "FIO", .control = 7}});
  tag_CLIENT_NOTICE_LIST_RSP notices;
  view_->HandleClientNoticeList(&notices, -1);
  ASSERT_TRUE(view_->IsAccountTabFlagged());
  view_->ClearData();
  EXPECT_EQ(V::kNoMarket, view_->GetMarket());
  EXPECT_FALSE(view_->IsAccountTabFlagged());
  EXPECT_FALSE(view_->IsMarketButtonShown(V::kFio));
  EXPECT_EQ(CString(u"CLIENT ACCOUNT"), Label(V::kAccountTitle));
  for (UINT label : {V::kEnglishName, V::kAccountNature, V::kOpenDate, V::kMarketLabel, V::kComment}) {
    EXPECT_EQ(CString(), Label(label)) << label;
  }
  EXPECT_EQ(CString(u"TRADING RIGHTS"), Cell(V::kAccountRightList, 0, 1));
  EXPECT_EQ(CString(), Cell(V::kAccountRightList, 0, 2));
  // Row 0 gets its item data of -1 back along with its caption. The value is cast because item
  // data is unsigned.
  EXPECT_EQ(static_cast<DWORD_PTR>(-1), view_->GetList(V::kAccountRightList).GetItemData(0));
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(CString(), Cell(V::kClientLimitList, row, 2));
    EXPECT_EQ(CString(), Cell(V::kAccountTypeList, row, 4));
  }
  for (UINT button : {V::kAccountActiveButton, V::kTradeExecMailButton, V::kClientNoticeButton}) {
    EXPECT_FALSE(view_->GetStateButton(button).IsWindowVisible()) << button;
    EXPECT_EQ(0, view_->GetStateValue(button)) << button;
  }
  EXPECT_TRUE(view_->GetMarginLimits().empty());
  EXPECT_EQ(0u, view_->GetPendingUpdates().size());
  // A late reply of the cleared account's requests shows nothing.
  AnswerInfo({{}}, 1);
  AnswerInfo({{}}, 2);
  EXPECT_EQ(CString(), Label(V::kEnglishName));
}

TEST_F(ClientInfoViewTest, NoticesAndSettingsShowTheirStateButtons) {
  tag_CLIENT_NOTICE_LIST_RSP notices;
  // The notice fields are worded in the negative, so a 0 turns the button ON with state 1, while
  // the 1 in the other field leaves its button at OFF with state 0.
  notices.ExeNotReceive = 0;
  notices.LogonNotReceive = 1;
  view_->HandleClientNoticeList(&notices, 5);
  EXPECT_EQ(1, view_->GetStateValue(V::kTradeExecMailButton));
  EXPECT_EQ(0, view_->GetStateValue(V::kClientNoticeButton));
  EXPECT_EQ(CString(u"ON"), Caption(V::kTradeExecMailButton));
  EXPECT_EQ(CString(u"OFF"), Caption(V::kClientNoticeButton));
  EXPECT_TRUE(view_->GetStateButton(V::kClientNoticeButton).IsWindowVisible());
  notices.ExeNotReceive = 1;
  view_->HandleClientNoticeList(&notices, 5);
  EXPECT_EQ(1, view_->GetStateValue(V::kTradeExecMailButton)) << "a later 1 keeps the state";
  tag_ACCOUNT_SETTING_LIST_RSP settings;
  std::strcpy(settings.StatusFlag, "10");
  view_->HandleAccountSettingList(&settings, 0);
  EXPECT_EQ(CString(u"YES"), Caption(V::kEkycButton));
  tag_ACCOUNT_NOTICESETTING_LIST_RSP notice_setting;
  // This field is worded in the positive, unlike the two of the client notices: a 1 gives state 1.
  notice_setting.RecAEInputOrder = 1;
  view_->HandleAccountNoticeSettingList(&notice_setting, 0);
  EXPECT_EQ(1, view_->GetStateValue(V::kNoticeIncludeAeButton));
  // A null reply has to be tolerated. No check follows, so the test asks only that the call
  // returns.
  view_->HandleClientNoticeList(nullptr, 0);
}

TEST_F(ClientInfoViewTest, TheAccountActiveStateFollowsTheRowsStatus) {
  LoadMarkets({{.status = 0}});
  EXPECT_EQ(0, view_->GetStateValue(V::kAccountActiveButton));
  EXPECT_EQ(CString(u"OFF"), Caption(V::kAccountActiveButton));
  EXPECT_EQ(RGB(255, 0, 0), view_->GetStateButton(V::kAccountActiveButton).m_crFace);
  // The tab is cleared between the two loads, so the Active state comes from the second row alone
  // and not from what the first left behind.
  view_->ClearData();
  LoadMarkets({{.status = 1}});
  EXPECT_EQ(CString(u"Active"), Caption(V::kAccountActiveButton));
  EXPECT_EQ(RGB(255, 215, 0), view_->GetStateButton(V::kAccountActiveButton).m_crFace);
  EXPECT_TRUE(view_->GetStateButton(V::kAccountActiveButton).IsWindowVisible());
}

TEST_F(ClientInfoViewTest, TheClockYearIsTheServersOnceKnown) {
  SYSTEMTIME now{};
  // Until the server has answered, the year is that of this machine's clock in UTC, so the
  // expected value is read with GetSystemTime and not with the local time call.
  GetSystemTime(&now);
  EXPECT_EQ(now.wYear, view_->GetDisplayYear());
  tagSYSTEM_SETTING_REQUESTQUERY_RSP clock;
  clock.TotalItem = 1;
  // The year is made of the first four digits of the clock text, 2024 here.
  std::strcpy(clock.Clock, "20240301093000000");
  view_->HandleSystemSettingRequestQuery(new CApiDataSystemClock(&clock));
  EXPECT_EQ(2024, view_->GetDisplayYear());
}

TEST_F(ClientInfoViewTest, ContainsStringComparesWholeTextsWithCase) {
  EXPECT_TRUE(CClientInfoView::ContainsString({u"A", u"B"}, u"B"));
  EXPECT_FALSE(CClientInfoView::ContainsString({u"A", u"B"}, u"b"));
}

}  // namespace
}  // namespace account_testing
