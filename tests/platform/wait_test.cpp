// The message-processing wait: it takes at least its time and keeps the window's messages moving.

#include "platform/gui/system.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarvel {
namespace {

TEST(WaitMilliseconds, TakesAtLeastItsTimeAndHandlesMessagesMeanwhile)
{
    int fired = 0;
    QTimer::singleShot(0, [&fired] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    WaitMilliseconds(250);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(fired, 1);
}

TEST(WaitMilliseconds, NoTimeStillHandlesMessagesOnce)
{
    int fired = 0;
    QTimer::singleShot(0, [&fired] { ++fired; });
    WaitMilliseconds(0);
    EXPECT_EQ(fired, 1);
    WaitMilliseconds(-5); // a negative time is no time
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace qarvel
