// CGridColumnTraitVisitor: the double-dispatch interface of the column traits. Every trait's
// Accept does nothing yet; the interface is here for the traits that will call back.
#pragma once

class CGridColumnTrait;
class CGridColumnTraitText;

class CGridColumnTraitVisitor {
 public:
  virtual ~CGridColumnTraitVisitor() = default;
  virtual void Visit(CGridColumnTrait& trait) = 0;
  virtual void Visit(CGridColumnTraitText& trait) = 0;
};
