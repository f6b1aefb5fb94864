/*
 * Draws a curve over the integers modulo p as the text of one SVG document. Canvas turns grid
 * coordinates into pixels and gathers the elements in a string, which CurveSvg wraps with the
 * header, title, background and caption. SVG paints later elements over earlier ones, so the order
 * of the calls is the order of the layers: grid, curve points, multiples, then the sum.
 */
#include "cli/trace/CurveSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Pixels left free on each side of the grid; the axis numbers and names are drawn there.
constexpr double Margin = 36;
constexpr double Plot = 640;  // side of the grid, in pixels

// Each point sits in the middle of its cell, so the grid spans -0.5 to p - 0.5 both ways. For p =
// 10 a cell is 640 / 10 = 64 pixels wide. p must be positive, as the cell size divides by it.
class Canvas {
 public:
  explicit Canvas(long p) : m_p(p), m_cell(Plot / static_cast<double>(p)) {}

  // The centre of grid cell (x, y), y growing upwards; fractions allowed.
  double X(double x) const { return Margin + (x + 0.5) * m_cell; }
  // SVG counts y downwards, so the row is taken from the top. For p = 10, y = 0 gives 36 + 9.5 *
  // 64 = 644 and y = 9 gives 36 + 0.5 * 64 = 68.
  double Y(double y) const { return Margin + (static_cast<double>(m_p) - 0.5 - y) * m_cell; }
  double Cell() const { return m_cell; }

  void Add(const std::string& element) { m_body += element + "\n"; }
  void Line(double x1, double y1, double x2, double y2, const char* style) {
    Add(Format("<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" %s/>", X(x1), Y(y1), X(x2), Y(y2), style));
  }
  void Dot(SmallPoint point, double radius, const char* style) {
    Add(Format("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" %s/>", X(static_cast<double>(point.x)),
               Y(static_cast<double>(point.y)), radius, style));
  }
  // Takes pixels, unlike Line and Dot, which take grid coordinates. The text goes in unescaped, so
  // it must hold no markup characters such as < or &.
  void Label(double x, double y, const std::string& text, const char* style) {
    Add(Format("<text x=\"%.2f\" y=\"%.2f\" %s>", x, y, style) + text + "</text>");
  }

  const std::string& Body() const { return m_body; }

  // Arguments go straight to snprintf, so they must be plain types that match the format; a
  // std::string has to be passed by c_str().
  template <class... Args>
  static std::string Format(const char* format, Args... args) {
    // A longer result is cut off at 511 characters. Label and the caption therefore join their
    // text on outside Format.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
  }

 private:
  long m_p;
  double m_cell;
  std::string m_body;
};

void DrawGrid(Canvas& canvas, long p) {
  const double low = -0.5;
  const double high = static_cast<double>(p) - 0.5;
  // Every line for a small field; every tenth for a large one.
  const long step = p <= 60 ? 1 : 10;
  // Lines run along cell borders, half a unit off the points. For p = 97 the step is 10 and the
  // last line is at i = 90.
  for (long i = 0; i <= p; i += step) {
    const double at = static_cast<double>(i) - 0.5;
    canvas.Line(at, low, at, high, "stroke=\"#dddddd\" stroke-width=\"1\"");
    canvas.Line(low, at, high, at, "stroke=\"#dddddd\" stroke-width=\"1\"");
  }
  // The frame is drawn apart from the loop, which reaches the far border only when p is a multiple
  // of the step.
  canvas.Line(low, low, high, low, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(low, low, low, high, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(high, low, high, high, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(low, high, high, high, "stroke=\"#888888\" stroke-width=\"1\"");
  // For p = 23 every column is numbered, for p = 97 every tenth, and for p = 211 just 0, 100 and
  // 200, which keeps the numbers from running together.
  const long labelStep = p <= 30 ? 1 : (p <= 120 ? 10 : 100);
  for (long i = 0; i < p; i += labelStep) {
    const auto at = static_cast<double>(i);
    canvas.Label(canvas.X(at), canvas.Y(-0.5) + 14, std::to_string(i), "font-size=\"10\" text-anchor=\"middle\"");
    canvas.Label(Margin - 6, canvas.Y(at) + 3.5, std::to_string(i), "font-size=\"10\" text-anchor=\"end\"");
  }
  // The axes' names: x along the bottom, y up the left side.
  canvas.Label(canvas.X(static_cast<double>(p) - 0.5) + 10, canvas.Y(-0.5) + 14, "x",
               "font-size=\"12\" font-style=\"italic\"");
  canvas.Label(Margin - 6, canvas.Y(static_cast<double>(p) - 0.5) - 8, "y",
               "font-size=\"12\" font-style=\"italic\" text-anchor=\"end\"");
}

// The line through a point with slope lambda, wrapped modulo p.
void DrawWrappedLine(Canvas& canvas, long p, SmallPoint through, long lambda, const char* style) {
  for (const GridSegment& s : WrappedLine(p, through, lambda)) canvas.Line(s.x1, s.y1, s.x2, s.y2, style);
}

// Handles three cases: a sum with O, which has no line; a vertical line, which has no result
// point; and the ordinary chord or tangent with its third point and result.
void DrawSum(Canvas& canvas, long p, const SumPicture& picture) {
  const char* lineStyle = "stroke=\"#d62728\" stroke-width=\"1.5\" stroke-opacity=\"0.8\"";
  // Grows with the cell but stays visible on large fields: p = 23 gives about 12.5 pixels, while p
  // = 211 would give about 1.4 and is raised to 2.5.
  const double r = std::max(2.5, canvas.Cell() * 0.45);
  // Above right of the point, or below right where another label stands there.
  const auto textAt = [&canvas, r](SmallPoint point, const std::string& text, const char* color, bool below = false) {
    // These are pixels, so subtracting moves the text up.
    const double y = canvas.Y(static_cast<double>(point.y)) + (below ? r + 13 : -r - 2);
    // The white stroke is painted beneath the fill and keeps the text readable where it crosses
    // lines and dots.
    canvas.Label(canvas.X(static_cast<double>(point.x)) + r + 3, y, text,
                 (std::string("font-size=\"13\" font-weight=\"bold\" stroke=\"#ffffff\" stroke-width=\"3\" "
                              "paint-order=\"stroke\" fill=\"") +
                  color + "\"")
                     .c_str());
  };
  if (!picture.HasLine()) {
    // A sum with O: no line, the sum is the other point.
    if (picture.sum.result) {
      // O + O has no result point either, and then nothing is drawn.
      canvas.Dot(*picture.sum.result, r * 1.2, "fill=\"#2ca02c\" stroke=\"#000000\" stroke-width=\"1\"");
      textAt(*picture.sum.result, "R = P1 + P2", "#2ca02c");
    }
    return;
  }
  // Past the HasLine check both terms are points, so they can be dereferenced.
  const SmallPoint first = *picture.first;
  const SmallPoint second = *picture.second;
  if (!picture.sum.result) {
    // Vertical: the sum is the point at infinity.
    const auto x = static_cast<double>(first.x);
    canvas.Line(x, -0.5, x, static_cast<double>(p) - 0.5, lineStyle);
  } else {
    DrawWrappedLine(canvas, p, first, picture.sum.lambda, lineStyle);
    const SmallPoint result = *picture.sum.result;
    const SmallPoint third = *picture.Third(p);
    // The third point and the result share x, and their y values add up to p. On y² = x³ + x + 1
    // mod 23, (3, 10) + (9, 7) has third point (17, 3) and result (17, 20), and the dashed line
    // joins them.
    canvas.Line(static_cast<double>(third.x), static_cast<double>(third.y), static_cast<double>(result.x),
                static_cast<double>(result.y), "stroke=\"#2ca02c\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"");
    canvas.Dot(third, r, "fill=\"#ff7f0e\" fill-opacity=\"0.35\" stroke=\"#ff7f0e\" stroke-width=\"2\"");
    // When -R falls on P1 or P2, its label moves below, as the label of that point stands above.
    textAt(third, "-R", "#ff7f0e", third == first || third == second);
    canvas.Dot(result, r * 1.2, "fill=\"#2ca02c\" stroke=\"#000000\" stroke-width=\"1\"");
    textAt(result, "R = P1 + P2", "#2ca02c");
  }
  // Drawn after the line and the other markers so that the two terms stay on top.
  canvas.Dot(first, r, "fill=\"#1f77b4\" stroke=\"#000000\" stroke-width=\"1\"");
  canvas.Dot(second, r, "fill=\"#1f77b4\" stroke=\"#000000\" stroke-width=\"1\"");
  // A doubling has both terms on one spot, where two labels would overprint each other.
  if (picture.Tangent()) {
    textAt(first, "P1 = P2", "#1f77b4");
  } else {
    textAt(first, "P1", "#1f77b4");
    textAt(second, "P2", "#1f77b4");
  }
}

// P, 2P, 3P, ... joined in order, each numbered; the last joins P again
// through O, which is not drawn.
void DrawMultiples(Canvas& canvas, const std::vector<SmallPoint>& multiples) {
  const double r = std::max(2.5, canvas.Cell() * 0.35);
  // Starts at 1 to join each point with the one before it; an empty list or a single point gives
  // no line.
  for (std::size_t n = 1; n < multiples.size(); ++n) {
    canvas.Line(static_cast<double>(multiples[n - 1].x), static_cast<double>(multiples[n - 1].y),
                static_cast<double>(multiples[n].x), static_cast<double>(multiples[n].y),
                "stroke=\"#9467bd\" stroke-width=\"1.2\" stroke-opacity=\"0.7\"");
  }
  // A second loop, so that the dots cover the ends of all the lines. Index 0 holds P itself and is
  // labelled 1P.
  for (std::size_t n = 0; n < multiples.size(); ++n) {
    const SmallPoint point = multiples[n];
    canvas.Dot(point, r, "fill=\"#9467bd\" stroke=\"#000000\" stroke-width=\"1\"");
    canvas.Label(canvas.X(static_cast<double>(point.x)) + r + 2, canvas.Y(static_cast<double>(point.y)) - r - 1,
                 std::to_string(n + 1) + "P",
                 "font-size=\"10\" stroke=\"#ffffff\" stroke-width=\"2\" paint-order=\"stroke\" fill=\"#9467bd\"");
  }
}

std::string CurveName(const SmallCurve& curve) {
  return "y\u00b2 = x\u00b3 + " + std::to_string(curve.a) + "x + " + std::to_string(curve.b) + " mod " +
         std::to_string(curve.p);
}

std::string Caption(const SmallCurve& curve, const std::optional<SumPicture>& sum) {
  std::string text = CurveName(curve);
  if (!sum) return text;
  const auto point = [](const SmallPointOrO& q) {
    return q ? "(" + std::to_string(q->x) + ", " + std::to_string(q->y) + ")" : std::string("O");
  };
  text += ";  " + point(sum->first) + " + " + point(sum->second) + " = ";
  // The slope is printed only for a sum with a line and a result, as in "(3, 10) + (9, 7) = (17,
  // 20), λ = 11"; the other two cases have none to show.
  if (!sum->HasLine()) return text + point(sum->sum.result);
  if (!sum->sum.result) return text + "infinity";
  return text + point(sum->sum.result) + ", \u03bb = " + std::to_string(sum->sum.lambda);
}

// What the picture shows, for its title.
std::string Title(const SmallCurve& curve, const std::optional<SumPicture>& sum,
                  const std::vector<SmallPoint>& multiples) {
  std::string text = "The points of " + CurveName(curve) + " (x to the right, y upwards)";
  if (sum && !sum->HasLine()) text += ", and a sum with the point at infinity O";
  if (sum && sum->HasLine()) {
    text += sum->Tangent() ? ", the tangent at P1 = P2" : ", the chord through P1 and P2";
    text += sum->sum.result ? ", its third point -R and the sum R" : ", vertical: the sum is the point at infinity";
  }
  // The list leaves out O, the multiple that closes the cycle, hence the added 1: 27 listed points
  // mean order 28.
  if (!multiples.empty()) {
    text += ", and the multiples of (" + std::to_string(multiples[0].x) + ", " + std::to_string(multiples[0].y) +
            ") in order, of order " + std::to_string(multiples.size() + 1);
  }
  return text;
}

}  // namespace

std::string CurveSvg(const SmallCurve& curve, const std::optional<SumPicture>& sum,
                     const std::vector<SmallPoint>& multiples) {
  Canvas canvas(curve.p);
  DrawGrid(canvas, curve.p);
  const double radius = std::max(1.5, canvas.Cell() * 0.22);
  for (const SmallPoint& point : curve.Points()) canvas.Dot(point, radius, "fill=\"#333333\"");
  if (!multiples.empty()) DrawMultiples(canvas, multiples);
  if (sum) DrawSum(canvas, curve.p, *sum);
  // 640 + 2 * 36 = 712 pixels. The document is 24 pixels taller, 736, to make room for the
  // caption, whose baseline lies at 724.
  const double side = Plot + 2 * Margin;
  std::string svg = Canvas::Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
      "font-family=\"sans-serif\">\n",
      side, side + 24, side, side + 24);
  svg += "<title>" + Title(curve, sum, multiples) + "</title>\n";
  // Must come before the body, or the white background would cover the drawing.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += canvas.Body();
  svg += Canvas::Format("<text x=\"%.0f\" y=\"%.0f\" font-size=\"14\">", Margin, side + 12) + Caption(curve, sum) +
         "</text>\n";
  svg += "</svg>\n";
  return svg;
}
