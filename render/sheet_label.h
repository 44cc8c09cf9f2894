#pragma once
// The label that names a printed sheet: its set number, a minus and its
// sheet number, e.g. 482913-12 for sheet 12 of set 482913. The sheet carries
// it in its header when asked, and the answer key heads each sheet's answers
// with it, so a key is matched to its sheets at a glance.

#include <cstdint>
#include <vector>

#include "problems/focus.h"
#include "render/glyphs.h"
#include "render/renderer.h"

namespace numoria {

// The pictures of the label in writing order: the digits of set_number
// without leading zeros, the minus, the digits of sheet_index (1-based).
// Both numbers are taken as 0 if negative.
//
// A sheet of one unit's focus adds a minus and the focus's number (1 to 12,
// FocusNumber: 482913-12-4 for sheet 12 of set 482913 with fractions ÷,
// 482913-12-12 with division with a remainder), in
// the label's own pictures: the label stays digits and minuses, so it is
// read, and told from the rest of the header, as before, and a key and a
// sheet of one set but another focus are told apart at a glance. The
// fourteen-type sheet's label is unchanged (482913-12).
std::vector<GlyphId> SheetLabelGlyphs(std::int32_t set_number, int sheet_index, Focus focus = Focus::All);

// Stamps the label from the cursor, each picture 3 times in an answer cell,
// one answer width after the other. The cursor is left on the last picture.
void StampSheetLabel(Renderer& r, std::int32_t set_number, int sheet_index, Focus focus = Focus::All);

// The label on a sheet: in the header band at the left margin, well left of
// the name (which begins a third into the page), its foot level with the
// foot of the name cell, each picture 3 times in a label cell, one label
// width after the other.
//
// The label cell is the answer cell, but never smaller than the answer cell
// at answer fine-tune 0 on the same page: small answers are a choice for the
// pupils' work and must not shrink the label out of reading (on JIS B5 at
// -16 an answer cell is under a millimetre high). Above 0 the label grows
// with the answers, as the answer key's label does, so a sheet and its key
// read alike. It needs no cap: even the answer cell at +16 is shorter than a
// header glyph (so the label stays in the band, clear of the grid) and the
// twelve cells of the longest label (482913-36-12) end before a third of the
// page, where the name begins.
void DrawSheetNumber(Renderer& r, std::int32_t set_number, int sheet_index, Focus focus = Focus::All);

}  // namespace numoria
