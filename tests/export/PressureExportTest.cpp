#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ToolTestSupport.h"

namespace {

// Thickness and camber must stay the first four entries: the CSV test cuts the list there to get
// the shape without its angle.
const std::vector<std::string> kCambered{"--thickness", "12", "--camber", "4", "--angle", "3"};
const std::string kCamberedTitle = "KORVAN Joukowski t=12 c=4, angle of incidence 3\u00B0, lift coefficient 0.6058";

// Puts the export option in front of the others and expects a clean exit with nothing on standard
// error, so even a mere warning fails the test.
std::string Export(const TemporaryFolder& folder, const std::string& name, std::vector<std::string> options)
{
    const std::string path = folder.Path(name);
    options.insert(options.begin(), {"--export", path});
    const ToolRun run = RunTool(options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    KeepForInspection(path, "pressure-" + name);
    return path;
}

// The table holds the Selig file's very points, each with its pressure; how
// exact that is, XFOIL's test shows.
TEST(CsvExport, TheSeligPointsWithTheirPressure)
{
    TemporaryFolder folder;
    std::vector<std::string> shape(kCambered.begin(), kCambered.begin() + 4);
    const std::vector<std::string> dat = Lines(ReadBytes(Export(folder, "profile.dat", shape)));
    const std::vector<std::string> csv = Lines(ReadBytes(Export(folder, "profile.csv", kCambered)));
    shape.insert(shape.end(), {"--angle", "-3"});
    const std::vector<std::string> otherAngle = Lines(ReadBytes(Export(folder, "other.csv", shape)));

    // Equal line counts let one index serve both files: the header line stands opposite the
    // profile's name, and each row opposite its point.
    ASSERT_EQ(csv.size(), dat.size());
    EXPECT_EQ(csv[0], "x,y,cp");
    double highest = -1e9;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        // The last comma splits off the pressure: "0.5,0.1,-0.7" leaves "0.5,0.1", which becomes
        // "0.5 0.1" and must match the coordinates file as text, digit for digit.
        const std::size_t comma = csv[i].rfind(',');
        ASSERT_NE(comma, std::string::npos) << csv[i];
        std::string point = csv[i].substr(0, comma);
        std::replace(point.begin(), point.end(), ',', ' ');
        EXPECT_EQ(point, dat[i]) << i;
        const double cp = Number(std::string_view(csv[i]).substr(comma + 1));
        // In incompressible flow cp is 1 - (v/V)^2, so it reaches 1 where the flow stands still
        // and cannot exceed it.
        EXPECT_LE(cp, 1.0) << i;
        highest = std::max(highest, cp);
        EXPECT_EQ(otherAngle[i].substr(0, comma), csv[i].substr(0, comma)) << i;
    }
    // The stagnation point lies between two samples near the nose.
    EXPECT_GT(highest, 0.95);
    EXPECT_NE(otherAngle, csv);
}

// Rows count downwards, so lowestY is the largest row hit; it stays -1 when no pixel matches.
struct Pixels {
    int count = 0;
    double meanY = 0.0;
    int lowestY = -1;
};

template <class Test> Pixels PixelsWhere(const QImage& image, const Test& test, QRect area)
{
    Pixels pixels;
    double sum = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(QColor(image.pixel(x, y)))) {
                ++pixels.count;
                sum += y;
                pixels.lowestY = std::max(pixels.lowestY, y);
            }
        }
    }
    pixels.meanY = pixels.count > 0 ? sum / pixels.count : 0.0;
    return pixels;
}

// The tolerance of 40 per channel admits the blended pixels at a line's edge without confusing the
// two curve colours.
bool Near(const QColor& colour, int r, int g, int b)
{
    return std::abs(colour.red() - r) < 40 && std::abs(colour.green() - g) < 40 && std::abs(colour.blue() - b) < 40;
}

// Lift means suction on top: the upper surface's -Cp above the lower's, and
// the profile in a band of its own beneath both.
TEST(PressurePlot, UpperSurfaceAboveLowerAndTheProfileBeneath)
{
    TemporaryFolder folder;
    std::vector<std::string> options = kCambered;
    options.push_back("--pressure");
    const QImage image =
        QImage(QString::fromStdString(Export(folder, "plot.png", options))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(907, 605));
    const QRect plot(150, 60, 650, 430);
    const Pixels upper = PixelsWhere(
        image, [](QColor c) { return Near(c, 0, 90, 200); }, plot);
    const Pixels lower = PixelsWhere(
        image, [](QColor c) { return Near(c, 220, 60, 0); }, plot);
    EXPECT_GT(upper.count, 500);
    EXPECT_GT(lower.count, 500);
    // A smaller row is higher up, so the upper surface's curve must lie on average more than 50
    // pixels above the other.
    EXPECT_LT(upper.meanY + 50, lower.meanY);
    // The search for the dark profile starts one row below both curves: if they end at row 400, it
    // covers rows 401 to 489, the last row of the plot area.
    const int curvesEnd = std::max(upper.lowestY, lower.lowestY);
    const Pixels profile = PixelsWhere(
        image, [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; },
        QRect(plot.left(), curvesEnd + 1, plot.width(), plot.bottom() - curvesEnd));
    EXPECT_GT(profile.count, 500);

    options.push_back("--dpi=192");
    EXPECT_EQ(QImage(QString::fromStdString(Export(folder, "fine.png", options))).size(), QSize(1814, 1210));
}

// Reading stops at the first end tag, so the title is found only if no other element closes before
// it; otherwise the result is empty.
std::string SvgTitle(const std::string& svg)
{
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("title"))
            return reader.readElementText().toStdString();
    }
    return {};
}

TEST(PressurePlot, TitledWithTheAngleAndTheLiftInEveryFormat)
{
    TemporaryFolder folder;
    std::vector<std::string> options = kCambered;
    options.push_back("--pressure");
    const std::string svg = ReadBytes(Export(folder, "plot.svg", options));
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid());
    EXPECT_EQ(SvgTitle(svg), kCamberedTitle);

    // The PDF as a reader finds it, through poppler.
    const std::string pdf = Export(folder, "plot.pdf", options);
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(QRegularExpression("Pages:\\s+1\\n"))) << pages.toStdString();
    EXPECT_TRUE(pages.contains("842 x 595 pts (A4)")) << pages.toStdString();
    QProcess text;
    // The final "-" sends the text to standard output, and -raw keeps it in the order of the
    // page's content.
    text.start("pdftotext", {"-raw", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    // Typeset text comes back with its ligatures.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB03), "ffi");
    for (const QString& expected : {QString::fromStdString(kCamberedTitle), QString("upper surface"),
                                    QString("lower surface"), QString("x / chord")})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << " in " << words.toStdString();
}

// The words of the SVG's text elements, and the largest of those that are numbers.
struct SvgWords {
    QString text;
    double largestNumber = -1e9;
};

SvgWords WordsOf(const std::string& svg)
{
    SvgWords words;
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("text"))
            continue;
        const QString text = reader.readElementText().trimmed();
        words.text += text + "\n";
        bool number = false;
        const double value = text.toDouble(&number);
        if (number)
            words.largestNumber = std::max(words.largestNumber, value);
    }
    return words;
}

QString PdfText(const std::string& pdf)
{
    QProcess text;
    text.start("pdftotext", {"-raw", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(text.waitForFinished(30000));
    // Typeset text comes back with its ligatures, and an upright axis's title
    // one word a line.
    return QString::fromUtf8(text.readAllStandardOutput())
        .replace(QChar(0xFB00), "ff")
        .replace(QChar(0xFB03), "ffi")
        .simplified();
}

// A flat plate's sharp nose has a suction without bound, which the nearest
// sample puts near 120 at 5 degrees; an axis that reached it would squeeze the
// rest of the surface into a line. The axis stops short of it and says so; a
// rounded nose's peak is shown whole. Every plot says the pressure is inviscid.
TEST(PressurePlot, ASharpNoseIsCutOffAndSaysSo)
{
    TemporaryFolder folder;
    struct Case {
        std::vector<std::string> options;
        bool cut;
        double lowestTop;
        double highestTop;
    };
    const Case cases[] = {
        {{"--thickness", "0", "--camber", "0", "--angle", "5"}, true, 1.0, 10.0},
        {{"--thickness", "0", "--camber", "6", "--angle", "-4"}, true, 1.0, 10.0},
        {kCambered, false, 1.0, 10.0},
        {{"--thickness", "12", "--camber", "0", "--angle", "10"}, false, 4.0, 10.0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options.push_back("--pressure");
        const std::string what = c.options[1] + " " + c.options[3] + " " + c.options[5];
        const SvgWords svg = WordsOf(ReadBytes(Export(folder, "plot.svg", options)));
        const QString pdf = PdfText(Export(folder, "plot.pdf", options));
        for (const QString& text : {svg.text, pdf}) {
            EXPECT_TRUE(text.contains("inviscid")) << what << ": " << text.toStdString();
            EXPECT_EQ(text.contains(QRegularExpression("cut off at [0-9.]+ \\(peak [0-9.]+ at the leading edge\\)")),
                      c.cut)
                << what << ": " << text.toStdString();
        }
        // The axis's highest label, which the x axis's 1.0 bounds below.
        EXPECT_GE(svg.largestNumber, c.lowestTop) << what;
        EXPECT_LE(svg.largestNumber, c.highestTop) << what;
    }
    // The table keeps its plain header.
    EXPECT_EQ(Lines(ReadBytes(Export(folder, "plate.csv", {"--thickness", "0", "--camber", "0", "--angle", "5"})))[0],
              "x,y,cp");
}

} // namespace
