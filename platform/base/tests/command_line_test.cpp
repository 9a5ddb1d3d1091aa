/*
 * Checks how a command line is split into program, switches and loose arguments, how switch values
 * are read and changed, and how the process-wide instance is set and reset. The parsing forms are
 * a table run through one parameterized test, so a new form needs only a new row. The other tests
 * build their own objects or, for the process-wide one, clean up after themselves.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/command_line.h"

namespace base {
namespace {

// One row of the table: the input, and the switches and arguments expected from it. The label only
// serves to identify the case.
struct ParseCase {
  const char* label;
  std::vector<std::string> argv;
  CommandLine::SwitchMap switches;
  CommandLine::StringVector args;
};

// Names the case in test listings.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

// Carries no state of its own; each row is handed to the test body through GetParam().
class CommandLineParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParseTest, SplitsSwitchesFromArguments) {
  const ParseCase& c = GetParam();
  CommandLine command_line(c.argv);
  // Each row must therefore begin with a program name, which is expected in neither the switches
  // nor the arguments.
  EXPECT_EQ(c.argv[0], command_line.GetProgram().value());
  // Whole containers are compared, so an unexpected extra switch fails as surely as a missing one.
  EXPECT_EQ(c.switches, command_line.GetSwitches());
  EXPECT_EQ(c.args, command_line.GetArgs());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineParseTest,
    testing::Values(
        ParseCase{"no_switches", {"prog"}, {}, {}},
        ParseCase{"bare_switch", {"prog", "--enable-logging"}, {{"enable-logging", ""}}, {}},
        ParseCase{"switch_with_value", {"prog", "--enable-logging=stderr"}, {{"enable-logging", "stderr"}}, {}},
        // Only the first '=' separates; the value keeps the rest.
        ParseCase{"value_with_equals", {"prog", "--k=a=b", "--empty="}, {{"k", "a=b"}, {"empty", ""}}, {}},
        // Switches and arguments may mix; the last value of a switch wins.
        ParseCase{"mixed_and_repeated", {"prog", "file1", "--x=1", "file2", "--x=2"}, {{"x", "2"}}, {"file1", "file2"}},
        // A lone "--" ends the switches.
        ParseCase{"terminator", {"prog", "--a", "--", "--b", "-c"}, {{"a", ""}}, {"--b", "-c"}},
        // One dash is no switch prefix, nor is a bare "--=".
        ParseCase{"single_dash", {"prog", "-v", "--=x"}, {}, {"-v", "--=x"}},
        // Names are case-sensitive.
        ParseCase{"case_sensitive",
                  {"prog", "--G-Auto-Upgrade", "--g-auto-upgrade"},
                  {{"G-Auto-Upgrade", ""}, {"g-auto-upgrade", ""}},
                  {}}));

TEST(CommandLineTest, SwitchValues) {
  // The utf8 value is two bytes outside the ASCII range, which the ASCII getter refuses and the
  // native getter returns unchanged.
  CommandLine command_line(std::vector<std::string>{"prog", "--name=value", "--utf8=\xc3\xa9", "--flag"});
  EXPECT_TRUE(command_line.HasSwitch("name"));
  EXPECT_FALSE(command_line.HasSwitch("Name"));
  EXPECT_EQ("value", command_line.GetSwitchValueASCII("name"));
  // A switch without a value and an absent switch both read as empty; HasSwitch() is what tells
  // them apart.
  EXPECT_EQ("", command_line.GetSwitchValueASCII("flag"));
  EXPECT_EQ("", command_line.GetSwitchValueASCII("missing"));
  EXPECT_EQ("", command_line.GetSwitchValueASCII("utf8")) << "not ASCII";
  EXPECT_EQ("\xc3\xa9", command_line.GetSwitchValueNative("utf8"));

  command_line.AppendSwitch("added");
  // Appending a switch that already exists replaces its value, in line with the last one winning
  // during parsing.
  command_line.AppendSwitchASCII("name", "other");
  EXPECT_TRUE(command_line.HasSwitch("added"));
  EXPECT_EQ("other", command_line.GetSwitchValueASCII("name"));
}

TEST(CommandLineTest, ProcessCommandLineIsSetOnce) {
  const char* first[] = {"torvi", "--enable-logging"};
  const char* second[] = {"other"};
  ASSERT_TRUE(CommandLine::Init(2, first));
  // The refused call leaves the first command line in force, as the checks below show.
  EXPECT_FALSE(CommandLine::Init(1, second));
  ASSERT_TRUE(CommandLine::InitializedForCurrentProcess());
  EXPECT_TRUE(CommandLine::ForCurrentProcess()->HasSwitch("enable-logging"));
  EXPECT_EQ("torvi", CommandLine::ForCurrentProcess()->GetProgram().value());
  CommandLine::Reset();
  EXPECT_FALSE(CommandLine::InitializedForCurrentProcess());
  // After Reset() the process counts as uninitialized, so Init succeeds again and takes the second
  // command line.
  ASSERT_TRUE(CommandLine::Init(1, second));
  EXPECT_EQ("other", CommandLine::ForCurrentProcess()->GetProgram().value());
  // The instance is shared by the whole process, so it is cleared here to keep it from leaking
  // into later tests.
  CommandLine::Reset();
}

}  // namespace
}  // namespace base
