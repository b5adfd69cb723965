/*
 * Paints scenes into a PDF document held in memory. WritePdf loads one pair of fonts for the
 * document, adds a page per scene and hands the scene's items in order to a PagePainter, then Save
 * copies the finished bytes out. The library's errors arrive through OnError in one string, which
 * is looked at after the last page, so the painting code does not test its calls. Pen, colour and
 * dash are state of the page and stay in force until they are set again.
 */
#include "drawing/pdf.h"

#include <hpdf.h>
#include <unistd.h>

#include <cmath>

#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::drawing {

namespace {

constexpr double kPoint = 0.75; // points per page unit

// The fonts tried in turn (regular, bold); Helvetica when none is there.
constexpr const char* kFontFiles[][2] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
};

// Keeps the first error, as later ones may merely follow from it. The context is the string given
// to HPDF_New, which must outlive the document. Returning normally lets the painting calls run on
// to the end.
void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* context) {
    auto* message = static_cast<std::string*>(context);
    if (message->empty())
        *message = FormatC("the PDF writer failed (error 0x%04X, %u)", static_cast<unsigned>(error),
                           static_cast<unsigned>(detail));
}

// The fonts belong to the document and go with it. The flag must match the encoding they were
// loaded with, as PaintLabel converts its texts by it.
struct Fonts {
    HPDF_Font regular = nullptr, bold = nullptr;
    bool utf8 = false; // the texts go as UTF-8 (else in the Greek code page)
};

// An embedded font takes the texts as UTF-8 and maps them back to Unicode for a reader that
// copies or searches them; Helvetica, the last resort, takes the Greek code page.
Fonts LoadFonts(HPDF_Doc pdf) {
    // Must come before a font is asked for with the encoding "UTF-8".
    HPDF_UseUTFEncodings(pdf);
    // A pair counts if both its files can be read. This is tested first because a failed load
    // would reach OnError, and any message there makes WritePdf fail although the next pair might
    // do.
    for (const auto& files : kFontFiles)
        if (::access(files[0], R_OK) == 0 && ::access(files[1], R_OK) == 0) {
            const char* regular = HPDF_LoadTTFontFromFile(pdf, files[0], HPDF_TRUE);
            const char* bold = HPDF_LoadTTFontFromFile(pdf, files[1], HPDF_TRUE);
            if (regular && bold)
                return {HPDF_GetFont(pdf, regular, "UTF-8"), HPDF_GetFont(pdf, bold, "UTF-8"),
                        true};
        }
    return {HPDF_GetFont(pdf, "Helvetica", "CP1253"), HPDF_GetFont(pdf, "Helvetica-Bold", "CP1253"),
            false};
}

// Page points (y down) to PDF points (y up) on a page of the given height.
class PagePainter {
public:
    PagePainter(HPDF_Page page, double height, const Fonts& fonts)
        : m_page(page), m_height(height), m_fonts(fonts) {
        // Set once per page; the lines painted later rely on it.
        HPDF_Page_SetLineJoin(m_page, HPDF_ROUND_JOIN);
        HPDF_Page_SetLineCap(m_page, HPDF_ROUND_END);
    }

    void Paint(const Item& item) {
        if (const Line* l = std::get_if<Line>(&item))
            PaintLine(*l);
        else if (const Area* a = std::get_if<Area>(&item))
            Fill(a->points, a->fill, a->outline);
        else if (const Mark* m = std::get_if<Mark>(&item))
            PaintMark(*m);
        else if (const Label* t = std::get_if<Label>(&item))
            PaintLabel(*t);
    }

private:
    double X(double x) const { return x * kPoint; }
    // The height is in page units and is scaled together with y: on a page 800 high, y = 100
    // becomes 700 * 0.75 = 525 pt from the bottom.
    double Y(double y) const { return (m_height - y) * kPoint; }

    void Stroke(const Pen& pen) {
        HPDF_Page_SetRGBStroke(m_page, pen.colour.r / 255.f, pen.colour.g / 255.f,
                               pen.colour.b / 255.f);
        HPDF_Page_SetLineWidth(m_page, static_cast<HPDF_REAL>(pen.width * kPoint));
        if (pen.dashed) {
            // Dash and gap follow the pen's width in whole numbers of at least 1: a width of 1.5
            // gives 4.5 and 3.375, rounded to 5 and 3.
            const HPDF_UINT16 dash[] = {
                static_cast<HPDF_UINT16>(std::max(1.0, std::round(4 * pen.width * kPoint))),
                static_cast<HPDF_UINT16>(std::max(1.0, std::round(3 * pen.width * kPoint)))};
            HPDF_Page_SetDash(m_page, dash, 2, 0);
        } else {
            // Without this a solid line after a dashed one would be dashed too.
            HPDF_Page_SetDash(m_page, nullptr, 0, 0);
        }
    }

    // Needs at least one point; PaintLine and Fill turn shorter lists away before they call it.
    void Path(const std::vector<Point>& points) {
        HPDF_Page_MoveTo(m_page, static_cast<HPDF_REAL>(X(points[0].x)),
                         static_cast<HPDF_REAL>(Y(points[0].y)));
        for (size_t i = 1; i < points.size(); ++i)
            HPDF_Page_LineTo(m_page, static_cast<HPDF_REAL>(X(points[i].x)),
                             static_cast<HPDF_REAL>(Y(points[i].y)));
    }

    void PaintLine(const Line& l) {
        if (l.points.size() < 2 || l.pen.width <= 0)
            return;
        Stroke(l.pen);
        Path(l.points);
        HPDF_Page_Stroke(m_page);
    }

    void Fill(const std::vector<Point>& points, Colour fill, const Pen& outline) {
        if (points.size() < 3)
            return;
        // The colours and the pen before the path: a path takes no state changes.
        HPDF_Page_SetRGBFill(m_page, fill.r / 255.f, fill.g / 255.f, fill.b / 255.f);
        if (outline.width > 0)
            Stroke(outline);
        Path(points);
        if (outline.width > 0) {
            HPDF_Page_ClosePathFillStroke(m_page);
        } else {
            HPDF_Page_ClosePath(m_page);
            HPDF_Page_Fill(m_page);
        }
    }

    void PaintMark(const Mark& m) {
        if (m.shape != MarkShape::Circle) {
            Fill(MarkPolygon(m), m.fill, m.outline);
            return;
        }
        HPDF_Page_SetRGBFill(m_page, m.fill.r / 255.f, m.fill.g / 255.f, m.fill.b / 255.f);
        if (m.outline.width > 0)
            Stroke(m.outline);
        // The size is a diameter and the library takes a radius: size 5 gives 2.5 * 0.75 = 1.875
        // pt.
        HPDF_Page_Circle(m_page, static_cast<HPDF_REAL>(X(m.at.x)),
                         static_cast<HPDF_REAL>(Y(m.at.y)),
                         static_cast<HPDF_REAL>(m.size / 2 * kPoint));
        if (m.outline.width > 0) {
            HPDF_Page_FillStroke(m_page);
        } else {
            HPDF_Page_Fill(m_page);
        }
    }

    void PaintLabel(const Label& t) {
        // The bytes must be in the encoding of the loaded fonts, for measuring as well as for
        // showing.
        const std::string text = m_fonts.utf8 ? t.text : Utf8ToCp1253(t.text);
        if (text.empty())
            return;
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, t.bold ? m_fonts.bold : m_fonts.regular,
                                 static_cast<HPDF_REAL>(t.size * kPoint));
        HPDF_Page_SetRGBFill(m_page, t.colour.r / 255.f, t.colour.g / 255.f, t.colour.b / 255.f);
        // The offset from the anchor in the text's own frame (PDF points, y up), turned with it.
        const double width = HPDF_Page_TextWidth(m_page, text.c_str());
        const double ox = t.dx * kPoint + (t.halign == HAlign::Left     ? 0
                                           : t.halign == HAlign::Centre ? -width / 2
                                                                        : -width);
        // Baseline counts down the page and PDF's y runs up, hence the sign.
        const double oy = -Baseline(t.dy, t.size, t.valign) * kPoint;
        const double a = t.angle * 3.141592653589793 / 180;
        const double c = std::cos(a), s = std::sin(a);
        // The offset is turned by the angle before it is added to the anchor. At 90 degrees a
        // centred text of width w begins w / 2 below its anchor and reads upwards.
        const double x = X(t.at.x) + ox * c - oy * s, y = Y(t.at.y) + ox * s + oy * c;
        HPDF_Page_SetTextMatrix(m_page, static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(s),
                                static_cast<HPDF_REAL>(-s), static_cast<HPDF_REAL>(c),
                                static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
        HPDF_Page_ShowText(m_page, text.c_str());
        HPDF_Page_EndText(m_page);
    }

    HPDF_Page m_page;
    double m_height;
    Fonts m_fonts;
};

bool Save(HPDF_Doc pdf, std::string& bytes) {
    if (HPDF_SaveToStream(pdf) != HPDF_OK)
        return false;
    bytes.resize(HPDF_GetStreamSize(pdf));
    auto size = static_cast<HPDF_UINT32>(bytes.size());
    // The size goes in as the room in bytes and comes back as the number read. A status other than
    // OK is accepted as long as all the bytes have arrived.
    if (HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) != HPDF_OK &&
        size != bytes.size())
        return false;
    bytes.resize(size);
    return true;
}

} // namespace

bool WritePdf(const std::vector<Scene>& pages, std::string& bytes, std::string& error) {
    // Declared ahead of the document, which holds its address until HPDF_Free.
    std::string failure;
    const HPDF_Doc pdf = HPDF_New(OnError, &failure);
    if (!pdf) {
        error = "the PDF writer cannot start";
        return false;
    }
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Qx");
    const Fonts fonts = LoadFonts(pdf);
    for (const Scene& scene : pages) {
        const HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(scene.width * kPoint));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(scene.height * kPoint));
        PagePainter painter(page, scene.height, fonts);
        for (const Item& item : scene.items)
            painter.Paint(item);
    }
    // After an error in painting nothing is saved. A failure within Save may fill the string too,
    // and then gives the reason below.
    const bool ok = failure.empty() && Save(pdf, bytes);
    // Freed on success and failure alike, and after Save, which reads from the document's own
    // stream.
    HPDF_Free(pdf);
    if (!ok)
        error = failure.empty() ? std::string("the PDF cannot be written") : failure;
    return ok;
}

} // namespace qx::drawing
