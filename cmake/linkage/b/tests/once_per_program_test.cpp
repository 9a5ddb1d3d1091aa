/*
 * Takes the program's own address of each object the header defines and requires both libraries to
 * report the same one, then writes through the program and reads back through the libraries. A
 * second test checks that a Square made in either library keeps its type identity here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "linkage_b/seen_by_library_b.h"

namespace {

TEST(OncePerProgramTest, InlineFunctionsStaticsTypesAndTemplateMembersAreOneObjectInEveryLibrary) {
  const linkage::Seen own = {&linkage::Registry::Instance(),   &linkage::Counter(),
                             &linkage::PerType<double>::value, &linkage::PerType<double>::Local(),
                             &typeid(linkage::Square),         &linkage::Registry::LambdaLocal(),
                             &linkage::Registry::Slot<long>()};
  const struct {
    const char* where;
    linkage::Seen seen;
  } kViews[] = {{"library a", SeenByLibraryA()}, {"library b", SeenByLibraryB()}};
  for (const auto& view : kViews) {
    SCOPED_TRACE(view.where);
    EXPECT_EQ(view.seen.registry, own.registry);
    EXPECT_EQ(view.seen.counter, own.counter);
    EXPECT_EQ(view.seen.per_type_value, own.per_type_value);
    EXPECT_EQ(view.seen.per_type_local, own.per_type_local);
    EXPECT_EQ(view.seen.square_type, own.square_type);
    EXPECT_EQ(view.seen.lambda_local, own.lambda_local);
    EXPECT_EQ(view.seen.slot, own.slot);
  }
  // One guard for the singleton's static: made once, whichever library reached it first.
  EXPECT_EQ(linkage::RegistriesMade(), 1);
  // What the program writes, each library reads.
  linkage::Registry::Instance().entries = 3;
  EXPECT_EQ(SeenByLibraryA().registry->entries, 3);
  EXPECT_EQ(SeenByLibraryB().registry->entries, 3);
  // The int starts at 0, so a 5 read through a library can only come from this write.
  linkage::Registry::LambdaLocal() = 5;
  EXPECT_EQ(*SeenByLibraryA().lambda_local, 5);
  EXPECT_EQ(*SeenByLibraryB().lambda_local, 5);
}

TEST(OncePerProgramTest, ObjectsMadeInOneLibraryCastToTheirClassInAnother) {
  for (linkage::Shape* made : {SquareFromLibraryA(), SquareFromLibraryB()}) {
    std::unique_ptr<linkage::Shape> shape(made);
    const linkage::Shape& object = *shape;
    // Comparing addresses is stricter than type_info's ==, which may also match two separate
    // copies by name; typeid on the reference gives the object's dynamic type, not Shape.
    EXPECT_EQ(&typeid(object), &typeid(linkage::Square));
    const auto* square = dynamic_cast<const linkage::Square*>(shape.get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Corners(), 4);
  }
}

}  // namespace
