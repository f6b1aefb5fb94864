#pragma once
// A picture of a small curve: its points on a P x P grid with named axes, the
// chord or tangent of one sum with the result marked, and the cycle of a
// point's multiples P, 2P, 3P, ... numbered.

#include <optional>
#include <string>
#include <vector>

#include "teaching/SmallCurve.h"

// The SVG document.
std::string CurveSvg(const SmallCurve& curve, const std::optional<SumPicture>& sum,
                     const std::vector<SmallPoint>& multiples = {});
