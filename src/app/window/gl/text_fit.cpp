#include "app/window/gl/text_fit.h"

#include <algorithm>

namespace rm::app {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void WrapParagraph(std::string_view paragraph, float maxEm, const TextWidthFn& width,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    bool any = false;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && IsBlank(paragraph[i])) ++i;
        const std::size_t start = i;
        while (i < paragraph.size() && !IsBlank(paragraph[i])) ++i;
        if (start == i) break;
        const std::string_view word = paragraph.substr(start, i - start);
        any = true;
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string longer = line + ' ';
        longer += word;
        if (maxEm <= 0 || width(longer) <= maxEm) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    // A paragraph of blanks alone is an empty line, as the text asked for one.
    lines.push_back(any ? std::move(line) : std::string());
}

// WrapWords, with the paragraph (the piece between newlines) each line came from.
void Wrap(std::string_view text, float maxEm, const TextWidthFn& width,
          std::vector<std::string>& lines, std::vector<int>& paragraphs) {
    lines.clear();
    paragraphs.clear();
    if (text.empty()) return;
    std::size_t start = 0;
    for (int paragraph = 0; start <= text.size(); ++paragraph) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // A text that ends with a newline has no empty line after it.
        if (start == text.size() && start > 0) break;
        WrapParagraph(text.substr(start, end - start), maxEm, width, lines);
        paragraphs.resize(lines.size(), paragraph);
        start = end + 1;
    }
}

// The smallest wrap width at which LINES would take one line fewer somewhere: the first word of
// a line joining the line above it in the same paragraph. 0: no two lines can join.
float NextMergeWidth(const std::vector<std::string>& lines, const std::vector<int>& paragraphs,
                     const TextWidthFn& width) {
    float next = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (paragraphs[i] != paragraphs[i + 1]) continue;
        std::string joined = lines[i] + ' ';
        joined += std::string_view(lines[i + 1]).substr(0, lines[i + 1].find(' '));
        const float w = width(joined);
        if (next == 0 || w < next) next = w;
    }
    return next;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, float maxEm, const TextWidthFn& width) {
    std::vector<std::string> lines;
    std::vector<int> paragraphs;
    Wrap(text, maxEm, width, lines, paragraphs);
    return lines;
}

TextFit FitText(std::string_view text, const TextFitRequest& request, const TextWidthFn& width) {
    TextFit fit;
    const Vec2 box = request.box;
    const float lineSkip = request.lineSkip > 0 ? request.lineSkip : 1.f;
    // Lays the text out at SIZE with lines at most WRAP_EM wide; true when it fits the box.
    std::vector<int> paragraphs;
    auto layout = [&](float size, float wrapEm, TextFit& out) {
        out.size = size;
        Wrap(text, wrapEm, width, out.lines, paragraphs);
        float widest = 0;
        for (const std::string& line : out.lines) widest = std::max(widest, width(line));
        out.extent = Vec2(widest * size, static_cast<float>(out.lines.size()) * lineSkip * size);
        out.scale = 1;
        if (box.x > 0 && out.extent.x > box.x) out.scale = box.x / out.extent.x;
        if (box.y > 0 && out.extent.y > box.y)
            out.scale = std::min(out.scale, box.y / out.extent.y);
        // A hair of slack: a size found by bisection lands on the limit itself.
        return out.scale > 0.9999f;
    };
    auto boxWrap = [&](float size) { return box.x > 0 ? box.x / size : 0.f; };

    float size = request.size;
    if (request.autoSize) {
        float lo = std::min(request.minSize, request.maxSize);
        float hi = std::max(request.minSize, request.maxSize);
        if (!(hi > 0)) return fit;
        if (!(lo > 0)) lo = hi * 1e-3f;
        TextFit probe;
        if (layout(hi, boxWrap(hi), probe)) {
            size = hi;
        } else if (!layout(lo, boxWrap(lo), probe)) {
            size = lo;
        } else {
            // Larger sizes break into more, narrower lines, so what fits shrinks as size grows.
            while (hi - lo > hi * 1e-3f) {
                const float mid = 0.5f * (lo + hi);
                if (layout(mid, boxWrap(mid), probe))
                    lo = mid;
                else
                    hi = mid;
            }
            size = lo;
        }
    }
    if (!(size > 0)) return fit;
    // Breaking at the box's width gives the fewest lines that fit it across; should that still
    // overflow, fewer and wider lines may show the text larger once it is shrunk (a label just
    // too wide reads better shrunk a little on one line than shrunk a lot on two).
    if (layout(size, boxWrap(size), fit) || box.x <= 0) return fit;
    TextFit best = fit;
    for (float wrapEm; (wrapEm = NextMergeWidth(fit.lines, paragraphs, width)) > 0;) {
        const std::size_t before = fit.lines.size();
        layout(size, wrapEm, fit);
        if (fit.lines.size() >= before) break;  // a measure that is not additive
        if (fit.scale > best.scale * 1.0001f) best = fit;
    }
    return best;
}

}  // namespace rm::app
