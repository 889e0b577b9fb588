#include "svgframe.h"

#include <cstdio>
#include <map>

#include "boxlines.h"
#include "terminal/termattr.h"
#include "base/cp437.h"

namespace {

constexpr int kW = 9, kH = 16;  // cell size in pixels
constexpr double kGap = 2;      // half the distance between double lines

std::string hex(int rgb) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06X", rgb & 0xFFFFFF);
  return s;
}

std::string num(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%g", v);
  return s;
}

// UTF-8 of a code point, escaped for XML text.
std::string xmltext(char32_t u) {
  switch (u) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: break;
  }
  std::string s;
  appendutf8(s, u);
  return s;
}

std::string xmlattr(const std::string& t) {
  std::string s;
  for (char c : t) {
    if (c == '&') s += "&amp;";
    else if (c == '<') s += "&lt;";
    else if (c == '"') s += "&quot;";
    else s += c;
  }
  return s;
}

// The colours a cell shows: on a colour adapter the attribute's own (bit 7
// blinks and leaves the background alone); on a monochrome one, what that
// adapter makes of the attribute, in grey and white on black.
struct Rendition {
  int fg, bg;
  bool underline = false;
};
Rendition lookof(byte a, bool mono) {
  if (!mono) return {pcrgb(a & 15), pcrgb((a >> 4) & 7)};
  TermAttr s = termattr(a, Depth::Mono);
  int on = s.bold ? pcrgb(15) : pcrgb(7);
  if (s.invisible) return {pcrgb(0), pcrgb(0)};
  if (s.reverse) return {pcrgb(0), pcrgb(7)};
  return {on, pcrgb(0), s.underline};
}

// Block elements as rectangles of the foreground: x, y, w, h in cells'
// fractions, and the opacity (the three shades are partly covered cells).
struct Block {
  double x, y, w, h, opacity;
};
bool blockof(char32_t u, Block& b) {
  switch (u) {
    case 0x2588: b = {0, 0, 1, 1, 1}; return true;       // full
    case 0x2580: b = {0, 0, 1, 0.5, 1}; return true;     // upper half
    case 0x2584: b = {0, 0.5, 1, 0.5, 1}; return true;   // lower half
    case 0x258C: b = {0, 0, 0.5, 1, 1}; return true;     // left half
    case 0x2590: b = {0.5, 0, 0.5, 1, 1}; return true;   // right half
    case 0x2591: b = {0, 0, 1, 1, 0.25}; return true;    // light shade
    case 0x2592: b = {0, 0, 1, 1, 0.5}; return true;     // medium shade
    case 0x2593: b = {0, 0, 1, 1, 0.75}; return true;    // dark shade
    default: return false;
  }
}

}  // namespace

std::string framesvg(const Frame& f, const std::string& title) {
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"400\" "
         "viewBox=\"0 0 720 400\" role=\"img\">\n";
  out += "<title>" + xmlattr(title) + "</title>\n";

  // Backgrounds, one rectangle per run of a colour in a row.
  out += "<g shape-rendering=\"crispEdges\">\n";
  out += "<rect width=\"720\" height=\"400\" fill=\"#000000\"/>\n";
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80;) {
      int bg = lookof(f.attrib(r, c), f.mono).bg, end = c;
      while (end <= 80 && lookof(f.attrib(r, end), f.mono).bg == bg) ++end;
      if (bg != 0)
        out += "<rect x=\"" + num((c - 1) * kW) + "\" y=\"" + num((r - 1) * kH) + "\" width=\"" +
               num((end - c) * kW) + "\" height=\"" + num(kH) + "\" fill=\"" + hex(bg) + "\"/>\n";
      c = end;
    }
  }
  out += "</g>\n";

  // Blocks and lines, then the glyphs, grouped by colour.
  std::map<int, std::string> lines, blocks, underlines;
  std::map<int, std::string> texts;  // one element per glyph: renderers differ in placing runs
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      Rendition lk = lookof(f.attrib(r, c), f.mono);
      if (lk.fg == lk.bg && !lk.underline) continue;  // nothing shows
      double x = (c - 1) * kW, y = (r - 1) * kH;
      if (lk.underline)
        underlines[lk.fg] += "M" + num(x) + " " + num(y + kH - 1.5) + "h" + num(kW);
      char32_t u = cp437glyph(f.ch(r, c));
      Block b;
      if (std::optional<Arms> arms = boxarms(u)) {
        Stroke s[8];
        int n = boxstrokes(*arms, x, y, kW, kH, kGap, s);
        for (int k = 0; k < n; ++k)
          lines[lk.fg] += "M" + num(s[k].x1) + " " + num(s[k].y1) + "L" + num(s[k].x2) + " " + num(s[k].y2);
      } else if (blockof(u, b)) {
        blocks[lk.fg] += "<rect x=\"" + num(x + b.x * kW) + "\" y=\"" + num(y + b.y * kH) + "\" width=\"" +
                         num(b.w * kW) + "\" height=\"" + num(b.h * kH) + "\"" +
                         (b.opacity < 1 ? " fill-opacity=\"" + num(b.opacity) + "\"" : "") + "/>";
      } else if (u != ' ' && u != 0xA0) {
        texts[lk.fg] += "<text x=\"" + num(x + kW / 2.0) + "\" y=\"" + num(y + 12) + "\">" + xmltext(u) + "</text>";
      }
    }
  }
  for (const auto& [fg, rects] : blocks)
    out += "<g fill=\"" + hex(fg) + "\" shape-rendering=\"crispEdges\">" + rects + "</g>\n";
  for (const auto& [fg, d] : lines)
    out += "<path fill=\"none\" stroke=\"" + hex(fg) + "\" stroke-width=\"1\" stroke-linecap=\"square\" d=\"" +
           d + "\"/>\n";
  for (const auto& [fg, d] : underlines)
    out += "<path fill=\"none\" stroke=\"" + hex(fg) + "\" stroke-width=\"1\" d=\"" + d + "\"/>\n";
  for (const auto& [fg, glyphs] : texts)
    out += "<g fill=\"" + hex(fg) + "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" "
           "font-size=\"15\" text-anchor=\"middle\">\n" + glyphs + "\n</g>\n";

  // The cursor, in the shape the program set (scan lines of an 8-line cell).
  if (f.cursorvisible && f.cursorrow >= 0 && f.cursorrow < 25 && f.cursorcol >= 0 && f.cursorcol < 80) {
    int start = f.cursorstart & 7, end = f.cursorend & 7;
    if (end < start) end = 7;
    Rendition lk = lookof(f.attrib(f.cursorrow + 1, f.cursorcol + 1), f.mono);
    out += "<rect x=\"" + num(f.cursorcol * kW) + "\" y=\"" + num(f.cursorrow * kH + start * 2) +
           "\" width=\"" + num(kW) + "\" height=\"" + num((end - start + 1) * 2) + "\" fill=\"" + hex(lk.fg) +
           "\"/>\n";
  }
  out += "</svg>\n";
  return out;
}
