/*
 * Pins down the text form of an airfoil document: a signature line, then name=value lines for
 * thickness, camber and angle. The tests check what Write produces, that Read restores it bit for
 * bit, which spellings of a value Read takes, and the reason, line and parameter it reports for a
 * refused file. Accepted files go through ExpectSameBits, mostly by way of ExpectReadsAs, while
 * refusals are compared field by field from tables of cases.
 */
#include "document/AirfoilFileForm.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace korvan::document;
using namespace korvan::profile;

using namespace std::string_view_literals;

namespace {

using Limits = std::numeric_limits<double>;

// Comparing doubles with == would let -0.0 pass for 0.0. Their bit patterns differ in the sign, so
// a comparison of bits tells them apart.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The bits decide, but the message prints the values in decimal, which may look alike when only
// the last bits differ. The angle is an integer and needs no such care.
void ExpectSameBits(const AirfoilParameters& actual, const AirfoilParameters& expected)
{
    EXPECT_EQ(Bits(actual.dThickness), Bits(expected.dThickness))
        << "thickness " << actual.dThickness << ", expected " << expected.dThickness;
    EXPECT_EQ(Bits(actual.dCamber), Bits(expected.dCamber))
        << "camber " << actual.dCamber << ", expected " << expected.dCamber;
    EXPECT_EQ(actual.nAngle, expected.nAngle);
}

void ExpectReadsAs(std::string_view file, const AirfoilParameters& expected)
{
    SCOPED_TRACE(testing::Message() << "file \"" << file << '"');
    const auto read = AirfoilFileForm::Read(file);
    // A fatal failure leaves only this helper, before the missing value is dereferenced; the
    // calling test goes on to its next file.
    ASSERT_TRUE(read.HasValue());
    ExpectSameBits(*read, expected);
}

} // namespace

TEST(AirfoilFileFormTest, WritesTheSignatureAndOneLinePerParameter)
{
    // A whole number is written without a decimal point, so 4.0 becomes 4.
    EXPECT_EQ(AirfoilFileForm::Write({12.5, 4.0, -3}), "KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n");
    // Sixteen digits are enough here for one third to read back as the same double, and 0.1 stays
    // 0.1 rather than a longer expansion.
    EXPECT_EQ(AirfoilFileForm::Write({0.1, 1.0 / 3.0, 0}),
              "KORVAN airfoil 1\nthickness=0.1\ncamber=0.3333333333333333\nangle=0\n");
}

TEST(AirfoilFileFormTest, ReadsBackToTheLastBit)
{
    // The largest double below 40, the upper limit of the thickness. Output rounded to too few
    // digits would turn it into 40 and lose the difference.
    const double belowForty = std::nextafter(40.0, 0.0);
    // The cases pair the ends of the ranges, 0 to 40, 0 to 20 and -10 to 10, with values that are
    // hard to print: neighbours of a limit, repeating fractions and very small magnitudes down to
    // 1e-300.
    const AirfoilParameters cases[] = {
        {0.1, 1.0 / 3.0, 0},
        {12.5, 4.0, -3},
        {40.0, 20.0, 10},
        {0.0, 0.0, -10},
        {39.99999999999999, std::nextafter(20.0, 0.0), 1},
        {belowForty, Limits::min(), -1},
        {Limits::min(), Limits::epsilon(), 7},
        {2.0 / 3.0, 1e-300, 0},
    };
    for (const AirfoilParameters& parameters : cases) {
        const std::string file = AirfoilFileForm::Write(parameters);
        ExpectReadsAs(file, parameters);
    }
}

TEST(AirfoilFileFormTest, AnEmptyFileHoldsTheDefaults)
{
    // Only a file of no bytes at all gets the defaults without a signature; a single line end is
    // already refused as not this form, as the table of refusals shows.
    ExpectReadsAs("", {10.0, 0.0, 0});
}

TEST(AirfoilFileFormTest, AcceptsWindowsLineEndsAnyOrderAndAMissingLastLineEnd)
{
    const AirfoilParameters expected{12.5, 4.0, -3};
    ExpectReadsAs("KORVAN airfoil 1\r\nthickness=12.5\r\ncamber=4\r\nangle=-3\r\n", expected);
    ExpectReadsAs("KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3", expected);
    ExpectReadsAs("KORVAN airfoil 1\nangle=-3\ncamber=4\nthickness=12.5\n", expected);
    // Read takes more spellings than Write produces: 1.25e1 is 12.5, and trailing or leading zeros
    // do not matter.
    ExpectReadsAs("KORVAN airfoil 1\nthickness=1.25e1\ncamber=4.000\nangle=-03\n", expected);
}

// A value in a file is read as the parameters dialog reads its edit box, so a
// document holds nothing that the dialog would have refused.
TEST(AirfoilFileFormTest, ValuesAreWhatTheDialogAccepts)
{
    // Each row's three texts go into the file unchanged. An expected value of nullopt means that
    // Read must refuse the whole file, even when only one of its values is bad. A zero with a sign
    // is refused, yet 0e7 is read as plain zero. A D may mark the exponent, so 1.25D1 is 12.5, and
    // the long accepted thickness is 1.25e26 times 1e-25, again 12.5.
    const struct {
        const char* thickness;
        const char* camber;
        const char* angle;
        std::optional<AirfoilParameters> expected;
    } cases[] = {
        {"-0", "4", "-3", std::nullopt},
        {"12.5", "-0", "-3", std::nullopt},
        {"12.5", "4", "-0", std::nullopt},
        {"-0.0", "4", "-3", std::nullopt},
        {"12.5", "-0e5", "-3", std::nullopt},
        {".0", "4", "-3", std::nullopt},
        {"12.5", "4", "+0", std::nullopt},
        {"12.5", "-1e-400", "-3", std::nullopt},
        // Longer than an edit box of the dialog holds.
        {"12.50000000000000000000000000000", "4", "-3", std::nullopt},
        {"+12.5", " 4", "+3 ", AirfoilParameters{12.5, 4.0, 3}},
        {"1.25D1", "0e7", "\t-3", AirfoilParameters{12.5, 0.0, -3}},
        {".5", "4.", "-03", AirfoilParameters{0.5, 4.0, -3}},
        {"125000000000000000000000000e-25", "4", "-3", AirfoilParameters{12.5, 4.0, -3}},
    };
    for (const auto& c : cases) {
        const std::string file = std::string("KORVAN airfoil 1\nthickness=") + c.thickness + "\ncamber=" + c.camber +
                                 "\nangle=" + c.angle + "\n";
        SCOPED_TRACE(file);
        const auto read = AirfoilFileForm::Read(file);
        // Once this holds, a successful read implies an expected value, so both can be
        // dereferenced below.
        ASSERT_EQ(read.HasValue(), c.expected.has_value());
        if (read)
            ExpectSameBits(*read, *c.expected);
    }
}

TEST(AirfoilFileFormTest, ANegativeZeroIsWrittenAsZero)
{
    // Read refuses -0, so a sign written here would give a document that could not be opened
    // again.
    EXPECT_EQ(AirfoilFileForm::Write({-0.0, -0.0, 0}), "KORVAN airfoil 1\nthickness=0\ncamber=0\nangle=0\n");
}

// Each file is refused, and the reason names what is wrong and where.
TEST(AirfoilFileFormTest, RejectsEverythingElseAndSaysWhy)
{
    using Reason = AirfoilFileForm::ReadError::Reason;
    // The first line must match the signature exactly, in case, version and blanks; a byte order
    // mark before it is enough to fail.
    constexpr Reason kNotOurs = Reason::NotThisForm;
    // A blank line counts as a line without an equals sign, even after the last parameter.
    constexpr Reason kNoEquals = Reason::NotNameAndValue;
    // Names are compared exactly, so a capital letter or a blank beside the name makes it unknown,
    // as in "thickness = 12.5".
    constexpr Reason kUnknown = Reason::UnknownName;
    // The line reported is that of the second occurrence, and repeating the same value is no
    // excuse.
    constexpr Reason kRepeated = Reason::RepeatedName;
    // Covers malformed text as well as numbers out of range. 1e-400 is too small for a double and
    // is refused rather than taken as zero.
    constexpr Reason kRefused = Reason::ValueRefused;
    // No line is to blame for an absence, so the line is 0. With several names absent the first in
    // the order thickness, camber, angle is named.
    constexpr Reason kMissing = Reason::MissingName;
    struct Refused {
        // A view carries its own length, so the case with a NUL inside, written with the sv
        // suffix, is not cut short there.
        std::string_view file;
        Reason reason;
        int line;
        // Empty unless the fault belongs to one of the form's three names; an unknown name is not
        // repeated here.
        std::string_view parameter;
    };
    // Each file is expected to yield a single reason. A carriage return counts as part of a line
    // end only before a newline: with carriage returns alone the whole file is one line and fails
    // as the signature, and a lone one at the very end stays in the angle's value.
    const Refused cases[] = {
        // Not one of ours at all.
        {"\n", kNotOurs, 1, ""},
        {"\r\n", kNotOurs, 1, ""},
        {"hello", kNotOurs, 1, ""},
        {"\xEF\xBB\xBFKORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n", kNotOurs, 1, ""},
        {"korvan airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n", kNotOurs, 1, ""},
        {"KORVAN airfoil 2\nthickness=12.5\ncamber=4\nangle=-3\n", kNotOurs, 1, ""},
        {"KORVAN airfoil 1 \nthickness=12.5\ncamber=4\nangle=-3\n", kNotOurs, 1, ""},
        {"KORVAN airfoil\nthickness=12.5\ncamber=4\nangle=-3\n", kNotOurs, 1, ""},
        // Missing, repeated and unknown names.
        {"KORVAN airfoil 1", kMissing, 0, "thickness"},
        {"KORVAN airfoil 1\n", kMissing, 0, "thickness"},
        {"KORVAN airfoil 1\ncamber=4\nangle=-3\n", kMissing, 0, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\nangle=-3\n", kMissing, 0, "camber"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\n", kMissing, 0, "angle"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\nangle=-3\n", kRepeated, 5, "angle"},
        {"KORVAN airfoil 1\nthickness=12.5\nthickness=12.5\ncamber=4\nangle=-3\n", kRepeated, 3, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\nspan=100\n", kUnknown, 5, ""},
        {"KORVAN airfoil 1\nThickness=12.5\ncamber=4\nangle=-3\n", kUnknown, 2, ""},
        // Lines that are not name=value.
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n\n", kNoEquals, 5, ""},
        {"KORVAN airfoil 1\n\nthickness=12.5\ncamber=4\nangle=-3\n", kNoEquals, 2, ""},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\n#", kNoEquals, 5, ""},
        {"KORVAN airfoil 1\nthickness 12.5\ncamber=4\nangle=-3\n", kNoEquals, 2, ""},
        {"KORVAN airfoil 1\nthickness = 12.5\ncamber=4\nangle=-3\n", kUnknown, 2, ""},
        {"KORVAN airfoil 1\n thickness=12.5\ncamber=4\nangle=-3\n", kUnknown, 2, ""},
        {"KORVAN airfoil 1\rthickness=12.5\rcamber=4\rangle=-3\r", kNotOurs, 1, ""},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-3\r", kRefused, 4, "angle"},
        // Malformed values.
        {"KORVAN airfoil 1\nthickness=\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12,5\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5x\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=1e\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=0x10\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=5.0\n", kRefused, 4, "angle"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=99999999999\n", kRefused, 4, "angle"},
        {"KORVAN airfoil 1\nthickness=1e-400\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\0\ncamber=4\nangle=-3\n"sv, kRefused, 2, "thickness"},
        // Outside the dialog's ranges.
        {"KORVAN airfoil 1\nthickness=40.00000000000001\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=-1e-300\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=20.000000000000004\nangle=-3\n", kRefused, 3, "camber"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=-0.5\nangle=-3\n", kRefused, 3, "camber"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=11\n", kRefused, 4, "angle"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=4\nangle=-11\n", kRefused, 4, "angle"},
        {"KORVAN airfoil 1\nthickness=nan\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=inf\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
        {"KORVAN airfoil 1\nthickness=12.5\ncamber=-inf\nangle=-3\n", kRefused, 3, "camber"},
        {"KORVAN airfoil 1\nthickness=1e400\ncamber=4\nangle=-3\n", kRefused, 2, "thickness"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(testing::Message() << "file \"" << c.file << '"');
        const auto read = AirfoilFileForm::Read(c.file);
        // Must be fatal, because the checks below read the error, which exists only when the read
        // failed.
        ASSERT_FALSE(read.HasValue());
        EXPECT_EQ(read.Error().reason, c.reason);
        EXPECT_EQ(read.Error().line, c.line);
        EXPECT_EQ(read.Error().parameter, c.parameter);
    }
}

// The reason names one of the form's own names, still there when the file is gone.
TEST(AirfoilFileFormTest, TheReasonOutlivesTheFile)
{
    auto file = std::make_unique<std::string>("KORVAN airfoil 1\ncamber=4\ncamber=5\n");
    const auto read = AirfoilFileForm::Read(*file);
    // Overwriting the text before freeing it means that a view into the file would more likely
    // show x's than a leftover "camber" that passes by luck.
    file->assign(file->size(), 'x');
    file.reset();
    ASSERT_FALSE(read.HasValue());
    EXPECT_EQ(read.Error().parameter, "camber");
}
