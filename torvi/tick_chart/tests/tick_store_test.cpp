// The tick store: merging in the same second, the walk order, the record's equality, a merged
// insert freeing its record, and the tree's balance and parent links.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "avl_tree.h"
#include "tick_chart/ticker_data.h"

namespace {

// Returns a bare pointer because the tree takes ownership on insert and frees the record even when
// it is merged.
CTickerData* Tick(long long time, double price, double volume) {
  auto* tick = new CTickerData;
  tick->m_tTime = time;
  tick->m_dPrice = price;
  tick->m_dVolume = volume;
  return tick;
}

// Smaller keys go left; counts the records it frees.
struct CountedRecord {
  // Shared by all records, so a test that reads it has to set it to 0 first.
  static inline int freed = 0;
  explicit CountedRecord(int k) : key(k) {}
  virtual ~CountedRecord() { ++freed; }
  // A 1 sends the other record left and a -1 sends it right. A 0 means the same key, and the
  // insert then adds no node.
  virtual int Compare(const CountedRecord& other) { return other.key < key ? 1 : (other.key > key ? -1 : 0); }
  int key;
};

std::vector<long long> Walk(const CAVLTree<CTickerData>& tree) {
  std::vector<long long> times;
  CAVLTreeIterator<CTickerData> walk(tree);
  // For ticks the walk gives the newest time first.
  for (auto* node = walk.First(); node != nullptr; node = walk.Next()) times.push_back(node->m_pData->m_tTime);
  return times;
}

// The height of the subtree; fails the test where a balance or a parent link is wrong.
template <class T>
int CheckedHeight(const CAVLNode<T>* node, const CAVLNode<T>* parent) {
  // An empty subtree has height 0, so a leaf has height 1 and a balance of 0.
  if (node == nullptr) return 0;
  EXPECT_EQ(node->m_pParent, parent);
  const int left = CheckedHeight(node->m_pLeft, node);
  const int right = CheckedHeight(node->m_pRight, node);
  // The stored balance is the right height less the left. It is compared with heights measured
  // from the leaves up, so one missed update after a rotation fails at its own node.
  EXPECT_EQ(node->m_nBalance, right - left);
  EXPECT_LE(std::abs(right - left), 1);
  return 1 + std::max(left, right);
}

TEST(TickStoreTest, TwoTicksOfOneSecondMergeIntoTheVolumeWeightedMean) {
  CAVLTree<CTickerData> tree;
  ASSERT_NE(tree.Insert(Tick(100, 100, 10)), nullptr);
  // The mean is (100 * 10 + 104 * 30) / 40 = 103. The null result means no node was added, not
  // that the insert failed.
  EXPECT_EQ(tree.Insert(Tick(100, 104, 30)), nullptr);
  ASSERT_NE(tree.m_pRoot, nullptr);
  EXPECT_EQ(tree.m_pRoot->m_pLeft, nullptr);
  EXPECT_EQ(tree.m_pRoot->m_pRight, nullptr);
  EXPECT_DOUBLE_EQ(tree.m_pRoot->m_pData->m_dPrice, 103);
  EXPECT_DOUBLE_EQ(tree.m_pRoot->m_pData->m_dVolume, 40);
}

TEST(TickStoreTest, TwoTicksWithoutVolumeKeepTheLaterPrice) {
  CTickerData stored;
  stored.m_tTime = 5;
  stored.m_dPrice = 100;
  stored.m_dVolume = 0;
  CTickerData later = stored;
  later.m_dPrice = 101;
  // The comparison itself does the merge and changes the stored record, so it must not be called
  // just to test two ticks for equality. With both volumes 0 the weighted mean would be 0 / 0, so
  // the later price is taken.
  EXPECT_EQ(stored.Compare(later), 0);
  EXPECT_DOUBLE_EQ(stored.m_dPrice, 101);
  EXPECT_DOUBLE_EQ(stored.m_dVolume, 0);
}

TEST(TickStoreTest, RecordsAreEqualByTimeAloneAndOtherSecondsGoLeft) {
  CTickerData a, b;
  a.m_tTime = b.m_tTime = 1700000000;
  a.m_dPrice = 1;
  b.m_dPrice = 2;
  a.m_dVolume = b.m_dVolume = 1;
  EXPECT_TRUE(a == b);
  b.m_tTime += 1LL << 32;  // the same low half, another high half
  EXPECT_FALSE(a == b);
  // Both a newer and an older tick give 1 and go left. The tree's order therefore rests on ticks
  // arriving in order of time; one inserted late would end up among the newest.
  EXPECT_EQ(a.Compare(b), 1);
  EXPECT_DOUBLE_EQ(a.m_dPrice, 1) << "no merge across seconds";
  b.m_tTime = a.m_tTime - 1;
  EXPECT_EQ(a.Compare(b), 1) << "never -1, older or newer";
}

TEST(TickStoreTest, AWalkFromFirstGoesBackInTimeAtAnyHeight) {
  // Several sizes give trees of different height and fill, each with its own rotations on the way.
  for (int count : {3, 4, 7, 100}) {
    CAVLTree<CTickerData> tree;
    std::vector<long long> expected;
    long long t = 36001;
    for (int i = 0; i < count; ++i) {
      // Steps of 1, 2 and 3 seconds keep the times rising, so no two ticks merge and the node
      // count equals the number of inserts.
      t += i % 3 + 1;
      tree.Insert(Tick(t, 100, 1));
      // Put at the front, because the walk gives the newest first.
      expected.insert(expected.begin(), t);
    }
    EXPECT_EQ(Walk(tree), expected) << count << " ticks";
    CheckedHeight(tree.m_pRoot, static_cast<CAVLNode<CTickerData>*>(nullptr));
  }
  CAVLTree<CTickerData> tree;
  for (long long t : {36001, 36003, 36007}) tree.Insert(Tick(t, 100, 1));
  EXPECT_EQ(Walk(tree), (std::vector<long long>{36007, 36003, 36001}));
}

TEST(TickStoreTest, PrevMirrorsNextAndFindLocatesARecord) {
  CAVLTree<CountedRecord> tree;
  for (int k : {5, 2, 8, 1, 3, 9, 7}) tree.Insert(new CountedRecord(k));
  CAVLTreeIterator<CountedRecord> walk(tree);
  std::vector<int> forward, backward;
  for (auto* node = walk.First(); node != nullptr; node = walk.Next()) forward.push_back(node->m_pData->key);
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 5, 7, 8, 9}));
  // Starts again from the smallest key, since the loop above ran the iterator off the end. The
  // walk back then begins at the largest, 9.
  walk.First();
  while (walk.Current() != nullptr && walk.Current()->m_pData->key != 9) walk.Next();
  for (auto* node = walk.Current(); node != nullptr; node = walk.Prev()) backward.push_back(node->m_pData->key);
  EXPECT_EQ(backward, (std::vector<int>{9, 8, 7, 5, 3, 2, 1}));
  CountedRecord key(7);
  ASSERT_NE(tree.Find(key), nullptr);
  EXPECT_EQ(tree.Find(key)->m_pData->key, 7);
  // 4 would lie between 3 and 5, so the search goes down to an empty link before it gives up.
  CountedRecord missing(4);
  EXPECT_EQ(tree.Find(missing), nullptr);
}

TEST(TickStoreTest, AMergedInsertReturnsNullAndFreesItsRecord) {
  // Records from earlier tests have already raised the count.
  CountedRecord::freed = 0;
  {
    // The inner block ends the tree's life before the last check: one merged record and two held
    // ones make 3.
    CAVLTree<CountedRecord> tree;
    ASSERT_NE(tree.Insert(new CountedRecord(1)), nullptr);
    ASSERT_NE(tree.Insert(new CountedRecord(2)), nullptr);
    EXPECT_EQ(tree.Insert(new CountedRecord(2)), nullptr);
    EXPECT_EQ(CountedRecord::freed, 1) << "the merged record is freed at once";
  }
  EXPECT_EQ(CountedRecord::freed, 3) << "the tree frees what it holds";
}

TEST(TickStoreTest, TenThousandInsertsInRandomOrderStayBalancedWithTrueParentLinks) {
  std::vector<int> keys(10000);
  for (int i = 0; i < 10000; ++i) keys[i] = i;
  // A fixed seed repeats the same order on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937 random(85);
  std::shuffle(keys.begin(), keys.end(), random);
  CAVLTree<CountedRecord> tree;
  // The keys are distinct, so each insert adds a node and none returns null.
  for (int k : keys) ASSERT_NE(tree.Insert(new CountedRecord(k)), nullptr);
  ASSERT_EQ(tree.m_pRoot->m_pParent, nullptr);
  const int height = CheckedHeight(tree.m_pRoot, static_cast<CAVLNode<CountedRecord>*>(nullptr));
  // log2 of 10,000 is about 13.3, and 1.44 times that is about 19.1, cut to 19.
  EXPECT_LE(height, 19) << "an AVL tree of 10,000 nodes is at most 1.44 log2 n high";
  int expected = 0, seen = 0;
  CAVLTreeIterator<CountedRecord> walk(tree);
  for (auto* node = walk.First(); node != nullptr; node = walk.Next(), ++seen)
    EXPECT_EQ(node->m_pData->key, expected++);
  // Comparing keys alone would miss a walk that ended early, so the nodes are counted too.
  EXPECT_EQ(seen, 10000);
}

TEST(TickStoreTest, TicksInOrderOfTimeStayBalanced) {
  CAVLTree<CTickerData> tree;
  // Rising times all go to the same side, which would make a list 10,000 deep without rotations.
  // At least 14 levels are needed for so many nodes, so the limit of 15 allows one more.
  for (int i = 0; i < 10000; ++i) tree.Insert(Tick(1700000000 + i, 100, 1));
  EXPECT_LE(CheckedHeight(tree.m_pRoot, static_cast<CAVLNode<CTickerData>*>(nullptr)), 15);
}

}  // namespace
