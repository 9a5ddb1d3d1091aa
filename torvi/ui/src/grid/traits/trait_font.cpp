/*
 * Creates a trait's bold font at the first Get and keeps it until the object is destroyed or
 * assigned to. Copies never share a font.
 */
#include "ui/grid/traits/trait_font.h"

#include "grid/traits/trait_drawing.h"

CGridTraitFont::CGridTraitFont() = default;

// The copy starts without a font and makes its own when first asked.
CGridTraitFont::CGridTraitFont(const CGridTraitFont& /*other*/) {}

CGridTraitFont& CGridTraitFont::operator=(const CGridTraitFont& other) {
  // Dropping the font ends the life of the CFont that an earlier Get returned.
  if (this != &other) m_pFont.reset();
  return *this;
}

CGridTraitFont::~CGridTraitFont() = default;

CFont* CGridTraitFont::Get(CDC& dc) {
  if (!m_pFont) {
    m_pFont = std::make_unique<CFont>();
    grid_traits::EnsureBoldArialFont(*m_pFont, dc);
  }
  return m_pFont.get();
}
