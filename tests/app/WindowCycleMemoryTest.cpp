// Opening and closing document windows over and over leaves the heap as it was.
#include <QApplication>
#include <malloc.h>

#include "AppTestSupport.h"
#include "MainFrm.h"
#include "resource.h"

using namespace korvan::app;

namespace korvan::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsOurs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapIsOurs = false;
#else
constexpr bool kHeapIsOurs = true;
#endif
#else
constexpr bool kHeapIsOurs = true;
#endif

class WindowCycles : public AppTest {
protected:
    void Cycle() const
    {
        Main()->OnMenuOrKeyCommand(ID_FILE_NEW);
        // Painted, so the title bar's icon is drawn at its size as on screen.
        MainWidget()->repaint();
        QApplication::processEvents();
        Main()->OnMenuOrKeyCommand(ID_FILE_CLOSE);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::size_t HeapInUse() { return mallinfo2().uordblks; }
};

TEST_F(WindowCycles, NewAndCloseLeaveTheHeapFlat)
{
    if (!kHeapIsOurs)
        GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
    ASSERT_TRUE(Start());
    // The first windows fill caches that are meant to stay.
    for (int i = 0; i < 100; ++i)
        Cycle();
    const std::size_t before = HeapInUse();
    constexpr int kCycles = 800;
    for (int i = 0; i < kCycles; ++i)
        Cycle();
    const double perCycle = (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / kCycles;
    EXPECT_LT(perCycle, 512.0) << "bytes kept per window opened and closed";
}

} // namespace
} // namespace korvan::test
