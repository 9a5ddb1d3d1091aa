/*
 * Checks when weak pointers turn null and when counted objects are deleted. A WeakPtrFactory or
 * the SupportsWeakPtr base hands out pointers that share one validity, so a single invalidation
 * reaches the copies and converted pointers too. The reference counting test follows deletions
 * through a counter outside the objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/ref_counted.h"
#include "base/weak_ptr.h"

namespace base {
namespace {

struct Base {
  virtual ~Base() = default;
  int id = 1;
};
struct Derived : Base {};

class Session : public SupportsWeakPtr<Session> {};

TEST(WeakPtrTest, FactoryInvalidatesEveryPointerGivenOut) {
  Derived object;
  WeakPtrFactory<Derived> factory(&object);
  EXPECT_FALSE(factory.HasWeakPtrs());

  WeakPtr<Derived> first = factory.GetWeakPtr();
  WeakPtr<Base> as_base = first;
  EXPECT_TRUE(factory.HasWeakPtrs());
  EXPECT_EQ(&object, first.get());
  EXPECT_EQ(1, as_base->id);

  factory.InvalidateWeakPtrs();
  EXPECT_EQ(nullptr, first.get());
  // The converted pointer was made from first, not by the factory, and is invalidated all the
  // same.
  EXPECT_FALSE(as_base);
  EXPECT_FALSE(factory.HasWeakPtrs());

  // Pointers given out after an invalidation are valid again.
  WeakPtr<Derived> second = factory.GetWeakPtr();
  EXPECT_EQ(&object, second.get());
  // A new pointer does not revive those invalidated earlier.
  EXPECT_EQ(nullptr, first.get());
}

TEST(WeakPtrTest, FactoryDestructionInvalidates) {
  WeakPtr<Derived> weak;
  // The object outlives the factory, so the pointer becomes null because of the factory's end and
  // not the object's.
  Derived object;
  {
    WeakPtrFactory<Derived> factory(&object);
    weak = factory.GetWeakPtr();
    EXPECT_TRUE(weak);
  }
  EXPECT_FALSE(weak);
}

TEST(WeakPtrTest, HasWeakPtrsFollowsTheLastCopy) {
  Derived object;
  WeakPtrFactory<Derived> factory(&object);
  {
    WeakPtr<Derived> weak = factory.GetWeakPtr();
    WeakPtr<Derived> copy = weak;
    weak.reset();
    EXPECT_TRUE(factory.HasWeakPtrs());
  }
  EXPECT_FALSE(factory.HasWeakPtrs());
}

TEST(WeakPtrTest, SupportsWeakPtrInvalidatesWhenTheObjectDies) {
  auto session = std::make_unique<Session>();
  WeakPtr<Session> weak = session->AsWeakPtr();
  WeakPtr<Session> copy = weak;
  EXPECT_EQ(session.get(), copy.get());
  session.reset();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(copy);
}

class RefCountedProbe : public RefCountedThreadSafe<RefCountedProbe> {
 public:
  explicit RefCountedProbe(int* destroyed) : destroyed_(destroyed) {}

 private:
  // The destructor is private so that nobody else can delete the object; the counting base needs
  // this access to do it.
  friend class RefCountedThreadSafe<RefCountedProbe>;
  ~RefCountedProbe() { ++*destroyed_; }
  int* destroyed_;
};

TEST(ScopedRefptrTest, DeletesWithTheLastReference) {
  int destroyed = 0;
  scoped_refptr<RefCountedProbe> first = new RefCountedProbe(&destroyed);
  EXPECT_TRUE(first->HasOneRef());
  scoped_refptr<RefCountedProbe> second = first;
  EXPECT_FALSE(first->HasOneRef());
  // Moving hands the reference over without adding one, so first and moved now hold the two that
  // exist.
  scoped_refptr<RefCountedProbe> moved = std::move(second);
  EXPECT_EQ(nullptr, second);
  first = nullptr;
  EXPECT_EQ(0, destroyed);
  // Assigning drops the last reference to the first object, which brings the counter to 1 while
  // the new object lives.
  moved = make_scoped_refptr(new RefCountedProbe(&destroyed));
  EXPECT_EQ(1, destroyed);
  moved = nullptr;
  EXPECT_EQ(2, destroyed);
}

}  // namespace
}  // namespace base
