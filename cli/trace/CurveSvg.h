#pragma once
// A picture of a small curve: its points on a P x P grid, and the chord or
// tangent of one sum with the result marked.

#include <optional>
#include <string>

#include "teaching/SmallCurve.h"

// The SVG document.
std::string CurveSvg(const SmallCurve& curve, const std::optional<SumPicture>& sum);
