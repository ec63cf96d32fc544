// The list and its cursor: the walk, deleting while walking, moving an item to the front, copying,
// and the fatal message of every misuse.
#include "game/list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zu {
namespace {

// Appending puts the cursor on no item, so each test calls reset() before it walks, directly or
// through itemsOf.
List<int> listOf(std::initializer_list<int> items) {
    List<int> list;
    for (int item : items) list.append(item);
    return list;
}

// Reads the items with the list's own cursor, so only at the end of a test.
std::vector<int> itemsOf(List<int>& list) {
    // The walk moves the cursor to the end, so a cursor position a test still wants to check would
    // be lost here.
    std::vector<int> items;
    for (list.reset(); !list.atEnd(); list.advance()) items.push_back(list.current());
    return items;
}

using Items = std::vector<int>;

TEST(ListTest, NewListIsEmptyAndAtItsEnd) {
    List<int> list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.atEnd());
    // On an empty list advance() does nothing. On a list with items the same call at the end stops
    // the program, as AdvancePastTheEnd checks.
    list.advance();
    EXPECT_TRUE(list.atEnd());
    list.reset();
    EXPECT_TRUE(list.atEnd());
}

TEST(ListTest, ResetAndAdvanceVisitEveryItemInOrder) {
    List<int> list = listOf({1, 2, 3});
    list.reset();
    EXPECT_EQ(list.current(), 1);
    list.advance();
    EXPECT_EQ(list.current(), 2);
    // current() gives access to the stored item itself, so the 20 written here turns up in the
    // final read of the list.
    list.current() = 20;
    list.advance();
    EXPECT_EQ(list.currentValue(), 3);
    list.advance();
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.first(), 1);
    EXPECT_EQ(list.last(), 3);
    EXPECT_EQ(itemsOf(list), (Items{1, 20, 3}));
}

TEST(ListTest, DeletingTheHeadRightAfterResetLandsOnTheFormerSecondItem) {
    List<int> list = listOf({1, 2});
    list.reset();
    list.deleteCurrent();
    // atEnd() is true although item 2 remains: with the head gone the cursor stands before the
    // first item, on no node. The next advance() then reaches 2, which is what lets a loop delete
    // and still advance on every pass.
    EXPECT_TRUE(list.atEnd());
    list.advance();
    ASSERT_FALSE(list.atEnd());
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(list.first(), 2);
    EXPECT_EQ(list.last(), 2);
}

TEST(ListTest, BetweenTwoItemsCurrentIsTheItemBeforeTheCursor) {
    List<int> list = listOf({1, 2, 3});
    list.reset();
    list.advance();
    // Deleting 2 leaves the cursor in the gap between 1 and 3. There current() falls back to 1,
    // and advance() goes on to 3 without skipping it.
    list.deleteCurrent();
    EXPECT_EQ(list.current(), 1);
    list.advance();
    EXPECT_EQ(list.current(), 3);
    EXPECT_EQ(itemsOf(list), (Items{1, 3}));
}

TEST(ListTest, DeletingTheTailMakesTheItemBeforeItTheTail) {
    List<int> list = listOf({1, 2});
    list.reset();
    list.advance();
    list.deleteCurrent();
    EXPECT_EQ(list.last(), 1);
    // From the gap after the new tail this step reaches the end without an error; only an
    // advance() from the end itself is fatal.
    list.advance();
    EXPECT_TRUE(list.atEnd());
    // The append shows that the tail was moved back to 1: if the list still held on to the deleted
    // node, 3 would not follow 1.
    list.append(3);
    EXPECT_EQ(itemsOf(list), (Items{1, 3}));
}

TEST(ListTest, RemoveFirstUnderTheCursorOnTheSecondItemKeepsTheCursorThere) {
    List<int> list = listOf({1, 2, 3});
    list.reset();
    list.advance();
    // This frees the node just before the cursor's node. The cursor has to let go of it as well,
    // or the insert below would link the new item to a node that no longer exists.
    list.removeFirst();
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(list.first(), 2);
    // previousNode is null now, so an insert before the cursor goes to the front.
    list.insertBeforeCurrent(9);
    EXPECT_EQ(list.current(), 2);
    list.advance();
    EXPECT_EQ(list.current(), 3);
    EXPECT_EQ(itemsOf(list), (Items{9, 2, 3}));
}

TEST(ListTest, RemoveFirstOfTheItemUnderTheCursorLeavesTheCursorBeforeTheFirstItem) {
    List<int> list = listOf({1, 2});
    list.reset();
    // The removed node is the cursor's own. The result is the same as with deleteCurrent() on the
    // head: no current item, and advance() lands on 2.
    list.removeFirst();
    EXPECT_TRUE(list.atEnd());
    list.advance();
    EXPECT_EQ(list.current(), 2);
}

TEST(ListTest, PrependToAnEmptyListLeavesTheCursorAtTheEnd) {
    List<int> list;
    list.prepend(7);
    EXPECT_EQ(list.first(), 7);
    EXPECT_EQ(list.last(), 7);
    EXPECT_TRUE(list.atEnd());
    // The cursor is after the new item, not before it, so advancing is fatal. EXPECT_EXIT runs the
    // statement in a child process, which leaves this process and its list as they were.
    EXPECT_EXIT(list.advance(), ::testing::ExitedWithCode(255), "ERROR: at end of list\n");
}

TEST(ListTest, AppendAtTheEndKeepsTheCursorAtTheEnd) {
    List<int> list = listOf({1});
    list.reset();
    list.advance();
    // The new item does not pull a finished cursor back: it stays behind item 2, and item 2 can be
    // walked to only after another reset().
    list.append(2);
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.last(), 2);
    EXPECT_EXIT(list.advance(), ::testing::ExitedWithCode(255), "ERROR: at end of list\n");
}

TEST(ListTest, InsertAroundTheCursorKeepsItOnTheSameItem) {
    List<int> list = listOf({1, 3});
    list.reset();
    list.advance();
    // The cursor is on the tail, 3, so the insert must also move the tail to 4.
    list.insertAfterCurrent(4);
    EXPECT_EQ(list.last(), 4);
    list.insertBeforeCurrent(2);
    EXPECT_EQ(list.current(), 3);
    list.advance();
    EXPECT_EQ(list.current(), 4);
    EXPECT_EQ(itemsOf(list), (Items{1, 2, 3, 4}));
}

TEST(ListTest, InsertBeforeCurrentAtTheEndBecomesTheTail) {
    List<int> list = listOf({1});
    list.reset();
    list.advance();
    // With the cursor at the end, "before" means after the last item: 2 follows 1 and becomes the
    // tail. The append of 3 then lands behind 2, which fails if the tail still points to 1.
    list.insertBeforeCurrent(2);
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(list.last(), 2);
    list.append(3);
    EXPECT_EQ(itemsOf(list), (Items{1, 2, 3}));
}

TEST(ListTest, RemoveLastUnderTheCursorLeavesItBetweenItemsOnTheNewTail) {
    List<int> list = listOf({1, 2, 3});
    list.reset();
    list.advance();
    list.advance();
    // Removing 3 under the cursor leaves it in the gap after 2. So current() gives 2, and one more
    // advance() is allowed before the end.
    list.removeLast();
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(list.last(), 2);
    list.advance();
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(itemsOf(list), (Items{1, 2}));
}

TEST(ListTest, RemoveLastOfTheOnlyItemEmptiesTheList) {
    List<int> list = listOf({1});
    list.reset();
    list.removeLast();
    EXPECT_TRUE(list.isEmpty());
    // The list is empty now, so this advance() does nothing instead of failing.
    list.advance();
    EXPECT_TRUE(list.atEnd());
    list.append(2);
    EXPECT_EQ(itemsOf(list), (Items{2}));
}

// With the cursor on the item: prepend a copy, delete the old node, reach the moved item with first().
void moveCurrentToFront(List<int>& list) {
    // The order matters: the value has to be read before its node is deleted. prepend() leaves the
    // cursor on the old node, so deleteCurrent() removes that one and not the copy.
    list.prepend(list.currentValue());
    list.deleteCurrent();
}

TEST(ListTest, MovingAnItemToTheFrontKeepsTheOthersInOrder) {
    List<int> list = listOf({1, 2, 3});
    list.reset();
    list.advance();
    list.advance();
    // With the cursor on 3 the list goes from 1 2 3 to 3 1 2 3 and then to 3 1 2, with the cursor
    // in the gap after 2.
    moveCurrentToFront(list);
    EXPECT_EQ(list.first(), 3);
    EXPECT_EQ(list.last(), 2);
    list.advance();
    EXPECT_TRUE(list.atEnd());
    EXPECT_EQ(itemsOf(list), (Items{3, 1, 2}));
}

TEST(ListTest, MovingTheHeadToTheFrontLeavesOneCopyAndTheWalkGoesOn) {
    List<int> list = listOf({1, 2});
    list.reset();
    moveCurrentToFront(list);
    EXPECT_EQ(list.first(), 1);
    // The list went from 1 2 to 1 1 2 and back to 1 2. The cursor is in the gap behind the copy,
    // so the walk goes on to 2 and does not visit 1 again.
    list.advance();
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(itemsOf(list), (Items{1, 2}));
}

struct ThinningCase {
    const char* name;
    std::function<bool(int)> drop;
    Items kept;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages.
void PrintTo(const ThinningCase& c, std::ostream* os) { *os << c.name; }

class ListThinningTest : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(ListThinningTest, DeletingWhileWalkingVisitsEveryItemOnce) {
    List<int> list = listOf({1, 2, 3, 4, 5, 6});
    Items visited;
    for (list.reset(); !list.atEnd(); list.advance()) {
        visited.push_back(list.current());
        // The item is recorded and tested before the deletion, because afterwards current() gives
        // the item before it or fails. With DropAll, deleting 1 leaves the cursor before the first
        // item and advance() goes to 2; after 6 is deleted the list is empty and the last
        // advance() does nothing.
        if (GetParam().drop(list.current())) list.deleteCurrent();
    }
    EXPECT_EQ(visited, (Items{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.isEmpty(), GetParam().kept.empty());
    // first() and last() end the program on an empty list, so DropAll skips this block.
    if (!GetParam().kept.empty()) {
        EXPECT_EQ(list.first(), GetParam().kept.front());
        EXPECT_EQ(list.last(), GetParam().kept.back());
    }
    EXPECT_EQ(itemsOf(list), GetParam().kept);
}

// DropNeighbours deletes 2, 3 and 4 in a row, each time from the same gap behind 1. DropAll and
// DropOdd cover the head, DropAll and DropEven the tail.
INSTANTIATE_TEST_SUITE_P(
    Walks, ListThinningTest,
    ::testing::Values(ThinningCase{"DropAll", [](int) { return true; }, {}},
                      ThinningCase{"DropNone", [](int) { return false; }, {1, 2, 3, 4, 5, 6}},
                      ThinningCase{"DropOdd", [](int v) { return v % 2 == 1; }, {2, 4, 6}},
                      ThinningCase{"DropEven", [](int v) { return v % 2 == 0; }, {1, 3, 5}},
                      ThinningCase{"DropNeighbours", [](int v) { return v >= 2 && v <= 4; }, {1, 5, 6}}),
    [](const ::testing::TestParamInfo<ThinningCase>& info) { return std::string(info.param.name); });

TEST(ListTest, CopyHoldsItsOwnNodesAndLeavesTheOriginalCursorAtItsEnd) {
    List<int> original = listOf({1, 2, 3});
    original.reset();
    // Copying walks the source with the source's own cursor: it was on 1 and is at the end
    // afterwards. Code that copies a list during a walk loses its place.
    List<int> copy(original);
    EXPECT_TRUE(original.atEnd());
    copy.first() = 10;
    EXPECT_EQ(original.first(), 1);
    EXPECT_EQ(itemsOf(copy), (Items{10, 2, 3}));
}

TEST(ListTest, AssignmentReplacesTheItemsAndSelfAssignmentKeepsThem) {
    List<int> target = listOf({7, 8});
    List<int> source = listOf({1, 2});
    target = source;
    List<int>& same = target;
    // Source and target are the same object here. An assignment that cleared the target before
    // reading the source would leave nothing to copy.
    target = same;
    EXPECT_EQ(itemsOf(target), (Items{1, 2}));
    target.clear();
    EXPECT_TRUE(target.isEmpty());
    EXPECT_TRUE(target.atEnd());
    EXPECT_EQ(itemsOf(source), (Items{1, 2}));
}

TEST(ListTest, FirstOnAnEmptyListWritesTheWholeReportToStandardError) {
    List<int> list;
    // The anchors make the pattern cover the whole error output, including the two line feeds in
    // front.
    EXPECT_EXIT(list.first(), ::testing::ExitedWithCode(255), "^\n\nERROR: empty list\nProgram aborted\n$");
}

struct MisuseCase {
    const char* name;
    std::function<void(List<int>&)> misuse;
    const char* message;  // as a pattern
};

void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class ListMisuseTest : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(ListMisuseTest, EndsTheProgramWithItsMessage) {
    List<int> list;
    // The message goes into a regular expression, so the cases escape their parentheses.
    std::string report = std::string("^\n\nERROR: ") + GetParam().message + "\nProgram aborted\n$";
    EXPECT_EXIT(GetParam().misuse(list), ::testing::ExitedWithCode(255), report);
}

// Gives a list with one item and the cursor behind it. An item is needed because an empty list
// forgives advance() at its end.
void onlyItemAtEnd(List<int>& list) {
    list.append(1);
    list.reset();
    list.advance();
}

// The message depends on where the cursor is: deleteCurrent() and insertAfterCurrent() report "no
// current item" before the first item, but "at end of list" behind the last one.
INSTANTIATE_TEST_SUITE_P(
    Misuse, ListMisuseTest,
    ::testing::Values(
        MisuseCase{"CurrentOfNewList", [](List<int>& l) { l.current(); }, "no current item \\(in current\\(\\)\\)"},
        MisuseCase{"CurrentValueAtEnd", [](List<int>& l) { onlyItemAtEnd(l), l.currentValue(); },
                   "no current item \\(in current\\(\\)\\)"},
        MisuseCase{"FirstOfEmpty", [](List<int>& l) { l.first(); }, "empty list"},
        MisuseCase{"LastOfEmpty", [](List<int>& l) { l.last(); }, "empty list"},
        MisuseCase{"RemoveFirstOfEmpty", [](List<int>& l) { l.removeFirst(); }, "delete from empty list"},
        MisuseCase{"RemoveLastOfEmpty", [](List<int>& l) { l.removeLast(); }, "delete from empty list"},
        MisuseCase{"AdvancePastTheEnd", [](List<int>& l) { onlyItemAtEnd(l), l.advance(); }, "at end of list"},
        MisuseCase{"DeleteCurrentTwice",
                   [](List<int>& l) {
                       // The first deletion removes 2 and leaves the gap behind 1. The second one
                       // fails there, although current() would still give 1: reading falls back to
                       // the item before the gap, deleting does not.
                       l.append(1), l.append(2), l.reset(), l.advance();
                       l.deleteCurrent(), l.deleteCurrent();
                   },
                   "no current item \\(in deleteCurrent\\(\\)\\)"},
        MisuseCase{"DeleteCurrentBeforeTheFirstItem", [](List<int>& l) { l.append(1), l.deleteCurrent(); },
                   "no current item \\(in deleteCurrent\\(\\)\\)"},
        MisuseCase{"DeleteCurrentAtTheEnd", [](List<int>& l) { onlyItemAtEnd(l), l.deleteCurrent(); },
                   "at end of list"},
        MisuseCase{"InsertAfterCurrentBeforeTheFirstItem", [](List<int>& l) { l.append(1), l.insertAfterCurrent(2); },
                   "no current item \\(in insertAfterCurrent\\(\\)\\)"},
        MisuseCase{"InsertAfterCurrentAtTheEnd", [](List<int>& l) { onlyItemAtEnd(l), l.insertAfterCurrent(2); },
                   "at end of list"},
        MisuseCase{"InsertBeforeCurrentBetweenItems",
                   [](List<int>& l) {
                       // The same gap again. insertBeforeCurrent() refuses it, yet accepts the end
                       // of a list and an empty list.
                       l.append(1), l.append(2), l.reset(), l.advance(), l.deleteCurrent();
                       l.insertBeforeCurrent(3);
                   },
                   "no current item \\(in insertBeforeCurrent\\(\\)\\)"}),
    [](const ::testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

TEST(ListTest, InsertBeforeCurrentOnAnEmptyListPrepends) {
    List<int> list;
    list.insertBeforeCurrent(5);
    EXPECT_EQ(list.first(), 5);
    EXPECT_TRUE(list.atEnd());
}

}  // namespace
}  // namespace zu
