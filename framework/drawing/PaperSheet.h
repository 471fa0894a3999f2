#pragma once

#include <optional>
#include <string>
#include <vector>

// A sheet drawn on paper at true size: everything in millimetres from the
// sheet's top-left corner, x to the right and y downwards, pens included, so
// that what is drawn does not depend on any device's resolution.
namespace korvan::drawing {

struct PaperPoint {
    double x = 0.0;
    double y = 0.0;
};

struct PaperPath {
    enum class Kind {
        Lines,  // straight from each point to the next
        Cubics, // a start point, then two control points and an end point per segment
    };
    Kind kind = Kind::Lines;
    std::vector<PaperPoint> points;
    bool closed = false;
};

// A rectangle on the sheet, from its top-left corner.
struct PaperRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct PaperText {
    PaperPoint baselineStart;
    double heightMm = 0.0;
    std::string text; // UTF-8
};

// What one kind of line or label is drawn with; the id lets a program that
// reads the sheet drop the group as a whole.
struct PaperGroup {
    std::string id;
    double penMm = 0.0;
    std::optional<double> dashMm; // dash and gap length; solid without
    unsigned int rgb = 0x000000;
    std::vector<PaperPath> paths;
    std::vector<PaperText> texts;
    // Nothing of the group shows outside it: a piece of a larger sheet on a page.
    std::optional<PaperRect> clip;
};

struct PaperSheet {
    double widthMm = 0.0;
    double heightMm = 0.0;
    std::vector<PaperGroup> groups;
};

} // namespace korvan::drawing
