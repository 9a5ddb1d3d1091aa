/*
 * Exercises named lists of stock codes: editing them, keeping them in text files, importing a
 * binary block file and averaging the stocks of each list. A domain is itself an array of codes
 * with a name, and the container finds domains by that name without regard to case. File tests
 * write into a temporary folder and compare bytes or reloaded content. The averaging test also
 * needs stocks in the main container, and it uses the process-wide group container, which it has
 * to tidy up afterwards.
 */
#include "trend_lib/data/domain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globals_for_testing.h"
#include "trend_lib/data/stock_container.h"

namespace {

using trend_test::TempFolder;
using trend_test::Utf8;

// Keeps the array order, so a comparison checks the order of the entries as well as their content.
std::vector<std::string> Texts(const CTrvStringArray& texts) {
  std::vector<std::string> out;
  for (int i = 0; i < texts.GetSize(); ++i) out.push_back(Utf8(texts[i]));
  return out;
}

// The UTF-16LE bytes of a text, as the domain files hold it.
std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    // Low byte first, whatever the byte order of the host: U+94F6 becomes F6 94.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(Domain, CodesStayUniqueWhateverTheirCase) {
  CDomain domain;
  EXPECT_TRUE(domain.AddStock(u"600000"));
  EXPECT_TRUE(domain.AddStock(u"600002"));
  EXPECT_FALSE(domain.AddStock(u"600000"));
  EXPECT_FALSE(domain.AddStock(u""));
  EXPECT_FALSE(domain.AddStock(nullptr));
  // The sorted insert must land between the two codes that plain adds left in ascending order.
  EXPECT_TRUE(domain.AddStockSort(u"600001"));
  EXPECT_FALSE(domain.AddStockSort(u"600001"));
  EXPECT_EQ(Texts(domain), (std::vector<std::string>{"600000", "600001", "600002"}));
  // Letters are compared without case for adding and for removing alike, so "ABC" is a repeat and
  // "Abc" removes the entry.
  EXPECT_TRUE(domain.AddStock(u"abc"));
  EXPECT_FALSE(domain.AddStock(u"ABC"));
  EXPECT_TRUE(domain.RemoveStock(u"Abc"));
  EXPECT_FALSE(domain.RemoveStock(u"abc"));
  EXPECT_FALSE(domain.RemoveStock(u""));
}

TEST(Domains, NamesStayUniqueWhateverTheirCase) {
  CDomainContainer domains;
  // The result is the index of the new domain, or -1 when the name is empty or already taken.
  EXPECT_EQ(domains.AddDomain(u"BANK"), 0);
  EXPECT_EQ(domains.AddDomain(u"Bank"), -1);
  EXPECT_EQ(domains.AddDomain(u""), -1);
  EXPECT_TRUE(domains.AddDomainStock(u"bank", u"600000"));
  EXPECT_FALSE(domains.AddDomainStock(u"bank", u"600000"));
  EXPECT_FALSE(domains.AddDomainStock(u"none", u"600000"));
  CDomain replacement;
  replacement.m_strName = u"Bank";
  replacement.AddStock(u"600036");
  // The name matches entry 0 despite its case, so that entry is replaced as a whole: its spelling
  // becomes "Bank" and 600036 takes the place of 600000.
  EXPECT_EQ(domains.AddDomainReplace(replacement), 0);
  CTrvStringArray codes;
  EXPECT_TRUE(domains.GetDomainStocks(u"BANK", codes));
  EXPECT_EQ(Texts(codes), (std::vector<std::string>{"600036"}));
  replacement.m_strName = u"Steel";
  // No domain has this name yet, so it is appended and its index, 1, comes back.
  EXPECT_EQ(domains.AddDomainReplace(replacement), 1);
  CDomainContainer more;
  more.AddDomain(u"steel");
  more.AddDomain(u"Oil");
  // Merging a container follows the same rule: "steel" overwrites "Steel" in its place, and "Oil"
  // goes to the end.
  EXPECT_EQ(domains.AddDomainReplace(more), 2);
  CTrvStringArray names;
  domains.GetDomains(names);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"Bank", "steel", "Oil"}));
  codes.RemoveAll();
  codes.Add(u"1");
  codes.Add(u"2");
  EXPECT_TRUE(domains.AddDomainStock(u"oil", codes));
  EXPECT_TRUE(domains.RemoveDomainStock(u"oil", u"1"));
  EXPECT_FALSE(domains.RemoveDomainStock(u"oil", u"1"));
  EXPECT_TRUE(domains.RemoveDomainStockAll(u"oil"));
  // An emptied domain still exists, so the call succeeds and clears the two codes left in the
  // array. Once a domain is removed, the same call fails.
  EXPECT_TRUE(domains.GetDomainStocks(u"oil", codes));
  EXPECT_EQ(codes.GetSize(), 0);
  EXPECT_TRUE(domains.RemoveDomain(u"STEEL"));
  EXPECT_FALSE(domains.RemoveDomain(u"STEEL"));
  EXPECT_FALSE(domains.GetDomainStocks(u"steel", codes));
}

TEST(Domains, StoreAndLoadTheTextFile) {
  TempFolder folder;
  CDomainContainer domains;
  domains.AddDomain(u"银行");
  domains.AddDomainStock(u"银行", u"600000");
  domains.AddDomainStock(u"银行", u"600036");
  domains.AddDomain(u"Empty");
  domains.AddDomain(u"钢铁");
  domains.AddDomainStock(u"钢铁", u"600005");
  const CTrvString path = folder.WindowsPath("domain.dat");
  ASSERT_TRUE(domains.Store(path));
  // A block is the name, one code per line and a blank line that closes it. A domain without codes
  // is just its name and the blank line, and the file starts without a byte order mark.
  EXPECT_EQ(folder.Read("domain.dat"),
            Utf16Bytes(u"银行\r\n600000\r\n600036\r\n\r\nEmpty\r\n\r\n钢铁\r\n600005\r\n\r\n"));
  CDomainContainer loaded;
  // Loading replaces what the container held, so "old" must not be among the names afterwards.
  loaded.AddDomain(u"old");
  ASSERT_TRUE(loaded.Load(path));
  CTrvStringArray names;
  loaded.GetDomains(names);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"银行", "Empty", "钢铁"}));
  CTrvStringArray codes;
  loaded.GetDomainStocks(u"银行", codes);
  EXPECT_EQ(Texts(codes), (std::vector<std::string>{"600000", "600036"}));
  EXPECT_FALSE(loaded.Store(u""));
  EXPECT_FALSE(loaded.Store(folder.WindowsPath("missing\\domain.dat")));
}

TEST(Domains, LoadingKeepsTheLastBlockAndDropsRepeats) {
  TempFolder folder;
  // A repeated code once, a repeated name dropped but for the unclosed last block, blanks
  // trimmed.
  folder.Write("groups.dat", Utf16Bytes(u"A\r\n600000\r\n 600000 \r\n\r\n\r\nB\r\n000001\r\n\r\nA\r\n600001\r\n"
                                        u"\r\nA\r\n600002"));
  CDomainContainer domains;
  ASSERT_TRUE(domains.Load(folder.WindowsPath("groups.dat")));
  // The second blank line in a row adds no unnamed domain. The block with 600001 closes under a
  // name already loaded and is dropped, while the last block, ended by the end of the file, is
  // kept as a second "A".
  ASSERT_EQ(domains.GetSize(), 3);
  EXPECT_EQ(Utf8(domains[0].m_strName), "A");
  EXPECT_EQ(Texts(domains[0]), (std::vector<std::string>{"600000"}));
  EXPECT_EQ(Utf8(domains[1].m_strName), "B");
  EXPECT_EQ(Utf8(domains[2].m_strName), "A");
  EXPECT_EQ(Texts(domains[2]), (std::vector<std::string>{"600002"}));
  folder.Write("empty.dat", "");
  // A failed load leaves the container as it was, hence still three domains at the end.
  EXPECT_FALSE(domains.Load(folder.WindowsPath("empty.dat")));
  EXPECT_FALSE(domains.Load(folder.WindowsPath("absent.dat")));
  EXPECT_FALSE(domains.Load(u""));
  EXPECT_EQ(domains.GetSize(), 3);
}

TEST(Domains, SectorBlockFilesOfAnOutsideProgram) {
  TempFolder folder;
  // The length is passed because the header holds a zero byte, at which a plain C string would
  // end.
  std::string file("\xA5\x00\x51\xFF", 4);
  const auto record = [&file](const char* code, char flag) {
    // A record has 12 bytes: the code starts at offset 2 and takes at most 6 characters, and the
    // flag is at offset 8. The rest stays zero.
    std::string bytes(12, '\0');
    std::copy_n(code, std::min<std::size_t>(std::strlen(code), 6), bytes.begin() + 2);
    bytes[8] = flag;
    file += bytes;
  };
  record("600000", 0);
  record("1234", 0);
  record("600001", 1);
  record("12345", 0);
  record("600000", 0);
  file += "tail";
  folder.Write("block.dat", file);
  CDomain domain;
  domain.m_strName = u"kept";
  // Two codes come in: 600000, and 1234 filled up with zeros to 001234. The flagged record, the
  // five-character code, the repeated 600000 and the tail shorter than a record add nothing.
  EXPECT_EQ(domain.AddFxjDomain(folder.WindowsPath("block.dat")), 2);
  EXPECT_EQ(Texts(domain), (std::vector<std::string>{"600000", "001234"}));
  EXPECT_EQ(Utf8(domain.m_strName), "kept");
  folder.Write("other.dat", "\x00\x00\x00\x00" + file.substr(4));
  EXPECT_EQ(domain.AddFxjDomain(folder.WindowsPath("other.dat")), 0);
  EXPECT_EQ(domain.AddFxjDomain(folder.WindowsPath("absent.dat")), 0);
}

TEST(Domains, TheAverageOfEachDomain) {
  // Domains hold codes only; the prices to average come from the stocks put in here.
  trend_test::MainContainerForTesting main;
  const auto stock = [](LPCWSTR code, float close) {
    CStockInfo info = trend_test::StockOf(TRV_MARKET_SHSE, code, CStockInfo::typeshA);
    info.m_fLast = 10;
    info.m_fClose = close;
    return info;
  };
  main.Add(stock(u"600000", 10));
  main.Add(stock(u"600001", 20));
  main.Add(stock(u"600002", 40));
  CDomainContainer domains;
  domains.AddDomain(u"银行");
  domains.AddDomainStock(u"银行", u"600000");
  domains.AddDomainStock(u"银行", u"600001");
  domains.AddDomain(u"钢铁");
  domains.AddDomainStock(u"钢铁", u"600002");
  // No stock with this code was added, so the average of this domain rests on 600002 alone and
  // stays at 40.
  domains.AddDomainStock(u"钢铁", u"699999");
  CStockContainer averages;
  EXPECT_FALSE(domains.GetAllDomainInfo(nullptr, 0xFFFFFFFF));
  ASSERT_TRUE(domains.GetAllDomainInfo(&averages, 0xFFFFFFFF));
  ASSERT_EQ(averages.GetSize(), 2);
  EXPECT_EQ(Utf8(CTrvString(averages[0].GetStockName())), "银行");
  EXPECT_EQ(Utf8(CTrvString(averages[1].GetStockShortName())), "钢铁");
  // (10 + 20) / 2.
  EXPECT_NEAR(averages[0].m_fClose, 15, 1e-5);
  EXPECT_NEAR(averages[1].m_fClose, 40, 1e-5);
  // The domains weigh the same whatever their size: (15 + 40) / 2 = 27.5, whereas averaging the
  // three stocks directly would give 23.3.
  EXPECT_NEAR(averages.GetAverage().m_fClose, 27.5, 1e-5);
  // Through the stock container: the group averages, or the stocks of one group.
  CStockContainer list;
  AfxGetGroupContainer().AddDomain(u"Mine");
  AfxGetGroupContainer().AddDomainStock(u"Mine", u"600002");
  ASSERT_TRUE(list.RetrieveFromStatic(CStockContainer::typeGroup, u"Mine", nullptr, 0xFFFFFFFF));
  ASSERT_EQ(list.GetSize(), 1);
  CTrvString group;
  list.GetCurrentType(nullptr, &group, nullptr);
  EXPECT_EQ(Utf8(group), "Mine");
  // An empty group name asks for one averaged entry per group instead of the stocks of a single
  // group.
  ASSERT_TRUE(list.RetrieveFromStatic(CStockContainer::typeGroup, u"", nullptr, 0xFFFFFFFF));
  EXPECT_EQ(list.GetSize(), AfxGetGroupContainer().GetSize());
  // The group container outlives this test, so the group is taken out again to keep later tests
  // unaffected.
  AfxGetGroupContainer().RemoveDomain(u"Mine");
}

}  // namespace
