#pragma once
// The print engine key under which Qt's CUPS engine keeps the options chosen
// in the printer's properties (name/value pairs). Qt does not export it; it is
// the same value in every Qt 6 (QCUPSSupport's PPK_CupsOptions).

#include <QPrintEngine>

namespace numoria {

inline constexpr auto kCupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

}  // namespace numoria
