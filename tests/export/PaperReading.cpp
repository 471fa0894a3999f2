/*
 * Supplies an exact aerofoil curve and reads exported drawings back through outside programs. A
 * PDF page is turned into SVG by pdftocairo and its unfilled paths into strokes in millimetres; an
 * SVG goes through Inkscape to PDF first and then the same way. Commands run through one helper,
 * which records failures as gtest expectations and still returns what it read, so callers carry on
 * with empty or partial text.
 */
#include "PaperReading.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <numbers>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The radius takes the circle through kA, where the derivative of z + kA² / z is zero: that makes
// the cusp. With t = 12.99 and c = 0 the centre is at -0.1 kA and the radius 1.1 kA.
ExactProfile::ExactProfile(double t, double c)
    : m_centre(-(t / 129.9) * kA, c * kA / 100.0),
      m_radius(std::abs(std::complex<double>(kA) - m_centre))
{
    // The leading edge is the point farthest from the cusp: found on a
    // fine scan, then by golden section.
    double best = 0.0;
    for (int i = 0; i < 3600; ++i) {
        if (Distance(At(i / 10.0), kTrailingEdge) > Distance(At(best), kTrailingEdge))
            best = i / 10.0;
    }
    // The bracket reaches one scan step to either side of the best angle. It may start below 0
    // degrees, which does no harm as the angle is periodic.
    double low = best - 0.1;
    double high = best + 0.1;
    for (int i = 0; i < 200; ++i) {
        const double m1 = low + (high - low) / 3.0;
        const double m2 = high - (high - low) / 3.0;
        (Distance(At(m1), kTrailingEdge) < Distance(At(m2), kTrailingEdge) ? low : high) = (m1 + m2) / 2.0;
    }
    m_leadingEdge = At((low + high) / 2.0);
}

// Degrees run round the circle's own centre, not the origin: with c = 0, 0 degrees gives z = kA
// and so the point 2 kA.
Xy ExactProfile::At(double degrees) const
{
    const std::complex<double> z = m_centre + std::polar(m_radius, degrees * std::numbers::pi / 180.0);
    const std::complex<double> w = z + kA * kA / z;
    return {w.real(), w.imag()};
}

std::string Output(const std::vector<std::string>& command)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which outlive the spawn.
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading, or read would never see the end
    // of the output.
    close(ends[1]);
    std::string out;
    char buffer[4096];
    // Read to the end before waiting: a child that fills the pipe would block and never exit.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    EXPECT_EQ(spawned, 0) << command.front();
    int status = -1;
    if (spawned == 0)
        waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command.front() << " failed";
    return out;
}

std::vector<double> Numbers(const QString& text)
{
    std::vector<double> numbers;
    // A sign can begin a number without a separator: "M1.5-.5" gives 1.5 and -0.5. Letters are
    // skipped.
    static const QRegularExpression number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers.push_back(match.next().captured().toDouble());
    return numbers;
}

std::string PageText(const std::string& pdf, int page)
{
    return Output({"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"});
}

// The matrix is in SVG's order, a b c d e f: with 1 0 0 -1 0 100 the point 10 20 becomes 10 80
// before scaling. Command letters are lost, so the data must hold absolute coordinates in pairs;
// an odd last number is dropped.
std::vector<Xy> Pairs(const QString& data, double scale, const std::vector<double>& matrix)
{
    const std::vector<double> n = Numbers(data);
    std::vector<Xy> points;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
        const double x = matrix[0] * n[i] + matrix[2] * n[i + 1] + matrix[4];
        const double y = matrix[1] * n[i] + matrix[3] * n[i + 1] + matrix[5];
        points.push_back({x * scale, y * scale});
    }
    return points;
}

std::vector<Stroke> CairoStrokes(const std::string& svg)
{
    std::vector<Stroke> strokes;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        EXPECT_FALSE(xml.name() == u"g" && xml.attributes().hasAttribute("transform")) << "a group moves its paths";
        if (xml.name() != u"path")
            continue;
        const QString style = xml.attributes().value("style").toString();
        if (!style.contains("fill:none"))
            continue;
        std::vector<double> matrix{1, 0, 0, 1, 0, 0};
        const QString transform = xml.attributes().value("transform").toString();
        if (!transform.isEmpty()) {
            EXPECT_TRUE(transform.startsWith("matrix(")) << transform.toStdString();
            matrix = Numbers(transform);
        }
        Stroke stroke;
        const QRegularExpressionMatch width = QRegularExpression(R"(stroke-width:([0-9.]+))").match(style);
        // The root of the determinant is the matrix's mean scale: 0.1 0 0 -0.1 turns a width of 10
        // into 1 point, whatever the mirroring.
        stroke.penMm = width.captured(1).toDouble() *
                       std::sqrt(std::abs(matrix[0] * matrix[3] - matrix[1] * matrix[2])) * kMmPerPoint;
        stroke.dashed = style.contains("stroke-dasharray");
        const QString data = xml.attributes().value("d").toString();
        stroke.cubics = static_cast<int>(data.count('C'));
        // Control points are kept among the ends, as Followed needs them.
        stroke.points = Pairs(data, kMmPerPoint, matrix);
        strokes.push_back(stroke);
    }
    // A parse error also ends the loop, so it has to be checked here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return strokes;
}

// A page seldom measures a whole number of points, and pdftocairo would
// otherwise shrink it and centre it on the next larger: read at true size.
std::vector<Stroke> PdfStrokes(const std::string& pdf, int page)
{
    return CairoStrokes(Output({"pdftocairo", "-svg", "-noshrink", "-nocenter", "-f", std::to_string(page), "-l",
                                std::to_string(page), pdf, "-"}));
}

std::vector<Stroke> InkscapeStrokes(const std::string& svg, const std::string& home)
{
    const std::string pdf = home + "/inkscape.pdf";
    Output({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
            "XDG_CACHE_HOME=" + home + "/cache", "XDG_DATA_HOME=" + home + "/data", "inkscape", "--export-type=pdf",
            "--export-filename=" + pdf, svg});
    return PdfStrokes(pdf, 1);
}

std::vector<Xy> Followed(const std::vector<Xy>& curve)
{
    constexpr int kSteps = 100;
    std::vector<Xy> fine;
    // Neighbouring cubics share an end, so each starts three points on: 7 points make two cubics
    // and 200 samples. The curve's very last point is left out.
    for (std::size_t i = 0; i + 3 < curve.size(); i += 3) {
        for (int step = 0; step < kSteps; ++step) {
            const double u = static_cast<double>(step) / kSteps;
            const double v = 1.0 - u;
            const double b[] = {v * v * v, 3 * v * v * u, 3 * v * u * u, u * u * u};
            Xy p;
            for (int k = 0; k < 4; ++k) {
                p.x += b[k] * curve[i + k].x;
                p.y += b[k] * curve[i + k].y;
            }
            fine.push_back(p);
        }
    }
    return fine;
}

QJsonObject ReadDxf(const std::string& path)
{
    const std::string json = Output({"/usr/bin/python3", KORVAN_DXF_READER, path});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    // Unreadable JSON gives an empty object.
    return document.object();
}
