/*
 * Pins down what Bind does with arguments and receivers: when they are copied, referenced, owned,
 * moved or dropped. Small helper types count copies, reference changes and deletions, so the tests
 * can observe lifetimes that a return value would not show. Most tests bind a function, change or
 * destroy the original, then run the callback and check the counters. The death tests cover calls
 * that must end the process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "base/bind.h"
#include "base/callback.h"
#include "base/ref_counted.h"
#include "base/weak_ptr.h"

namespace base {
namespace {

// Gives each argument its own decimal digit, so the result shows the order as well as the values:
// 1, 2, 3 yields 123.
int Sum3(int a, int b, int c) { return 100 * a + 10 * b + c; }

std::string Echo(const std::string& text) { return text; }

// Counts how often it is copied, to show that Bind keeps its own copy.
struct CopyCounter {
  explicit CopyCounter(int* copies) : copies(copies) {}
  // The counter is shared through the pointer, so copies of copies are counted in the same place.
  CopyCounter(const CopyCounter& other) : copies(other.copies), value(other.value) { ++*copies; }
  CopyCounter& operator=(const CopyCounter&) = default;
  int* copies;
  int value = 0;
};

int ReadCopy(const CopyCounter& counter) { return counter.value; }

// AddRef/Release that only count, as the task queues of the system have them.
class CountingTarget {
 public:
  void AddRef() const { ++add_refs; }
  void Release() const { ++releases; }
  void Hit() { ++hits; }
  int Get() const { return hits; }

  // Mutable because AddRef and Release are const, which lets a pointer to const be referenced too.
  mutable int add_refs = 0;
  mutable int releases = 0;
  // Lives apart from the reference counts: nothing here deletes the object, so it can sit on the
  // stack.
  int hits = 0;
};

class RefCountedTarget : public RefCountedThreadSafe<RefCountedTarget> {
 public:
  explicit RefCountedTarget(bool* destroyed) : destroyed_(destroyed) {}
  int Twice(int x) { return 2 * x; }

 private:
  friend class RefCountedThreadSafe<RefCountedTarget>;
  // Private, so that only the reference counting can delete the object; the flag lets a test see
  // when that happens.
  ~RefCountedTarget() { *destroyed_ = true; }
  bool* destroyed_;
};

class WeakTarget : public SupportsWeakPtr<WeakTarget> {
 public:
  void Hit(int amount) { hits += amount; }
  int hits = 0;
};

// Counts destructions through an outside integer, which can still be read after the object is
// gone.
struct DeleteCounter {
  explicit DeleteCounter(int* deletes) : deletes(deletes) {}
  ~DeleteCounter() { ++*deletes; }
  int Value() const { return 7; }
  int* deletes;
};

int UseOwned(DeleteCounter* counter) { return counter->Value(); }

int TakeUnique(std::unique_ptr<int> value) { return *value; }

int ReadInt(const int& value) { return value; }

TEST(BindTest, BoundArgumentsAreCopiesTakenAtBindTime) {
  std::string text = "before";
  Callback<std::string()> echo = Bind(&Echo, text);
  text = "after";
  EXPECT_EQ("before", echo.Run());

  int copies = 0;
  CopyCounter counter(&copies);
  counter.value = 1;
  Callback<int()> read = Bind(&ReadCopy, counter);
  counter.value = 2;
  // At least one copy is required rather than exactly one, since Bind may copy more than once on
  // the way to its stored state.
  EXPECT_GE(copies, 1);
  int copies_after_bind = copies;
  Callback<int()> copy = read;
  EXPECT_EQ(copies_after_bind, copies) << "copying a Callback must not copy its arguments";
  // The bound copy was taken while value was 1, so the later change to 2 does not show.
  EXPECT_EQ(1, copy.Run());
}

TEST(BindTest, PartialApplicationLeavesTheRestToRun) {
  Callback<int(int, int)> first = Bind(&Sum3, 1);
  EXPECT_EQ(123, first.Run(2, 3));
  // A callback can itself be bound further: first already holds 1, this adds 4, and running with 5
  // computes 100 + 40 + 5 = 145.
  Callback<int(int)> second = Bind(first, 4);
  EXPECT_EQ(145, second.Run(5));
  Callback<int()> all = Bind(&Sum3, 7, 8, 9);
  EXPECT_EQ(789, all.Run());
}

TEST(BindTest, NullResetAndEquals) {
  Closure null_closure;
  EXPECT_TRUE(null_closure.is_null());
  Callback<int()> a = Bind(&Sum3, 1, 2, 3);
  Callback<int()> copy = a;
  Callback<int()> other = Bind(&Sum3, 1, 2, 3);
  EXPECT_TRUE(a.Equals(copy));
  // Equality means sharing the same bound state, not having equal functions and arguments.
  EXPECT_FALSE(a.Equals(other));
  a.Reset();
  EXPECT_TRUE(a.is_null());
  EXPECT_EQ(123, copy.Run()) << "a copy survives the Reset of another";
}

TEST(BindTest, RawReceiverWithRefCountIsReferencedUnlessUnretained) {
  CountingTarget target;
  {
    Closure hit = Bind(&CountingTarget::Hit, &target);
    // The reference is taken at Bind, before any run, and is given back when the last copy of the
    // callback goes away.
    EXPECT_EQ(1, target.add_refs);
    EXPECT_EQ(0, target.releases);
    Closure copy = hit;
    copy.Run();
    hit.Run();
    EXPECT_EQ(1, target.add_refs) << "copies share one bound state";
  }
  EXPECT_EQ(1, target.releases);
  EXPECT_EQ(2, target.hits);

  {
    Callback<int()> get = Bind(&CountingTarget::Get, Unretained(&target));
    EXPECT_EQ(2, get.Run());
  }
  // The counts are unchanged from the block above, so Unretained neither took nor gave back a
  // reference.
  EXPECT_EQ(1, target.add_refs);
  EXPECT_EQ(1, target.releases);

  // A const method through a const pointer is referenced as well.
  const CountingTarget* const_target = &target;
  { Callback<int()> get = Bind(&CountingTarget::Get, const_target); }
  EXPECT_EQ(2, target.add_refs);
  EXPECT_EQ(2, target.releases);
}

TEST(BindTest, ScopedRefptrReceiverKeepsTheObjectAlive) {
  bool destroyed = false;
  Callback<int(int)> twice;
  {
    scoped_refptr<RefCountedTarget> target = new RefCountedTarget(&destroyed);
    // After the block ends, the reference held by the callback is the last one, so Reset() below
    // destroys the object.
    twice = Bind(&RefCountedTarget::Twice, target);
  }
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(42, twice.Run(21));
  twice.Reset();
  EXPECT_TRUE(destroyed);
}

// Covers both ways a weak pointer goes dead: the target is destroyed, or its factory invalidates
// the pointers while the target lives on.
TEST(BindTest, CallThroughInvalidatedWeakPtrIsDropped) {
  auto target = std::make_unique<WeakTarget>();
  Callback<void(int)> hit = Bind(&WeakTarget::Hit, target->AsWeakPtr());
  hit.Run(2);
  EXPECT_EQ(2, target->hits);
  target.reset();
  hit.Run(3);  // must neither crash nor touch freed memory

  struct Owner {
    int hits = 0;
    void Hit() { ++hits; }
    // Declared last, so it is destroyed first and weak pointers go dead before the other members
    // do.
    WeakPtrFactory<Owner> factory{this};
  } owner;
  Closure owner_hit = Bind(&Owner::Hit, owner.factory.GetWeakPtr());
  owner.factory.InvalidateWeakPtrs();
  owner_hit.Run();
  // The object still exists here, so a call that got through would have been counted.
  EXPECT_EQ(0, owner.hits);
}

TEST(BindTest, OwnedDeletesWithTheLastCopy) {
  int deletes = 0;
  // Running does not give up ownership: the object serves repeated runs and is deleted once, when
  // the last callback sharing it is reset.
  Callback<int()> use = Bind(&UseOwned, Owned(new DeleteCounter(&deletes)));
  Callback<int()> copy = use;
  EXPECT_EQ(7, use.Run());
  EXPECT_EQ(7, use.Run());
  use.Reset();
  EXPECT_EQ(0, deletes);
  copy.Reset();
  EXPECT_EQ(1, deletes);
}

TEST(BindTest, PassedMovesIntoTheFirstRun) {
  auto value = std::make_unique<int>(5);
  // Passed takes the address because Bind empties the caller's unique_ptr; the first run then
  // moves the value on into the function.
  Callback<int()> take = Bind(&TakeUnique, Passed(&value));
  EXPECT_EQ(nullptr, value) << "moved into the callback at Bind";
  EXPECT_EQ(5, take.Run());

  Callback<int()> temporary = Bind(&TakeUnique, Passed(std::make_unique<int>(6)));
  EXPECT_EQ(6, temporary.Run());
}

TEST(BindDeathTest, PassedCannotRunTwice) {
  // In this style the child process starts the test program afresh and runs the test up to the
  // death statement, rather than continuing from a bare fork, which is fragile when other threads
  // exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Callback<int()> take = Bind(&TakeUnique, Passed(std::make_unique<int>(1)));
  // Uses up the moved value in the parent as well as in the child, so the run inside EXPECT_DEATH
  // is the second one.
  take.Run();
  EXPECT_DEATH(take.Run(), "Passed");
}

TEST(BindDeathTest, RunningANullCallbackIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Closure null_closure;
  // The second argument is a pattern that must match the child's error output, so dying for
  // another reason fails the test.
  EXPECT_DEATH(null_closure.Run(), "null Callback");
}

TEST(BindTest, ConstRefSeesLaterChanges) {
  int value = 1;
  // ConstRef stores a reference instead of a copy, so value must outlive the callback. The plain
  // binding below keeps the 9 it saw at Bind.
  Callback<int()> read = Bind(&ReadInt, ConstRef(value));
  value = 9;
  EXPECT_EQ(9, read.Run());
  Callback<int()> copied = Bind(&ReadInt, value);
  value = 10;
  EXPECT_EQ(9, copied.Run());
}

}  // namespace
}  // namespace base
