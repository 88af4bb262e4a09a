/*
 * Checks that the queue of pairs in A and B refuses a new pair once SLOTS are held, moves later
 * pairs down on Remove() and stays at zero when emptied further.
 */
#include "core/midi/ColClass.h"

#include <gtest/gtest.h>

TEST(ColClass, AFullQueueKeepsItsPairsAndDropsNewOnes)
{
    ColClass queue;
    for (int i = 0; i < ColClass::SLOTS; ++i)
        queue.Add(i, 10 * i);
    queue.Add(-1, -1);
    ASSERT_EQ(queue.Count, ColClass::SLOTS);
    EXPECT_EQ(queue.A[ColClass::SLOTS - 1], ColClass::SLOTS - 1);

    queue.Remove();
    EXPECT_EQ(queue.Count, ColClass::SLOTS - 1);
    EXPECT_EQ(queue.A[0], 1);
    EXPECT_EQ(queue.B[0], 10);
    queue.Add(7, 8);
    EXPECT_EQ(queue.A[queue.Count - 1], 7);
    while (queue.Count > 0)
        queue.Remove();
    queue.Remove();
    EXPECT_EQ(queue.Count, 0);
}
