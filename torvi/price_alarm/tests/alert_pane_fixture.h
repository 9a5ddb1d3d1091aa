// The price alert pane docked in a test frame, over the test delegate's recording
// broadcasts, its requests recorded instead of sent.

#ifndef TORVI_PRICE_ALARM_TESTS_ALERT_PANE_FIXTURE_H_
#define TORVI_PRICE_ALARM_TESTS_ALERT_PANE_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "alert_test_support.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "testsupport/recording_broadcasts_for_testing.h"

namespace price_alarm_testing {

// The pane with its requests kept in `sent`, which outlives it: the pane deletes itself
// once its window is gone.
class RecordingAlertPane : public CPriceAlertDockPane {
 public:
  explicit RecordingAlertPane(std::vector<Handle>* sent) : sent_(sent) {}

 protected:
  void SendRequest(const Handle& handle) override { sent_->push_back(handle); }

 private:
  std::vector<Handle>* sent_;
};

// Switches the language library and the preference.
void UseLanguage(int language);
std::string Utf8(const CString& text);

class AlertPaneTest : public kit_testing::UiTest {
 protected:
  static constexpr UINT kPaneId = 44623;

  void SetUp() override;
  void TearDown() override;

  // Answers the list request with the items.
  void Load(const std::vector<ListItem>& items);
  std::string Cell(CGridTorviList& list, int row, int column);
  std::string UpCell(int row, int column) { return Cell(pane_->GetUpList(), row, column); }
  std::string DownCell(int row, int column) { return Cell(pane_->GetDownList(), row, column); }
  // The symbols of the down list's rows, in order.
  std::string DownSymbols();
  // A price push of the symbol at `last`, delivered as the data feed would.
  int Price(const std::string& symbol, double last);
  // The requests of a kind sent so far ("create", "amend", "delete", "list").
  size_t Sent(const char* kind) const;
  void WritePicture(HWND window, const std::string& name);

  testsupport::RecordingDelegateForTesting delegate_;
  std::vector<CPriceAlertCore::Handle> sent_;
  CFrameWndEx* frame_ = nullptr;
  RecordingAlertPane* pane_ = nullptr;
};

}  // namespace price_alarm_testing

#endif  // TORVI_PRICE_ALARM_TESTS_ALERT_PANE_FIXTURE_H_
