/*
 * Turns installed fonts into outlines and kerning measured in ems, which callers can scale to any
 * text size. Typeface::For keeps one Typeface for each mix of face, bold and italic in a single
 * shared map. Its constructor reads the kerning pairs at once, while GlyphOf asks GDI for an
 * outline when a character is first wanted and keeps it. LoadGlyph fetches the raw polygons, and
 * ReadOutline walks through them contour by contour to build the curves.
 */
#include "platform/cgeditor/render/Typeface.h"

#include <set>
#include <tuple>

namespace cg {
namespace {

// The font is created with this em height, so dividing a GDI measure by it gives ems: an advance
// of 1024 becomes 0.5.
constexpr int EM = 2048;
constexpr float FIXED_ONE = 65536;

using TypefaceKey = std::tuple<std::string, bool, bool>;

std::map<TypefaceKey, Typeface>& Typefaces()
{
    static std::map<TypefaceKey, Typeface> typefaces;
    return typefaces;
}

Point Midpoint(Point a, Point b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// GDI gives each coordinate as a 16.16 fixed-point number: 67108864 / 65536 / 2048 is 0.5 em. Its
// y runs upwards, so the sign is turned to match Glyph.
Point ReadPoint(ByteReader& in)
{
    const float x = static_cast<float>(in.Int32()) / FIXED_ONE / EM;
    const float y = static_cast<float>(in.Int32()) / FIXED_ONE / EM;
    return {x, -y};
}

// One TTPOLYCURVE. In a run of spline points, the points on the curve between two control points are implied.
void ReadRun(ByteReader& in, Point& pen, std::vector<Curve>& outline)
{
    const bool straight = in.UInt16() == TT_PRIM_LINE;
    std::vector<Point> points(in.UInt16());
    for (Point& point : points)
        point = ReadPoint(in);

    // Spline points A, B, C give two curves, pen-A-mid(A, B) and mid(A, B)-B-C, as the last point
    // is an end and not a control. Adding to i, rather than subtracting from the unsigned size,
    // keeps an empty run from wrapping round.
    for (std::size_t i = 0; i + (straight ? 0 : 1) < points.size(); ++i) {
        if (straight)
            outline.push_back({pen, Midpoint(pen, points[i]), points[i]});
        else
            outline.push_back(
                {pen, points[i], i + 2 == points.size() ? points[i + 1] : Midpoint(points[i], points[i + 1])});
        pen = outline.back().to;
    }
}

std::vector<Curve> ReadOutline(ByteView polygons)
{
    std::vector<Curve> outline;
    ByteReader in{polygons};
    while (in.Ok() && in.Remaining() > 0) {
        const std::size_t begin = in.Position();
        // The count includes the header itself, so it is measured from where the header begins.
        const std::size_t end = begin + in.UInt32();
        in.Skip(sizeof(TTPOLYGONHEADER::dwType));
        const Point start = ReadPoint(in);
        Point pen = start;
        while (in.Ok() && in.Position() < end)
            ReadRun(in, pen, outline);
        // GDI leaves out the line that closes a contour.
        outline.push_back({pen, Midpoint(pen, start), start});
    }
    return outline;
}

Glyph LoadGlyph(HFONT font, wchar_t character)
{
    constexpr UINT FORM = GGO_NATIVE | GGO_UNHINTED;
    constexpr MAT2 IDENTITY{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const MemoryDC dc;
    const ScopedSelect selected{dc, font};
    GLYPHMETRICS metrics{};
    const DWORD size = GetGlyphOutlineW(dc, character, FORM, &metrics, 0, nullptr, &IDENTITY);
    // A size of zero is no error: a space has no polygons but still has an advance.
    if (size == GDI_ERROR)
        return {};
    Bytes polygons(size);
    if (size > 0 && GetGlyphOutlineW(dc, character, FORM, &metrics, size, polygons.data(), &IDENTITY) == GDI_ERROR)
        return {};
    return {static_cast<float>(metrics.gmCellIncX) / EM, ReadOutline(polygons)};
}

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM faces)
{
    const bool vertical = font->lfFaceName[0] == '@';
    // Raster fonts have no outlines, and names with '@' are the variants for vertical writing. The
    // set drops the repeats that come from a face being listed once per character set.
    if (!(type & RASTER_FONTTYPE) && !vertical)
        reinterpret_cast<std::set<std::string>*>(faces)->insert(font->lfFaceName);
    return TRUE;
}

} // namespace

Typeface& Typeface::For(const TextStyle& style)
{
    // The font is created only for a new key. Map entries stay where they are when others are
    // added, so references handed out earlier remain good.
    return Typefaces()
        .try_emplace({style.face, style.bold, style.italic}, style.face, style.bold, style.italic)
        .first->second;
}

void Typeface::ForgetAll()
{
    Typefaces().clear();
}

Typeface::Typeface(const std::string& face, bool bold, bool italic)
    : m_font{CreateFontA(-EM, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                         face.substr(0, LF_FACESIZE - 1).c_str())}
{
    const MemoryDC dc;
    const ScopedSelect selected{dc, m_font.get()};
    // The first call only counts the pairs; the second fills them in.
    std::vector<KERNINGPAIR> pairs(GetKerningPairsW(dc, 0, nullptr));
    if (!pairs.empty())
        pairs.resize(GetKerningPairsW(dc, static_cast<DWORD>(pairs.size()), pairs.data()));
    for (const KERNINGPAIR& pair : pairs)
        m_kerning[{pair.wFirst, pair.wSecond}] = static_cast<float>(pair.iKernAmount) / EM;
}

const Glyph& Typeface::GlyphOf(wchar_t character)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    // A glyph that failed to load is kept too, as an empty one, and is not tried again.
    if (isNew)
        entry->second = LoadGlyph(m_font.get(), character);
    return entry->second;
}

float Typeface::Kerning(wchar_t first, wchar_t second) const
{
    const auto pair = m_kerning.find({first, second});
    return pair == m_kerning.end() ? 0 : pair->second;
}

std::vector<std::string> InstalledFaces()
{
    std::set<std::string> faces;
    LOGFONTA any{};
    any.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(MemoryDC{}, &any, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
    return {faces.begin(), faces.end()};
}

} // namespace cg
