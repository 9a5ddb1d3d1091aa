// CGridColumnTraitVisitor: the double-dispatch interface of the column traits. Every trait's
// Accept does nothing yet; the interface is here for the traits that will call back.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_VISITOR_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_VISITOR_H_

class CGridColumnTrait;
class CGridColumnTraitText;

class CGridColumnTraitVisitor {
 public:
  virtual ~CGridColumnTraitVisitor() = default;
  virtual void Visit(CGridColumnTrait& trait) = 0;
  virtual void Visit(CGridColumnTraitText& trait) = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_VISITOR_H_
