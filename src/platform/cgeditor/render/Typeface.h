#pragma once

#include "platform/base/Handles.h"
#include "platform/cgeditor/render/Geometry.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace cg {

// A piece of an outline. A straight one has its control point half-way.
struct Curve {
    Point from;
    Point control;
    Point to;
};

// In ems from the start of the base line, with y downwards.
struct Glyph {
    float advance = 0;
    std::vector<Curve> outline;
};

// The unhinted outlines of one font, so that a line has the same shape at every raster and in the editor.
class Typeface {
public:
    // A face that is not installed is replaced by the system's nearest. Valid until ForgetAll.
    static Typeface& For(const TextStyle& style);
    static void ForgetAll();

    Typeface(const std::string& face, bool bold, bool italic);

    const Glyph& GlyphOf(wchar_t character);
    float Kerning(wchar_t first, wchar_t second) const;

private:
    UniqueFont m_font;
    std::unordered_map<wchar_t, Glyph> m_glyphs;
    std::map<std::pair<wchar_t, wchar_t>, float> m_kerning;
};

// The installed outline fonts, sorted.
std::vector<std::string> InstalledFaces();

} // namespace cg
