#pragma once

#include <QJsonObject>
#include <QString>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

// Reading templates back from what the programs their users feed them to
// make of them: the exact profile to hold them against, the strokes that
// cairo draws (poppler's pdftocairo for a PDF, librsvg's rsvg-convert for an
// SVG, Inkscape's through the PDF it prints), and the output of any such
// program.

inline constexpr double kMmPerPoint = 25.4 / 72.0;

struct Xy {
    double x = 0.0;
    double y = 0.0;
};

inline double Distance(Xy p, Xy q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The Joukowski profile worked out here on its own, in complex numbers: the
// circle through (a, 0), a = kA, about (x0, y0), mapped by z + a^2 / z.
class ExactProfile {
public:
    static constexpr double kA = 0.25;

    ExactProfile(double t, double c);

    Xy At(double degrees) const;

    // The circle's angle of the cusp.
    double CuspDegrees() const { return std::atan2(-m_centre.imag(), kA - m_centre.real()) * 180.0 / std::numbers::pi; }

    Xy LeadingEdge() const { return m_leadingEdge; }
    double Chord() const { return Distance(m_leadingEdge, kTrailingEdge); }

    static constexpr Xy kTrailingEdge{2.0 * kA, 0.0};

private:
    std::complex<double> m_centre;
    double m_radius;
    Xy m_leadingEdge;
};

// What a program wrote to standard output; the test fails unless it ends well.
std::string Output(const std::vector<std::string>& command);

// Every number in text, in order.
std::vector<double> Numbers(const QString& text);

// The text of one page of a PDF, as poppler's pdftotext reads it.
std::string PageText(const std::string& pdf, int page);

// A stroked path on paper: millimetres, y down.
struct Stroke {
    double penMm = 0.0;
    bool dashed = false;
    std::vector<Xy> points;
    int cubics = 0;
};

// The coordinate pairs of a path's data, through the matrix and scaled.
std::vector<Xy> Pairs(const QString& data, double scale, const std::vector<double>& matrix);

// The stroked paths of a cairo SVG, in millimetres, y down.
std::vector<Stroke> CairoStrokes(const std::string& svg);

// The strokes that pdftocairo draws for one page, in millimetres.
std::vector<Stroke> PdfStrokes(const std::string& pdf, int page);

// The strokes of an SVG as Inkscape reads it: the PDF it prints with no
// display and its settings in a home of the caller's, in millimetres.
std::vector<Stroke> InkscapeStrokes(const std::string& svg, const std::string& home);

// The points of a path of cubic segments, each segment in a hundred steps: a
// polygon within a few ten-thousandths of a millimetre of the curve.
std::vector<Xy> Followed(const std::vector<Xy>& curve);

// A DXF file as ezdxf reads it, in the JSON of dxf_read.py.
QJsonObject ReadDxf(const std::string& path);
