// A font a drawn trait makes at its first drawing and keeps until it is destroyed: bold
// 9-point "Arial" for the pixels per inch of the DC it first draws on. A copy of the trait
// starts without one and makes its own. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_TRAIT_FONT_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_TRAIT_FONT_H_

#include <memory>

class CDC;
class CFont;

class CGridTraitFont {
 public:
  CGridTraitFont();
  CGridTraitFont(const CGridTraitFont&);
  CGridTraitFont& operator=(const CGridTraitFont&);
  ~CGridTraitFont();

  // The font, made on the first call.
  CFont* Get(CDC& dc);

 private:
  std::unique_ptr<CFont> m_pFont;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_TRAIT_FONT_H_
