// The drawable cells of the advanced depth pane's price information block: each cell is a
// rectangle (client coordinates of its owner window) that draws itself into a DC and can be
// moved. Rows and columns lay their children out as they are added; decorators add a border
// or a font around one inner cell. On the thread that paints.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_CELLS_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_CELLS_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"

class CDC;
class CPriceInfo;

class CGrid : public CRect {
 public:
  CGrid() : CRect(0, 0, 0, 0) {}
  CGrid(int width, int height) : CRect(0, 0, width, height) {}
  virtual ~CGrid() = default;
  virtual void Draw(CDC* dc);
  // Puts the top-left corner at (x, y), keeping the size.
  virtual void MoveTo(int x, int y);
};

// One line of text, left-aligned and vertically centred, on a transparent background.
class CTextGrid : public CGrid {
 public:
  CTextGrid(const CString& text, int width, int height) : CGrid(width, height), text_(text) {}
  void Draw(CDC* dc) override;
  // True when the text changed.
  bool SetText(const CString& text);
  const CString& GetText() const { return text_; }

 protected:
  void DrawLine(CDC* dc, const CString& text);

 private:
  CString text_;
};

// A caption drawn from a text of the language library, looked up at each paint so that it
// follows the current language.
class CTitleGrid : public CTextGrid {
 public:
  CTitleGrid(int resource_id, int width, int height) : CTextGrid(CString(), width, height), resource_id_(resource_id) {}
  void Draw(CDC* dc) override;
  int GetResourceId() const { return resource_id_; }

 private:
  int resource_id_;
};

// A change and its percent, behind a triangle of the price colours pointing the way the price
// went; the decimals of both are drawn smaller. Nothing at all while the direction is 0.
class CPriceChangeTextGrid : public CTextGrid {
 public:
  CPriceChangeTextGrid(const CString& text, int width, int height) : CTextGrid(text, width, height) {}
  void Draw(CDC* dc) override;
  // Takes the information's change, unsigned, with its percent and direction; true when the
  // change text differed.
  bool SetChange(const boost::shared_ptr<CPriceInfo>& info);
  const CString& GetChange() const { return change_; }
  const CString& GetChangePercent() const { return change_percent_; }
  int GetDirection() const { return direction_; }

 private:
  CString change_;
  CString change_percent_;
  int direction_ = 0;
  POINT triangle_[3] = {};
};

// A light frame around its inner cell, which keeps 5 pixels clear on either side.
class CBorderDecorGrid : public CGrid {
 public:
  explicit CBorderDecorGrid(boost::shared_ptr<CGrid> inner);
  void Draw(CDC* dc) override;
  void MoveTo(int x, int y) override;
  boost::shared_ptr<CGrid> GetInner() const { return inner_; }

 private:
  boost::shared_ptr<CGrid> inner_;
};

// Draws its inner cell in a font of its own.
class CCustomFontDecorGrid : public CGrid {
 public:
  CCustomFontDecorGrid(boost::shared_ptr<CGrid> inner, const wchar_t* face_name, int height, int weight);
  void Draw(CDC* dc) override;
  // Moves the inner cell only.
  void MoveTo(int x, int y) override;
  CFont& GetFont() { return font_; }

 private:
  boost::shared_ptr<CGrid> inner_;
  CFont font_;
};

// Cells drawn one after the other, in the order added.
class CGridComin : public CGrid {
 public:
  virtual void AddChild(boost::shared_ptr<CGrid> child);
  void Draw(CDC* dc) override;
  const std::vector<boost::shared_ptr<CGrid>>& GetChildren() const { return children_; }

 protected:
  std::vector<boost::shared_ptr<CGrid>> children_;
};

// A row: grows to the right with each child and takes the height of the first.
class CGridHorComin : public CGridComin {
 public:
  void AddChild(boost::shared_ptr<CGrid> child) override;
  void MoveTo(int x, int y) override;
};

// A column: grows downwards with each child and takes the width of the first.
class CGridVerComin : public CGridComin {
 public:
  void AddChild(boost::shared_ptr<CGrid> child) override;
  void MoveTo(int x, int y) override;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_CELLS_H_
