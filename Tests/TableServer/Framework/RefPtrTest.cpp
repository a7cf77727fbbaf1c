/*
 * Counts destructor calls to show when a RefPtr lets go of its object.
 */
#include <gtest/gtest.h>

#include "TableServer/Framework/RefPtr.h"

namespace {

struct Link : RefCount {
    explicit Link(int& counter) : deaths(counter) {}
    ~Link() override { ++deaths; }

    int& deaths;
    RefPtr<Link> next;
};

TEST(RefPtr, ObjectDiesOnceWithItsLastHandle) {
    int deaths = 0;
    RefPtr<Link> first = new Link(deaths);
    // Assigning the object already held must not let its count touch zero on the way.
    first = first.get();
    RefPtr<RefCount> second = first;
    first = nullptr;
    EXPECT_EQ(deaths, 0);
    second = first;
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtr, AssignmentKeepsWhatOnlyTheOldObjectHeld) {
    int deaths = 0;
    RefPtr<Link> head = new Link(deaths);
    head->next = new Link(deaths);
    // The source handle lives inside the object being released. The new target must be held before
    // the old head goes, or both would die; one death shows that only the head did.
    head = head->next;
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(head->next);
}

}  // namespace
