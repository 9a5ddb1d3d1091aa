// The controls over what the broker lists after sign-on: the trader signed on to A1 through
// the module's own sessions, the post-logon lists loaded, the symbol database of the seed in
// a folder of the test's own and the logon account given every trading right; and finding
// the items of a symbol tree by their texts.

#ifndef TORVI_SHARED_CONTROLS_TESTS_SIGNED_ON_FIXTURE_H_
#define TORVI_SHARED_CONTROLS_TESTS_SIGNED_ON_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "mfc/tree_ctrl.h"
#include "shared_controls_test_support.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace shared_controls_test {

std::string Utf8(const CString& text);

// The item reached from the root by `path`, each step an item's text or, for a class item,
// "class:<code>" (its text is "<underlying> <code> (<name>)" in HKF, the underlying empty
// when the cache has none, and "<code> (<name>)" elsewhere); null when a step is missing.
HTREEITEM TreeItem(const CTreeCtrl& tree, const std::vector<std::string>& path);
HTREEITEM ChildItem(const CTreeCtrl& tree, HTREEITEM parent, const std::string& text);
// The texts of the items right under `parent` (TVI_ROOT for the roots).
std::vector<std::string> ItemTexts(const CTreeCtrl& tree, HTREEITEM parent);
// Every item below `parent`, indented by level, a line each: for failure messages.
std::string TreeDump(const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT);
// A point on the item's label, near its start (a long label runs past the tree's edge),
// after scrolling it into view.
CPoint OnLabel(CTreeCtrl& tree, HTREEITEM item);

class SignedOnControlTest : public ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The trader signs on, given every trading right by hand; as the AE (on A1, which it
  // handles), the rights are what the broker's lists give the AE.
  virtual bool SignsOnAsAe() const { return false; }

  testsupport::TerminalEnvironmentForTesting environment_;
  // Before the database, which points TEMP at a folder of its own: the broker's
  // certificates, made once per process, stay in the machine's folder.
  testsupport::BrokerForTesting broker_;
  testsupport::SymbolDatabaseForTesting database_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

}  // namespace shared_controls_test

#endif  // TORVI_SHARED_CONTROLS_TESTS_SIGNED_ON_FIXTURE_H_
