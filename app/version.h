#pragma once
// The program's name and the line that captions the window and Label18.

namespace numoria {

inline constexpr char kAppTitle[] = "Numoria";
inline constexpr char kAppVersion[] = "1.02";
// Caption of the window and text of the information line: the title, the
// version right behind it, then the release and a credit.
inline constexpr char kInfoLine[] = "Numoria1.02  2026-12  (c) Numoria authors";

}  // namespace numoria
