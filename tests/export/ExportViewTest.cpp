/*
 * Checks that the PNG export and the on-screen view agree pixel for pixel. One helper renders a
 * real view widget into an image; the other runs the tool with the same parameters and loads the
 * file it writes. The test compares the two at 96 dpi against pixel ratio 1, then at 192 dpi
 * against ratio 2.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "KORVANDoc.h"
#include "KORVANView.h"
#include "ToolTestSupport.h"

using namespace korvan::app;
using namespace korvan::profile;
using namespace korvan::windows;

namespace {

// What a real 600 x 300 view window shows, painted the way the window system paints it.
QImage ViewWindow(const AirfoilParameters& parameters, double pixelRatio)
{
    // Declared before the view, so the document is destroyed after it.
    CKORVANDoc document;
    document.SetParameters(parameters);
    CKORVANView view;
    document.AddView(&view);
    EXPECT_TRUE(view.Create(nullptr, CREATESTRUCT{}));
    EXPECT_EQ(view.GetSafeHwnd()->logicalDpiX(), 96);
    EXPECT_EQ(view.GetSafeHwnd()->palette().color(QPalette::Base), Qt::white);
    view.GetSafeHwnd()->resize(600, 300);
    // Sized in device pixels: ratio 2.0 gives 1200 x 600, which the ratio set below maps back to
    // the widget's 600 x 300 logical units.
    QImage image(QSize(600, 300) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::black);
    view.GetSafeHwnd()->render(&image);
    return image;
}

QImage Exported(const TemporaryFolder& folder, const AirfoilParameters& parameters, const std::string& name, int dpi)
{
    const std::string path = folder.Path(name);
    std::vector<std::string> arguments{"--export", path, "--dpi", std::to_string(dpi)};
    for (const std::string& option : ParameterOptions(parameters))
        arguments.push_back(option);
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // A file that fails to load gives a null image, which equals no rendered window; the common
    // format matters because images of different formats compare unequal.
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TEST(PngExport, IsWhatTheViewShows)
{
    TemporaryFolder folder;
    for (const AirfoilParameters& parameters : {AirfoilParameters{}, AirfoilParameters{12.0, 4.0, 0}}) {
        // The casts drop fractions, so parameter sets differing only there would share file names.
        const std::string name = "view-t" + std::to_string(static_cast<int>(parameters.dThickness)) + "-c" +
                                 std::to_string(static_cast<int>(parameters.dCamber));
        const QImage exported = Exported(folder, parameters, name + ".png", 96);
        const QImage window = ViewWindow(parameters, 1.0);
        window.save(QString::fromStdString(folder.Path(name + "-window.png")));
        KeepForInspection(folder.Path(name + ".png"), "export-" + name + ".png");
        KeepForInspection(folder.Path(name + "-window.png"), "export-" + name + "-window.png");
        EXPECT_EQ(exported, window) << name;

        // At twice the resolution: the view on a screen of twice the pixel density.
        QImage fine = ViewWindow(parameters, 2.0);
        fine.setDevicePixelRatio(1.0);
        EXPECT_EQ(Exported(folder, parameters, name + "-192.png", 192), fine) << name;
    }
}

} // namespace
