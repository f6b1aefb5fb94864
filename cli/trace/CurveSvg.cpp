#include "cli/trace/CurveSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double Margin = 36;
constexpr double Plot = 640;  // side of the grid, in pixels

class Canvas {
 public:
  explicit Canvas(long p) : m_p(p), m_cell(Plot / static_cast<double>(p)) {}

  // The centre of grid cell (x, y), y growing upwards; fractions allowed.
  double X(double x) const { return Margin + (x + 0.5) * m_cell; }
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
  void Label(double x, double y, const std::string& text, const char* style) {
    Add(Format("<text x=\"%.2f\" y=\"%.2f\" %s>", x, y, style) + text + "</text>");
  }

  const std::string& Body() const { return m_body; }

  template <class... Args>
  static std::string Format(const char* format, Args... args) {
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
  for (long i = 0; i <= p; i += step) {
    const double at = static_cast<double>(i) - 0.5;
    canvas.Line(at, low, at, high, "stroke=\"#dddddd\" stroke-width=\"1\"");
    canvas.Line(low, at, high, at, "stroke=\"#dddddd\" stroke-width=\"1\"");
  }
  canvas.Line(low, low, high, low, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(low, low, low, high, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(high, low, high, high, "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.Line(low, high, high, high, "stroke=\"#888888\" stroke-width=\"1\"");
  const long labelStep = p <= 30 ? 1 : (p <= 120 ? 10 : 100);
  for (long i = 0; i < p; i += labelStep) {
    const auto at = static_cast<double>(i);
    canvas.Label(canvas.X(at), canvas.Y(-0.5) + 14, std::to_string(i), "font-size=\"10\" text-anchor=\"middle\"");
    canvas.Label(Margin - 6, canvas.Y(at) + 3.5, std::to_string(i), "font-size=\"10\" text-anchor=\"end\"");
  }
}

// The line y = y1 + lambda*(x - x1) across the grid, wrapped modulo p: a new
// segment starts where it leaves the top or the bottom.
void DrawWrappedLine(Canvas& canvas, long p, SmallPoint through, long lambda, const char* style) {
  const auto size = static_cast<double>(p);
  // The representative of lambda nearest zero wraps least often.
  const double slope = static_cast<double>(lambda > p / 2 ? lambda - p : lambda);
  const double low = -0.5;
  const double high = size - 0.5;
  double x = low;
  double y = static_cast<double>(through.y) + slope * (x - static_cast<double>(through.x));
  y -= size * std::floor((y - low) / size);
  while (x < high) {
    double nextX = high;
    if (slope > 0) nextX = std::min(high, x + (high - y) / slope);
    if (slope < 0) nextX = std::min(high, x + (low - y) / slope);
    const double nextY = y + slope * (nextX - x);
    canvas.Line(x, y, nextX, nextY, style);
    if (nextX >= high) break;
    x = nextX;
    y = slope > 0 ? low : high;
  }
}

void DrawSum(Canvas& canvas, long p, const SumPicture& picture) {
  const char* lineStyle = "stroke=\"#d62728\" stroke-width=\"1.5\" stroke-opacity=\"0.8\"";
  const double r = std::max(2.5, canvas.Cell() * 0.45);
  const auto textAt = [&canvas, r](SmallPoint point, const std::string& text, const char* color) {
    canvas.Label(canvas.X(static_cast<double>(point.x)) + r + 3, canvas.Y(static_cast<double>(point.y)) - r - 2, text,
                 (std::string("font-size=\"13\" font-weight=\"bold\" stroke=\"#ffffff\" stroke-width=\"3\" "
                              "paint-order=\"stroke\" fill=\"") +
                  color + "\"")
                     .c_str());
  };
  if (!picture.sum.result) {
    // Vertical: the sum is the point at infinity.
    const auto x = static_cast<double>(picture.first.x);
    canvas.Line(x, -0.5, x, static_cast<double>(p) - 0.5, lineStyle);
  } else {
    DrawWrappedLine(canvas, p, picture.first, picture.sum.lambda, lineStyle);
    const SmallPoint result = *picture.sum.result;
    const SmallPoint third = *picture.Third(p);
    canvas.Line(static_cast<double>(third.x), static_cast<double>(third.y), static_cast<double>(result.x),
                static_cast<double>(result.y), "stroke=\"#2ca02c\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"");
    canvas.Dot(third, r, "fill=\"#ff7f0e\" fill-opacity=\"0.35\" stroke=\"#ff7f0e\" stroke-width=\"2\"");
    textAt(third, "-R", "#ff7f0e");
    canvas.Dot(result, r * 1.2, "fill=\"#2ca02c\" stroke=\"#000000\" stroke-width=\"1\"");
    textAt(result, "R = P1 + P2", "#2ca02c");
  }
  canvas.Dot(picture.first, r, "fill=\"#1f77b4\" stroke=\"#000000\" stroke-width=\"1\"");
  canvas.Dot(picture.second, r, "fill=\"#1f77b4\" stroke=\"#000000\" stroke-width=\"1\"");
  if (picture.Tangent()) {
    textAt(picture.first, "P1 = P2", "#1f77b4");
  } else {
    textAt(picture.first, "P1", "#1f77b4");
    textAt(picture.second, "P2", "#1f77b4");
  }
}

std::string Caption(const SmallCurve& curve, const std::optional<SumPicture>& sum) {
  std::string text = "y\u00b2 = x\u00b3 + " + std::to_string(curve.a) + "x + " + std::to_string(curve.b) + " mod " +
                     std::to_string(curve.p);
  if (!sum) return text;
  const auto point = [](SmallPoint q) { return "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")"; };
  text += ";  " + point(sum->first) + " + " + point(sum->second) + " = ";
  if (!sum->sum.result) return text + "infinity";
  return text + point(*sum->sum.result) + ", \u03bb = " + std::to_string(sum->sum.lambda);
}

}  // namespace

std::string CurveSvg(const SmallCurve& curve, const std::optional<SumPicture>& sum) {
  Canvas canvas(curve.p);
  DrawGrid(canvas, curve.p);
  const double radius = std::max(1.5, canvas.Cell() * 0.22);
  for (const SmallPoint& point : curve.Points()) canvas.Dot(point, radius, "fill=\"#333333\"");
  if (sum) DrawSum(canvas, curve.p, *sum);
  const double side = Plot + 2 * Margin;
  std::string svg = Canvas::Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
      "font-family=\"sans-serif\">\n",
      side, side + 24, side, side + 24);
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += canvas.Body();
  svg += Canvas::Format("<text x=\"%.0f\" y=\"%.0f\" font-size=\"14\">", Margin, side + 12) + Caption(curve, sum) +
         "</text>\n";
  svg += "</svg>\n";
  return svg;
}
