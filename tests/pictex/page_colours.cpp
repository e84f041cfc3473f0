// Checks the colours of a typeset page of coloured stress pictures, rendered by
// pdftoppm (binary PPM) with its word boxes from pdftotext -bbox. Every page
// holds one coloured picture with its legend, followed by body text that
// starts with the word "Afterword". On each page:
//  - the body text after the picture, the caption and the position ticks are
//    black (neutral ink, no coloured ink);
//  - the four frame rules are black;
//  - the legend's "Exact" is red and "Approximate" green, and the grid has
//    blue ink, so the colours are really there.
// Usage: page_colours DPI WORDS.html PAGE1.ppm [PAGE2.ppm ...]
// Prints one line per failed check and a summary; exits 1 on any failure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

bool ReadPpm(const std::string& path, Image& img) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> img.width >> img.height >> maxval;
  if (!in || magic != "P6" || maxval != 255 || img.width <= 0 || img.height <= 0) return false;
  in.get();  // the single blank after the header
  img.rgb.resize(static_cast<std::size_t>(img.width) * img.height * 3);
  in.read(reinterpret_cast<char*>(img.rgb.data()), static_cast<std::streamsize>(img.rgb.size()));
  return static_cast<std::size_t>(in.gcount()) == img.rgb.size();
}

struct Word {
  std::string text;
  double x0, y0, x1, y1;  // points, from the top left corner of the page
};

// The words of each page of a pdftotext -bbox file.
std::vector<std::vector<Word>> ReadWords(const std::string& path) {
  std::ifstream in(path);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<Word>> pages;
  const std::regex token(
      R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), token); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m.str(0) == "<page ") {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back(
          {m.str(5), std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)), std::stod(m.str(4))});
    }
  }
  return pages;
}

// Ink of one pixel: neutral (grey to black) or coloured with a dominant channel.
enum class Ink { None, Neutral, Red, Green, Blue, OtherColour };

Ink InkOf(const unsigned char* p) {
  const int r = p[0], g = p[1], b = p[2];
  const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi - lo <= 40) return hi <= 160 ? Ink::Neutral : Ink::None;
  if (hi - lo <= 80) return Ink::None;  // faint anti-aliased edge
  if (r - std::max(g, b) > 80) return Ink::Red;
  if (g - std::max(r, b) > 80) return Ink::Green;
  if (b - std::max(r, g) > 80) return Ink::Blue;
  return Ink::OtherColour;
}

struct InkCount {
  int neutral = 0, red = 0, green = 0, blue = 0, other = 0;
  int Coloured() const { return red + green + blue + other; }
};

class Page {
 public:
  Page(const Image& img, double dpi) : img_(img), scale_(dpi / 72.0) {}

  // Ink inside a rectangle given in points.
  InkCount Count(double x0, double y0, double x1, double y1) const {
    InkCount c;
    const int px0 = std::max(0, static_cast<int>(std::ceil(x0 * scale_)));
    const int py0 = std::max(0, static_cast<int>(std::ceil(y0 * scale_)));
    const int px1 = std::min(img_.width, static_cast<int>(std::floor(x1 * scale_)));
    const int py1 = std::min(img_.height, static_cast<int>(std::floor(y1 * scale_)));
    for (int y = py0; y < py1; ++y)
      for (int x = px0; x < px1; ++x) switch (InkOf(img_.At(x, y))) {
          case Ink::Neutral:
            ++c.neutral;
            break;
          case Ink::Red:
            ++c.red;
            break;
          case Ink::Green:
            ++c.green;
            break;
          case Ink::Blue:
            ++c.blue;
            break;
          case Ink::OtherColour:
            ++c.other;
            break;
          case Ink::None:
            break;
        }
    return c;
  }

  // The largest share of neutral ink along one pixel row (horizontal rule) or
  // column (vertical rule) within a band of +-5pt around `at`, between a and b.
  double RuleShare(bool horizontal, double at, double a, double b) const {
    double best = 0;
    const int from = static_cast<int>((at - 5.0) * scale_), to = static_cast<int>((at + 5.0) * scale_);
    const int pa = static_cast<int>(a * scale_), pb = static_cast<int>(b * scale_);
    const int limit = horizontal ? img_.height : img_.width;
    for (int k = std::max(0, from); k <= std::min(limit - 1, to); ++k) {
      int neutral = 0, all = 0;
      for (int t = pa; t < pb; ++t) {
        const int x = horizontal ? t : k, y = horizontal ? k : t;
        if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) continue;
        ++all;
        if (InkOf(img_.At(x, y)) == Ink::Neutral) ++neutral;
      }
      if (all > 0) best = std::max(best, static_cast<double>(neutral) / all);
    }
    return best;
  }

 private:
  const Image& img_;
  double scale_;
};

int failures = 0, checks = 0;

void Check(bool ok, int page, const std::string& what) {
  ++checks;
  if (!ok) {
    ++failures;
    std::printf("page %d: %s\n", page, what.c_str());
  }
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// The word box shrunk by half a point, clear of neighbouring lines.
InkCount InkOfWord(const Page& p, const Word& w) { return p.Count(w.x0 + 0.5, w.y0 + 0.5, w.x1 - 0.5, w.y1 - 0.5); }

std::string Describe(const InkCount& c) {
  std::ostringstream s;
  s << "neutral " << c.neutral << ", red " << c.red << ", green " << c.green << ", blue " << c.blue << ", other "
    << c.other;
  return s.str();
}

void CheckPage(int n, const Page& p, const std::vector<Word>& words) {
  for (const char* text : {"Afterword", "Figure", "Load", "-50", "50"}) {
    const Word* w = Find(words, text);
    Check(w != nullptr, n, std::string("no word ") + text);
    if (!w) continue;
    const InkCount c = InkOfWord(p, *w);
    Check(c.neutral > 0 && c.Coloured() == 0, n, std::string(text) + " is not black: " + Describe(c));
  }
  struct {
    const char* text;
    int InkCount::*ink;
    const char* colour;
  } coloured[] = {{"Exact", &InkCount::red, "red"}, {"Approximate", &InkCount::green, "green"}};
  for (const auto& k : coloured) {
    const Word* w = Find(words, k.text);
    Check(w != nullptr, n, std::string("no word ") + k.text);
    if (!w) continue;
    const InkCount c = InkOfWord(p, *w);
    Check(c.*k.ink > 20 && c.neutral == 0, n, std::string(k.text) + " is not " + k.colour + ": " + Describe(c));
  }

  // The frame from the position ticks: "-50" is centred 2.5pt left of and 5pt
  // (or 5.5pt) below the bottom left corner, "50" likewise at the right corner;
  // the box is 125pt high. The word boxes are the glyphs' outlines, a little
  // off the centred TeX boxes, so each rule is looked for in a band.
  const Word* left = Find(words, "-50");
  const Word* right = Find(words, "50");
  if (!left || !right) return;
  const double x0 = 0.5 * (left->x0 + left->x1) + 2.5, x1 = 0.5 * (right->x0 + right->x1) + 2.5;
  const double bottom = 0.5 * (left->y0 + left->y1) - 5.25, top = bottom - 125.0;
  Check(std::abs(x1 - x0 - 250.0) < 3.0, n, "the position ticks are not 250pt apart");
  const char* names[] = {"bottom", "top", "left", "right"};
  const double shares[] = {p.RuleShare(true, bottom, x0 + 6, x1 - 6), p.RuleShare(true, top, x0 + 6, x1 - 6),
                           p.RuleShare(false, x0, top + 6, bottom - 6), p.RuleShare(false, x1, top + 6, bottom - 6)};
  for (int k = 0; k < 4; ++k)
    Check(shares[k] >= 0.8, n,
          std::string("the ") + names[k] + " frame rule is not black (" + std::to_string(shares[k]) + " neutral)");
  const InkCount box = p.Count(x0 + 6, top + 6, x1 - 6, bottom - 6);
  Check(box.blue > 100, n, "no blue grid inside the frame: " + Describe(box));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DPI WORDS.html PAGE1.ppm [PAGE2.ppm ...]\n", argv[0]);
    return 2;
  }
  const double dpi = std::atof(argv[1]);
  const auto pages = ReadWords(argv[2]);
  if (static_cast<int>(pages.size()) != argc - 3) {
    std::printf("%zu pages of words for %d images\n", pages.size(), argc - 3);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    Image img;
    if (!ReadPpm(argv[i], img)) {
      std::printf("cannot read %s\n", argv[i]);
      return 1;
    }
    CheckPage(i - 2, Page(img, dpi), pages[static_cast<std::size_t>(i - 3)]);
  }
  std::printf("page colours: %d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
