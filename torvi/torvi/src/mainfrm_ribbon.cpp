// The ribbon: the application menu, the "View" and "Preference" categories, the tab row,
// the quick access toolbar, the texts per language, the Windows menu, the order sounds and
// the preference controls, and the commands that sit with them.
#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/ribbon/ribbon_elements.h"
#include "mfc/ribbon/ribbon_panel.h"
#include "mfc/wait_cursor.h"
#include "sign_on/change_password_dialog.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/ribbon_texts.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/torvi_rlabel.h"
#include "win32/code_page.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"
#include "win32/menu.h"
#include "win32/shell.h"
#include "win32/system_metrics.h"
#include "win32/tchar.h"

namespace {

namespace cmd = torvi::cmd;
using torvi::CaptionOf;
using torvi::LanguageText;
using torvi::frame::SignedOnAccount;

// The frame's image lists and the categories' element images.
constexpr UINT kApplicationButtonImage = 30005;
constexpr UINT kPanelImages = 30006;
// The ids 30122 and 30119 are used twice, here as the frame's 32 by 32 pane icons and below as the
// large images of the categories, so a change to either resource shows in both places.
constexpr UINT kPaneIcons = 30122;
constexpr UINT kSecondPaneIcons = 30119;
constexpr UINT kViewSmallImages = 30124;
constexpr UINT kViewLargeImages = 30122;
constexpr UINT kMainSmallImages = 30121;
constexpr UINT kMainLargeImages = 30119;
const CSize kApplicationButtonSize(45, 45);
// The panels' icons in the panel list.
constexpr int kDefaultPanelIcon = 6;
// The connection labels' state icons: not connected, connected, and a third state.
constexpr UINT kLabelIcons[] = {IDI_CONNECTION_OFF, IDI_CONNECTION_ON, IDI_CONNECTION_THIRD};
// The black look draws the labels white.
constexpr UINT kBlackLook = 30075;
// The Layout button's menu per language, and the style button's.
constexpr UINT kLayoutMenus[] = {44436, 44677, 44676};
// Both menu tables are indexed through StyleMenuIndex, so the order of their entries is the order
// of the language numbers: language 1 takes 32992 and language 2 takes 32991.
constexpr UINT kStyleMenus[] = {32990, 32992, 32991};
constexpr UINT kLanguageLabelText = 44076;
constexpr UINT kClientAccountDropDown = cmd::kClientAccountMenu;

// The order sounds with a check box: its command and its flag (CMainFrame::kSoundCount).
struct OrderSound {
  UINT command;
  // Index into m_bSoundFlags and m_nSoundCounters. It has to agree with the order of the flags
  // array in ReadPreferenceControls, which fills both from the stored settings.
  int flag;
  // The setter that OnSoundCommand calls through this pointer to store the new state.
  void (CConfigData::*set)(int);
};
// Indexes 3 and 7 have no row. ReadPreferenceControls still fills them, from the approval and the
// event alert settings, but a command without a row is ignored by OnSoundCommand and
// OnUpdateSoundCommand.
constexpr OrderSound kOrderSounds[] = {
    {cmd::kFilledSound, 0, &CConfigData::SetEnableFilledOrderSound},
    {cmd::kQueueSound, 1, &CConfigData::SetEnableQueueOrderSound},
    {cmd::kCancelledSound, 2, &CConfigData::SetEnableCancelledOrderSound},
    {cmd::kCreditNewSound, 4, &CConfigData::SetEnableCreditNewOrderSound},
    {cmd::kRejectSound, 5, &CConfigData::SetEnableRejectOrderSound},
    {cmd::kAmendSound, 6, &CConfigData::SetEnableAmendOrderSound},
};

// Gives null for a command that is not in the table, which both callers test for. The result
// points into a constant table and stays valid.
const OrderSound* FindOrderSound(UINT command) {
  for (const OrderSound& sound : kOrderSounds) {
    if (sound.command == command) return &sound;
  }
  return nullptr;
}

// A text of the program's own string table.
CString OwnText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Any language number other than 1 or 2 falls back to entry 0, so the menu tables are never read
// out of range.
int StyleMenuIndex(int language) { return language == 1 ? 1 : language == 2 ? 2 : 0; }

CMFCRibbonButton* LargeButton(UINT id, const CString& text, int image) {
  // One index serves both the small and the large image list, so the two lists of a category must
  // keep their pictures in the same order. An index of -1 means no image.
  auto* button = new CMFCRibbonButton(id, text, image, image);
  button->SetAlwaysLargeImage(TRUE);
  return button;
}

// The pane table's buttons of `group`: large buttons and own-size buttons of `panel`, hidden
// commands of `category`.
void AddRibbonGroup(CMFCRibbonCategory& category, CMFCRibbonPanel& panel, torvi::RibbonGroup group) {
  for (const torvi::RibbonButton& row : torvi::RibbonButtonsOf(group)) {
    // A fixed text wins over the text id, so a row with a fixed text starts with the same wording
    // in each language.
    const CString text = row.fixed_text != nullptr ? CString(row.fixed_text) : LanguageText(row.text_id);
    switch (row.place) {
      case torvi::RibbonPlace::kLarge:
        panel.Add(LargeButton(row.command, text, row.image));
        break;
      case torvi::RibbonPlace::kHidden:
        // A hidden element belongs to the category without a place on a panel: the ribbon knows
        // the command with its text and image, but draws no button for it.
        category.AddHidden(new CMFCRibbonButton(row.command, text, row.image, row.image));
        break;
      case torvi::RibbonPlace::kSmall:
        panel.Add(new CMFCRibbonButton(row.command, text, row.image, row.image));
        break;
    }
  }
}

void MarkLarge(CMFCRibbonPanel& panel) {
  for (int i = 0; i < panel.GetCount(); ++i) {
    // The cast gives null for labels and other elements that are not buttons, and these are passed
    // over.
    if (auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, panel.GetElement(i))) button->SetAlwaysLargeImage(TRUE);
  }
}

// An element's text from the element-to-text table, cut at its first line break.
CString TableText(UINT id, int language) {
  CString text = CaptionOf(LanguageText(torvi::RibbonTextId(id)), false);
  // The texts of languages 1 and 2 lose their spaces for this one button; the English text keeps
  // them.
  if (id == kClientAccountDropDown && (language == 1 || language == 2)) text.Remove(u' ');
  return text;
}

// The drop-down buttons whose menus are the program's own, in English: in another language
// their lines take the element-to-text table's texts, where the language library has them.
constexpr struct {
  // The button's id and the menu it opens. BuildViewCategory sets the same menus by number when it
  // makes the buttons, so a menu changed there must be changed here too, or the next retexting
  // puts the old one back.
  UINT button;
  UINT menu;
} kDropDownMenus[] = {{cmd::kClientAccountMenu, 415},
                      {cmd::kInstrumentTransfer, 44799},
                      {cmd::kPriceDepthMenu, 30120},
                      {cmd::kTickerMenu, 30112},
                      {cmd::kKChartMenu, 30113}};

void RetextDropDownMenus(CMFCRibbonBar& ribbon, int language) {
  for (const auto& drop_down : kDropDownMenus) {
    CMFCRibbonElementArray elements;
    // Several elements can carry the same id, so all matches are collected instead of taking the
    // first.
    ribbon.GetElementsByID(drop_down.button, elements);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
      auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, elements[i]);
      // An element with the id but no menu is left alone, such as the hidden kInstrumentTransfer
      // button that BuildViewCategory adds beside the visible one. Giving it a menu would turn a
      // plain command into a drop-down.
      if (button == nullptr || button->GetMenu() == nullptr) continue;
      // Loading the menu afresh brings back the English lines, which is why language 0 can stop
      // right after it. Without this, a change from Chinese to English would keep the Chinese
      // lines.
      button->SetMenu(drop_down.menu);
      if (language == 0) continue;
      // The handle has to be read after SetMenu, because that call has just replaced the button's
      // menu.
      const HMENU menu = button->GetMenu();
      for (int line = 0; menu != nullptr && line < ::GetMenuItemCount(menu); ++line) {
        const UINT command = ::GetMenuItemID(menu, line);
        // GetMenuItemID gives 0 for a separator and -1 for a line that opens a submenu. Neither
        // has a command whose text could be looked up.
        if (command == 0 || command == static_cast<UINT>(-1)) continue;
        const CString text = TableText(command, language);
        // The line is addressed by position and gets its own command id again, so only the text
        // changes. A line without a translation keeps its English text.
        if (!text.IsEmpty()) ::ModifyMenuW(menu, static_cast<UINT>(line), MF_BYPOSITION | MF_STRING, command, text);
      }
    }
  }
}

void Retext(CMFCRibbonBaseElement& element, const CString& text) {
  // An empty text means that the language library has nothing for the element, so its present text
  // stays rather than leaving a blank button.
  if (text.IsEmpty()) return;
  element.SetText(text);
  // The tooltip and the description are cleared because they could still be in the previous
  // language.
  element.SetToolTipText(u"");
  element.SetDescription(u"");
}

}  // namespace

CTorviRLabel* CMainFrame::GetConnectionLabel(int kind) const {
  // The kind can come from a server status entry, so it is checked against the array on both
  // sides. Anything outside gives null, and ApplyConnectionStatus then skips the entry.
  return kind >= 0 && kind < static_cast<int>(std::size(m_pConnectionLabels)) ? m_pConnectionLabels[kind] : nullptr;
}

// The event alert and underlying combos can be reached here although no panel shows them. Null
// means that the id is not one of these combos.
CMFCRibbonComboBoxEx* CMainFrame::GetPreferenceCombo(UINT id) const {
  switch (id) {
    case cmd::kDateFormat:
      return m_pDateFormatCombo;
    case cmd::kTimeFormat:
      return m_pTimeFormatCombo;
    case cmd::kEventAlertTime:
      return m_pEventAlertCombo;
    case cmd::kUnderlyingTime:
      return m_pUnderlyingCombo;
    default:
      return nullptr;
  }
}

CMFCRibbonEditEx* CMainFrame::GetPreferenceEdit(UINT id) const {
  switch (id) {
    case cmd::kQtySpread:
      return m_pQtySpreadEdit;
    case cmd::kMinQty:
      return m_pMinQtyEdit;
    case cmd::kMaxQty:
      return m_pMaxQtyEdit;
    default:
      return nullptr;
  }
}

int CMainFrame::BuildRibbon() {
  // Without a ribbon window nothing is built and the caller gets -1; otherwise the result is 0.
  if (!m_wndRibbonBar.GetSafeHwnd()) return -1;
  // The order of these steps matters. The panels take their icons from the images loaded first.
  // The next three steps append to the title id lists, which ApplyRibbonLanguage later reads by
  // position. The status callback comes last because it writes to the labels that BuildTabRow
  // makes.
  LoadRibbonImages();
  BuildApplicationMenu();
  BuildViewCategory();
  BuildPreferenceCategory();
  BuildTabRow();
  SetQuickAccessToolbar();
  if (const CTORVIApp* app = CTORVIApp::Get()) m_wndRibbonBar.SetMaximizeMode(app->m_nMaxRibbon != 0, this);
  ConnectToServerStatus();
  return 0;
}

void CMainFrame::LoadRibbonImages() {
  // The image size is set before loading because it decides how the bitmap strip is cut into
  // single images.
  m_PanelImages.SetImageSize(CSize(16, 16));
  m_PanelImages.Load(kPanelImages);
  m_PaneIcons.SetImageSize(CSize(32, 32));
  m_PaneIcons.Load(kPaneIcons);
  m_SecondPaneIcons.SetImageSize(CSize(32, 32));
  m_SecondPaneIcons.Load(kSecondPaneIcons);
}

CString CMainFrame::InformationLine() const {
  CString line;
  // Text 47003 is a format string and must hold two string specifiers, the first for the signed-on
  // account and the second for text 47001. GetString is needed because the arguments are variadic.
  line.Format(LanguageText(47003), SignedOnAccount().GetString(), LanguageText(47001).GetString());
  return line;
}

void CMainFrame::BuildApplicationMenu() {
  m_MainButton.SetImage(kApplicationButtonImage);
  // The ribbon shows the part before the line break and takes the part after it as the key tip.
  // Here that means no text and the key f; the language buttons use the same form with E, W and C.
  m_MainButton.SetText(u"\nf");
  m_MainButton.SetDescription(LanguageText(44110));
  m_wndRibbonBar.SetApplicationButton(&m_MainButton, kApplicationButtonSize);
  const CString title = LanguageText(30078);
  m_pMainPanel = m_wndRibbonBar.AddMainCategory(title, kMainSmallImages, kMainLargeImages);
  // Entry 0 of both lists belongs to the main category and its panel. ApplyRibbonLanguage starts
  // its walk with the main category, so leaving out either entry would shift the titles of all
  // that follow.
  m_arCategoryTitleIds.Add(30078);
  m_arPanelTitleIds.Add(30078);
  CMFCRibbonMainPanel& panel = *m_pMainPanel;
  panel.Add(new CMFCRibbonButtonNoIconTip(cmd::kLogin, OwnText(30437), 0));
  panel.Add(new CMFCRibbonButtonNoIconTip(ID_LOG_OUT, OwnText(30438), 1));
  panel.Add(new CMFCRibbonSeparator(TRUE));
  m_pLanguageButton = new CMFCRibbonButton(cmd::kLanguageMenu, LanguageText(30499), 3);
  // The button has no action of its own: a click anywhere on it opens the language list.
  m_pLanguageButton->SetDefaultCommand(FALSE);
  m_pLanguageLabel = new CMFCRibbonLabel(LanguageText(kLanguageLabelText));
  // The label sits inside the language button, and ApplyRibbonLanguage looks only at the direct
  // elements of a panel. It is therefore listed here with its text id and gets its new text from
  // this list.
  m_arElementTexts.push_back({m_pLanguageLabel, kLanguageLabelText});
  m_pLanguageButton->AddSubItem(m_pLanguageLabel);
  m_pLanguageButton->AddSubItem(new CMFCRibbonButtonNoIconTip(cmd::kMenuEnglish, OwnText(30440), 13));
  m_pLanguageButton->AddSubItem(new CMFCRibbonButtonNoIconTip(cmd::kMenuSimplifiedChinese, OwnText(30441), 14));
  m_pLanguageButton->AddSubItem(new CMFCRibbonButtonNoIconTip(cmd::kMenuTraditionalChinese, OwnText(30442), 15));
  panel.Add(m_pLanguageButton);
  panel.Add(new CMFCRibbonSeparator(TRUE));
  panel.Add(new CMFCRibbonButtonNoIconTip(cmd::kPreference, u"&Preferenc&e", 4));
  panel.Add(new CMFCRibbonSeparator(TRUE));
  if (m_bHelpButtonShown) panel.Add(new CMFCRibbonButtonNoIconTip(m_nHelpButtonId, OwnText(30444), 5));
  panel.Add(new CMFCRibbonButtonNoIconTip(cmd::kAbout, OwnText(30445), 6));
  if (m_bCompanyButtonShown) {
    // The image index is itself a text of the language library, turned into a number. A text that
    // does not start with a number gives 0, the first image.
    panel.Add(new CMFCRibbonButtonNoIconTip(m_nCompanyButtonId, OwnText(30446), _wtoi(LanguageText(47005))));
  }
  panel.Add(new CMFCRibbonSeparator(TRUE));
  panel.AddRecentFilesList(InformationLine(), 300);
  panel.AddToBottom(new CMFCRibbonMainPanelButton(ID_APP_EXIT, u"E&xit", 27));
}

void CMainFrame::BuildViewCategory() {
  CMFCRibbonCategory* view =
      m_wndRibbonBar.AddCategory(CaptionOf(LanguageText(30486), false), kViewSmallImages, kViewLargeImages);
  // The return comes before the title id is added, so a category that could not be made leaves no
  // entry in the lists.
  if (view == nullptr) return;
  view->SetKeys(u"v");
  m_arCategoryTitleIds.Add(30486);
  // Panels are made through this helper so that the title id is appended together with the panel.
  // A panel added directly would take the title of the next one after a language change.
  const auto add_panel = [&](UINT title_id, const char16_t* keys, int icon) {
    CMFCRibbonPanel* panel = view->AddPanel(CaptionOf(LanguageText(title_id), false), m_PanelImages.ExtractIcon(icon),
                                            RUNTIME_CLASS(CMFCRibbonPanelEx));
    if (keys != nullptr) panel->SetKeys(keys);
    m_arPanelTitleIds.Add(title_id);
    return panel;
  };
  const auto hidden = [&](UINT id, const CString& text, int image) {
    view->AddHidden(new CMFCRibbonButton(id, text, image, image));
  };

  using torvi::RibbonGroup;
  CMFCRibbonPanel* account = add_panel(30489, u"zp", 1);
  auto* client_account = LargeButton(kClientAccountDropDown, LanguageText(30500), -1);
  // RetextDropDownMenus looks for this button by its id and sets the same menu number from its own
  // table.
  client_account->SetMenu(415);
  account->Add(client_account);
  AddRibbonGroup(*view, *account, RibbonGroup::kAccountMenu);
  const CCommData::AccountRecord* record =
      CCommData::GetInstance()->GetAccountDetail(CCommData::GetInstance()->m_UserLogin.AccountID);
  // The transfer button and its hidden commands exist only for an account whose detail is found
  // and has bit 2 set. A flag of 3 passes, since 3 & 2 is 2, while a flag of 5 does not, since 5 &
  // 2 is 0.
  if (record != nullptr && (record->AccountTypeFlag & 2) != 0) {
    auto* transfer = LargeButton(cmd::kInstrumentTransfer, OwnText(cmd::kInstrumentTransfer), 20);
    transfer->SetMenu(44799);
    account->Add(transfer);
    hidden(cmd::kInstrumentTransfer, OwnText(cmd::kInstrumentTransfer), 20);
    hidden(cmd::kInstrumentTransferHistory, OwnText(cmd::kInstrumentTransferHistory), 4);
  }

  CMFCRibbonPanel* trades = add_panel(30490, u"td", kDefaultPanelIcon);
  AddRibbonGroup(*view, *trades, RibbonGroup::kTrades);

  CMFCRibbonPanel* entry = add_panel(30491, u"td", kDefaultPanelIcon);
  AddRibbonGroup(*view, *entry, RibbonGroup::kOrderEntry);

  CMFCRibbonPanel* market = add_panel(30492, u"mk", kDefaultPanelIcon);
  AddRibbonGroup(*view, *market, RibbonGroup::kMarketPrices);
  // Elements stand on the panel in the order they are added, so this button comes between the
  // market prices group and the market messages.
  auto* depth = LargeButton(cmd::kPriceDepthMenu, LanguageText(30503), 8);
  depth->SetMenu(30120);
  market->Add(depth);
  AddRibbonGroup(*view, *market, RibbonGroup::kPriceDepthMenu);
  AddRibbonGroup(*view, *market, RibbonGroup::kMarketMessages);

  CMFCRibbonPanel* chart = add_panel(30493, u"zp", kDefaultPanelIcon);
  auto* ticker = LargeButton(cmd::kTickerMenu, LanguageText(30504), 28);
  ticker->SetMenu(30112);
  chart->Add(ticker);
  AddRibbonGroup(*view, *chart, RibbonGroup::kTickerMenu);
  auto* kchart = LargeButton(cmd::kKChartMenu, LanguageText(30505), 10);
  kchart->SetMenu(30113);
  chart->Add(kchart);
  chart->Add(LargeButton(cmd::kAdvKChart, OwnText(30591), 66));

  CMFCRibbonPanel* alerts = add_panel(44625, u"tt", kDefaultPanelIcon);
  AddRibbonGroup(*view, *alerts, RibbonGroup::kTools);

  CMFCRibbonPanel* windows = add_panel(ID_WINDOWS_BUTTON, u"zp", 18);
  // The button is kept in a member because RebuildOpenedWindowMenu replaces its entries whenever
  // the list of windows has to be renewed.
  m_pWindowsButton = LargeButton(ID_WINDOWS_BUTTON, LanguageText(ID_WINDOWS_BUTTON), 34);
  m_pWindowsButton->SetMenu(IDR_WINDOWS_MENU);
  windows->Add(m_pWindowsButton);
  // This marks every button placed so far, including those the pane table adds at their own size,
  // so these also become large in this category. The Layout button is added afterwards, but
  // LargeButton has already marked it.
  for (int i = 0; i < view->GetPanelCount(); ++i) MarkLarge(*view->GetPanel(i));
  auto* layout = LargeButton(ID_LAYOUT_BUTTON, OwnText(44435), 53);
  // The button starts with the menu of language 0; ApplyRibbonLanguage exchanges it for the menu
  // of the chosen language.
  layout->SetMenu(kLayoutMenus[0]);
  windows->Add(layout);
  hidden(cmd::kSaveLayout, u"Save Layout", 68);
  hidden(cmd::kLoadLayout, u"Load Layout", 67);
  hidden(cmd::kFuturesView, OwnText(cmd::kFuturesView), 54);
  hidden(cmd::kOptionsView, OwnText(cmd::kOptionsView), 56);
  hidden(cmd::kGlobalView, OwnText(cmd::kGlobalView), 55);
  // This has to come last, since it finds the drop-down buttons by searching the ribbon for their
  // ids.
  RetextDropDownMenus(m_wndRibbonBar, CConfigData::GetInstance()->GetLangue());
}

void CMainFrame::BuildPreferenceCategory() {
  // The labels are taken by position and must be filled in before this runs: 0 to 3 for the
  // combos, 4 to 6 for the edits and 7 for the sound check boxes.
  const CString* labels = m_strPreferenceLabels;
  m_pDateFormatCombo = new CMFCRibbonComboBoxEx(cmd::kDateFormat, FALSE, 80, labels[0]);
  m_pTimeFormatCombo = new CMFCRibbonComboBoxEx(cmd::kTimeFormat, FALSE, 80, labels[1]);
  m_pEventAlertCombo = new CMFCRibbonComboBoxEx(cmd::kEventAlertTime, FALSE, 60, labels[2]);
  m_pUnderlyingCombo = new CMFCRibbonComboBoxEx(cmd::kUnderlyingTime, FALSE, 60, labels[3]);
  m_pQtySpreadEdit = new CMFCRibbonEditEx(cmd::kQtySpread, 60, labels[4]);
  m_pMinQtyEdit = new CMFCRibbonEditEx(cmd::kMinQty, 60, labels[5]);
  m_pMaxQtyEdit = new CMFCRibbonEditEx(cmd::kMaxQty, 60, labels[6]);
  m_pSoundCheck = new CMFCRibbonCheckBox(cmd::kFilledSound, labels[7]);
  // Made and filled, but no panel shows them.
  m_UnplacedElements.emplace_back(m_pEventAlertCombo);
  // A panel owns the elements added to it. These have no panel, so this list holds them, and
  // ReadPreferenceControls can go on filling them through the member pointers.
  m_UnplacedElements.emplace_back(m_pUnderlyingCombo);
  m_UnplacedElements.emplace_back(m_pQtySpreadEdit);
  m_UnplacedElements.emplace_back(m_pMinQtyEdit);
  m_UnplacedElements.emplace_back(m_pMaxQtyEdit);

  CMFCRibbonCategory* preference =
      m_wndRibbonBar.AddCategory(CaptionOf(OwnText(30488), false), kMainSmallImages, kMainLargeImages);
  if (preference == nullptr) return;
  preference->SetKeys(u"p");
  m_arCategoryTitleIds.Add(30488);
  const auto add_panel = [&](UINT title_id, const CString& title) {
    CMFCRibbonPanel* panel = preference->AddPanel(CaptionOf(title, false), m_PanelImages.ExtractIcon(kDefaultPanelIcon),
                                                  RUNTIME_CLASS(CMFCRibbonPanelEx));
    m_arPanelTitleIds.Add(title_id);
    return panel;
  };

  CMFCRibbonPanel* language = add_panel(44022, OwnText(44022));
  language->SetKeys(u"pf");
  language->Add(new CMFCRibbonButton(cmd::kEnglish, OwnText(44019) + u"\nE", 3, 3));
  language->Add(new CMFCRibbonButton(cmd::kTraditionalChinese, OwnText(44020) + u"\nW", 15, 15));
  language->Add(new CMFCRibbonButton(cmd::kSimplifiedChinese, OwnText(44021) + u"\nC", 14, 14));

  // The panel and its title id are both added only for type 1, so the positions in the title list
  // stay right with and without it.
  if (CCommData::GetInstance()->GetAutoReverseType() == 1) {
    CMFCRibbonPanel* reverse = add_panel(44913, LanguageText(44913));
    AddRibbonGroup(*preference, *reverse, torvi::RibbonGroup::kAutoReverse);
  }

  CMFCRibbonPanel* format = add_panel(44023, OwnText(44023));
  format->Add(new CMFCRibbonLabel(u""));
  // The position of an item is the value kept in the settings, because ReadPreferenceControls
  // passes GetDateFormatW straight to SelectItem: a stored 1 shows DD-MM-YYYY. Reordering the
  // items would change the meaning of stored settings. The same holds for the time format.
  for (const char16_t* item : {u"YYYY-MM-DD", u"DD-MM-YYYY", u"MM-DD-YYYY"}) m_pDateFormatCombo->AddItem(item);
  m_pDateFormatCombo->SelectItem(0);
  format->Add(m_pDateFormatCombo);
  format->Add(new CMFCRibbonLabel(u""));
  for (const char16_t* item : {u"24 Hours", u"12 Hours"}) m_pTimeFormatCombo->AddItem(item);
  m_pTimeFormatCombo->SelectItem(0);
  format->Add(m_pTimeFormatCombo);

  m_pSoundPanel = add_panel(44028, LanguageText(44028));
  m_pSoundPanel->Add(m_pSoundCheck);
  for (UINT id : {cmd::kQueueSound, cmd::kCancelledSound, cmd::kCreditNewSound, cmd::kRejectSound, cmd::kAmendSound}) {
    // The check boxes all begin with the same label. Their ids tell them apart, and
    // ApplyRibbonLanguage uses the id to give each its own text.
    m_pSoundPanel->Add(new CMFCRibbonCheckBox(id, labels[7]));
  }
  m_pSoundPanel->Add(new CMFCRibbonCheckBox(cmd::kEventAlertSound, LanguageText(44056)));

  CMFCRibbonPanel* modes = add_panel(44368, LanguageText(44368));
  modes->Add(new CMFCRibbonButton(ID_SWITCH_TO_FLOATING, LanguageText(44365), 18, 18));
  modes->Add(new CMFCRibbonButton(ID_SWITCH_TO_MDI, LanguageText(44366), 18, 18));

  CMFCRibbonPanel* settings = add_panel(44487, LanguageText(44487));
  AddRibbonGroup(*preference, *settings, torvi::RibbonGroup::kSettings);

  // The stored values can be selected only once the combos have their items; this also overrides
  // the first items selected above.
  ReadPreferenceControls();
}

void CMainFrame::ReadPreferenceControls() {
  CConfigData* config = CConfigData::GetInstance();
  m_nLanguage = config->GetLangue();
  // The null tests let this run when a control has not been made, since OnPreferencesApplied calls
  // it too.
  if (m_pDateFormatCombo) m_pDateFormatCombo->SelectItem(config->GetDateFormatW());
  if (m_pTimeFormatCombo) m_pTimeFormatCombo->SelectItem(config->GetTimeFormatW());
  if (m_pEventAlertCombo) m_pEventAlertCombo->SelectItem(config->GetEventAlertDisplayTimeInterval());
  if (m_pUnderlyingCombo) m_pUnderlyingCombo->SelectItem(config->GetUnderlyingDeatafeedDisplayTimeInterval());
  const auto number = [](int value) {
    CString text;
    text.Format(u"%d", value);
    return text;
  };
  if (m_pQtySpreadEdit) m_pQtySpreadEdit->SetEditText(number(config->GetQtySpread()));
  if (m_pMinQtyEdit) m_pMinQtyEdit->SetEditText(number(config->GetMinQty()));
  if (m_pMaxQtyEdit) m_pMaxQtyEdit->SetEditText(number(config->GetMaxQty()));
  // The order of this list defines the sound indexes used in kOrderSounds, so a new flag has to be
  // placed with that table in mind.
  const int flags[kSoundCount] = {
      config->GetEnableFilterOrderSound(),    config->GetEnableQueueOrderSound(),
      config->GetEnableCancelledOrderSound(), config->GetEnableApprovalledOrderSound(),
      config->GetEnableCreditNewOrderSound(), config->GetEnableRejectOrderSound(),
      config->GetEnableAmendOrderSound(),     config->GetEnableEventAlertSound(),
  };
  for (int i = 0; i < kSoundCount; ++i) {
    m_bSoundFlags[i] = flags[i] != 0;
    // An odd counter means on and an even one off. A sound that is on starts at 3, and the next
    // command raises it to 4, which is off; one that is off starts at 2 and goes to 3, which is
    // on.
    m_nSoundCounters[i] = m_bSoundFlags[i] ? 3 : 2;
  }
}

void CMainFrame::BuildTabRow() {
  // The button has id 0, which the retexting by id passes over, so ApplyRibbonLanguage sets its
  // texts through the member pointer.
  m_pStyleButton = new CMFCRibbonButton(0, LanguageText(30099), -1, -1);
  m_pStyleButton->SetToolTipText(LanguageText(30100));
  m_pStyleButton->SetDescription(LanguageText(30101));
  SetStyleMenu(CConfigData::GetInstance()->GetLangue());
  m_wndRibbonBar.AddToTabs(m_pStyleButton);

  // This product always shows the server notice icon.
  const HICON notice = static_cast<HICON>(LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(kNoticeIcon), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  m_hNoticeIcon = notice;
  m_pNoticePane = new MfcRibbonStatuMessageBarPane(this, ID_SHOW_NEXT_NOTICE, u"", notice);
  m_wndRibbonBar.AddToTabs(m_pNoticePane);

  const char16_t* texts[] = {u"Trade         ", u"Price              ", u"Chart             "};
  HICON icons[std::size(kLabelIcons)] = {};
  for (std::size_t i = 0; i < std::size(kLabelIcons); ++i) {
    // The icons are loaded as shared, so the system owns them: all the labels can use the same
    // handles and nobody may destroy them.
    icons[i] = static_cast<HICON>(
        LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(kLabelIcons[i]), IMAGE_ICON, 16, 16, LR_SHARED));
  }
  for (int kind = 0; kind < 3; ++kind) {
    auto* label = new CTorviRLabel(texts[kind], icons[0], 0);
    // The position is the state number: ApplyConnectionStatus sets 0 for the first icon and 1 for
    // the second.
    label->SetStateIcons(icons[0], icons[1], icons[2]);
    // The kind is at once the index in m_pConnectionLabels, the offset of the command and text
    // ids, and the type of a server status entry. These numberings have to stay the same.
    label->SetID(cmd::kFirstConnectionLabel + kind);
    label->SetText(OwnText(cmd::kFirstConnectionLabel + kind));
    label->SetTextColor(m_nAppLook == kBlackLook ? RGB(255, 255, 255) : RGB(0, 0, 0));
    m_pConnectionLabels[kind] = label;
    // The ribbon takes over the label, and m_pConnectionLabels only points to it for later changes
    // of state and text.
    m_wndRibbonBar.AddToTabs(label);
  }
  m_wndRibbonBar.AddToTabs(new CMFCRibbonButton(ID_APP_ABOUT, u"\na", m_PanelImages.ExtractIcon(0)));
}

void CMainFrame::SetStyleMenu(int language) {
  // There is nothing to set until BuildTabRow has made the button.
  if (m_pStyleButton == nullptr) return;
  m_pStyleButton->RemoveAllSubItems();
  // The FALSE makes the button open its menu on any click instead of running a command, and the
  // TRUE aligns the menu to the right.
  m_pStyleButton->SetMenu(kStyleMenus[StyleMenuIndex(language)], FALSE, TRUE);
}

void CMainFrame::SetQuickAccessToolbar() {
  if (!m_wndRibbonBar.GetSafeHwnd()) return;
  CList<UINT, UINT> commands;
  for (UINT id : {ID_LOG_OUT, cmd::kLogin, cmd::kHelp, cmd::kAbout}) commands.AddTail(id);
  // This sets the whole list of commands, so one that is missing from the loop above is not on the
  // toolbar.
  m_wndRibbonBar.SetQuickAccessCommands(commands, TRUE);
}

void CMainFrame::ConnectToServerStatus() {
  ServerConnectStatus* status = UITorviApiDelegate::GetInstance()->GetServerConnectStatus();
  if (status == nullptr) return;
  // The callback is bound to the plain frame pointer, so the registration must not outlive the
  // frame. The member keeps hold of it, after release() has taken it out of the temporary that
  // would otherwise let go of it at the end of the statement.
  m_ConnectStatusConnection =
      status->RegisterStatusCallback(boost::bind(&CMainFrame::ApplyConnectionStatus, this, boost::placeholders::_1))
          .release();
}

void CMainFrame::ApplyConnectionStatus(ServerConnectStatus* status) {
  if (status == nullptr) return;
  const std::vector<ServerConnectStatus::ServerStatusEntry> entries = status->GetServerStatusList();
  for (const auto& entry : entries) {
    if (CTorviRLabel* label = GetConnectionLabel(entry.type)) {
      // Every status other than connected is shown as not connected. If the list holds two entries
      // of one type, the later one decides.
      label->SetState(entry.status == ServerConnectStatus::STATUS_CONNECTED ? 1 : 0);
    }
  }
}

// Languages -----------------------------------------------------------------------------------

void CMainFrame::ApplyRibbonLanguage(int language) {
  // LanguageText takes no language number, so the resources must already be switched when this
  // runs. The parameter only chooses the menus and the rules for cutting texts.
  RebuildOpenedWindowMenu();
  if (m_pMainPanel != nullptr) m_pMainPanel->AddRecentFilesList(InformationLine(), 300);
  if (m_pStyleButton != nullptr) {
    m_pStyleButton->SetText(LanguageText(30099));
    m_pStyleButton->SetToolTipText(LanguageText(30100));
    m_pStyleButton->SetDescription(LanguageText(30101));
    SetStyleMenu(language);
  }
  // The FALSE makes the search include elements that are not visible, so the button is found while
  // another category is open.
  if (auto* layout = DYNAMIC_DOWNCAST(CMFCRibbonButton, m_wndRibbonBar.FindByID(ID_LAYOUT_BUTTON, FALSE))) {
    layout->RemoveAllSubItems();
    layout->SetMenu(kLayoutMenus[StyleMenuIndex(language)]);
  }
  RetextDropDownMenus(m_wndRibbonBar, language);
  if (m_pMainPanel != nullptr) {
    for (int i = 0; i < m_pMainPanel->GetCount(); ++i) {
      CMFCRibbonBaseElement* element = m_pMainPanel->GetElement(i);
      // Here the element's id is itself the text id, while the loop over the categories goes
      // through the element-to-text table.
      if (element->GetID() != 0) Retext(*element, CaptionOf(LanguageText(element->GetID()), false));
    }
  }
  // The main category first, then the categories in the ribbon's order, each panel taking
  // the next title of the list.
  std::vector<CMFCRibbonCategory*> categories;
  // The walk must follow the order in which the title ids were added: main category, View, then
  // Preference.
  if (CMFCRibbonCategory* main = m_wndRibbonBar.GetMainCategory()) categories.push_back(main);
  for (int i = 0; i < m_wndRibbonBar.GetCategoryCount(); ++i) categories.push_back(m_wndRibbonBar.GetCategory(i));
  int category_position = 0;
  int panel_position = 0;
  for (CMFCRibbonCategory* category : categories) {
    if (category_position < m_arCategoryTitleIds.GetSize()) {
      const CString name = CaptionOf(LanguageText(m_arCategoryTitleIds[category_position]), false);
      category->SetName(name);
      // The key tip follows the first letter of the new name, in lower case: for V the sum is 86 -
      // 65 + 97 = 118, which is v. A name that starts with another character, such as a Chinese
      // one, keeps the key set earlier.
      for (const char16_t key : {u'V', u'A', u'T', u'P'}) {
        if (!name.IsEmpty() && name[0] == key) {
          const char16_t keys[] = {static_cast<char16_t>(key - u'A' + u'a'), u'\0'};
          category->SetKeys(keys);
          break;
        }
      }
    }
    ++category_position;
    for (int p = 0; p < category->GetPanelCount(); ++p) {
      CMFCRibbonPanel* panel = category->GetPanel(p);
      const CString title =
          panel_position < m_arPanelTitleIds.GetSize() ? LanguageText(m_arPanelTitleIds[panel_position]) : CString();
      // The position moves on for every panel, also for one that is not a CMFCRibbonPanelEx and is
      // not renamed, so that the next panel still meets its own title.
      ++panel_position;
      if (auto* named = DYNAMIC_DOWNCAST(CMFCRibbonPanelEx, panel)) {
        named->SetName(CaptionOf(title, false));
        // The default button stands for the whole panel when there is too little room to show it,
        // so it needs the new title as well. It gets the title uncut, line break included.
        named->GetDefaultButton().SetText(title);
      }
      for (int e = 0; e < panel->GetCount(); ++e) {
        CMFCRibbonBaseElement* element = panel->GetElement(e);
        // Elements without a command id, such as separators and the empty labels, have no entry to
        // look up.
        if (element->GetID() != 0) Retext(*element, TableText(element->GetID(), language));
      }
    }
  }
  for (const ElementText& entry : m_arElementTexts) entry.element->SetText(LanguageText(entry.text_id));
  m_wndRibbonBar.Invalidate();
  // New texts have new widths, so repainting alone would leave the buttons at their old sizes.
  m_wndRibbonBar.ForceRecalcLayout();
}

void CMainFrame::ApplyStatusLabelLanguage(int) {
  for (int kind = 0; kind < 3; ++kind) {
    CTorviRLabel* label = m_pConnectionLabels[kind];
    if (label == nullptr) continue;
    const CString texts = LanguageText(cmd::kFirstConnectionLabel + kind);
    // A missing text leaves the label as it is, but UpdateText runs in either case.
    if (!texts.IsEmpty()) label->SetText(texts);
    label->UpdateText();
  }
}

void CMainFrame::OnLanguageCommand(UINT id) {
  // The buttons of the Preference category and the entries of the application menu both end here.
  // English is 0, Traditional Chinese is 1, and every other id counts as Simplified Chinese, 2.
  const int language = id == cmd::kEnglish || id == cmd::kMenuEnglish                         ? 0
                       : id == cmd::kTraditionalChinese || id == cmd::kMenuTraditionalChinese ? 1
                                                                                              : 2;
  m_nLanguage = language;
  CConfigData* config = CConfigData::GetInstance();
  config->SetLangue(language);
  // Saving comes before the reload at the end, which would otherwise bring back the old language.
  config->SavePreferenceInfo();
  // The resources are switched before OnLanguageChanged, so that texts fetched from there on are
  // in the new language.
  CResMgr::GetInstance()->SwitchLang(language);
  OnLanguageChanged(language, 0);
  config->LoadPreferenceInfo();
}

// The Windows menu ------------------------------------------------------------------------------

void CMainFrame::RebuildOpenedWindowMenu() {
  if (m_pWindowsButton == nullptr) return;
  m_pWindowsButton->RemoveAllSubItems();
  const auto add_item = [this](CDockablePane& pane, const CString& text) {
    const HICON icon = reinterpret_cast<HICON>(pane.SendMessage(WM_GETICON, ICON_SMALL, 0));
    // The entry carries the pane's control id as its command and is inserted at position 0, so the
    // list runs backwards. With the client account pane first and then panes A and B, the menu
    // shows B, A, client account.
    m_pWindowsButton->AddSubItem(new OpenedWindowMenuItemRibbonButton(static_cast<UINT>(pane.GetDlgCtrlID()), text,
                                                                      icon, FALSE, icon, FALSE, FALSE),
                                 0);
  };
  const auto frame_caption = [](CWnd& pane) {
    CString caption;
    // The title belongs to the frame window around the pane, so the parent is asked. A pane
    // without a parent gives an empty caption.
    if (CWnd* parent = pane.GetParent()) parent->GetWindowText(caption);
    return caption;
  };
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    add_item(*m_pClientAccountPane, frame_caption(*m_pClientAccountPane));
  }
  // Until the frame is ready only the client account pane can be listed.
  if (m_bFrameReady) {
    const PaneClassHooks& options_price = ModuleHooks().panes.options_price;
    for (CDockablePane* pane : GetVisiblePanesWithCharts()) {
      CString text = frame_caption(*pane);
      // The caption is compared in English, and this pane alone takes its menu text from the
      // language library.
      if (text == u"Cash Voucher") text = LanguageText(30501);
      // Both hooks are optional. The class is tested for null before IsKindOf uses it, and the
      // last test makes sure that there is a function to call.
      if (options_price.runtime_class != nullptr && pane->IsKindOf(options_price.runtime_class) &&
          options_price.symbol_class) {
        const CString symbol_class = options_price.symbol_class(*pane);
        // A pane with the symbol class ABC and the caption Prices is listed as "ABC -- Prices",
        // which tells several panes of this kind apart.
        if (!symbol_class.IsEmpty()) text = symbol_class + u" -- " + text;
      }
      add_item(*pane, text);
    }
  }
  // Added without a position, the separator goes to the end, below the windows.
  m_pWindowsButton->AddSubItem(new CMFCRibbonSeparator(TRUE));
}

// Order sounds, preferences and other ribbon commands ---------------------------------------------

void CMainFrame::OnSoundCommand(UINT id) {
  const OrderSound* sound = FindOrderSound(id);
  if (sound == nullptr) return;
  int& counter = m_nSoundCounters[sound->flag];
  ++counter;
  // The flag follows the parity of the counter, so each command turns the sound over, whatever
  // even or odd value the counter has reached.
  m_bSoundFlags[sound->flag] = counter % 2;
  CConfigData* config = CConfigData::GetInstance();
  (config->*(sound->set))(m_bSoundFlags[sound->flag]);
  // The setting is written out before it is read back, or the reload would undo the change.
  config->SavePreferenceInfo();
  config->LoadPreferenceInfo();
}

void CMainFrame::OnUpdateSoundCommand(CCmdUI* pCmdUI) {
  // The check mark is taken from the counter, not from the settings, and so changes as soon as the
  // command has run. A command outside the table is left untouched.
  if (const OrderSound* sound = FindOrderSound(pCmdUI->m_nID)) pCmdUI->SetCheck(m_nSoundCounters[sound->flag] % 2);
}

LRESULT CMainFrame::OnPreferencesApplied(WPARAM, LPARAM) {
  // Besides the controls, this sets the sound counters back to 2 or 3, in line with the settings
  // just applied.
  ReadPreferenceControls();
  return 0;
}

void CMainFrame::OnShellCommand(UINT id) {
  // The hook may be empty, and the command then does nothing.
  if (const auto& run = ModuleHooks().run_shell_command) run(*this, id);
}

void CMainFrame::OnOpenHelpAddress() {
  // The address is a text of the language library, so each language can have its own page. An
  // empty text means there is none to open.
  const CString address = LanguageText(47004);
  if (address.IsEmpty()) return;
  ShellExecuteW(nullptr, u"OPEN", address, nullptr, nullptr, SW_SHOWNORMAL);
}

// Passes the command on under the id that the last button of the tab row sends, so both open the
// same thing. SendMessage returns only after it has been handled.
void CMainFrame::OnAboutCommand() { SendMessage(WM_COMMAND, ID_APP_ABOUT); }

void CMainFrame::OnChangePassword() {
  CChangepsdDlg dialog(false, this);
  const sLoginInfo info = CCfgManager::Instance()->GetLoginInfo();
  // The network and the user are handed over before DoModal, because that call does not return
  // until the dialog is closed.
  dialog.FillNetInfoDate(CString(info.NetworkOptionCurrent));
  dialog.SetCurrentUser(CString(CCommData::GetInstance()->GetLogInitData().user.c_str()));
  dialog.DoModal();
}
