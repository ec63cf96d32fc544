// A singly linked list of items held by value, with one built-in cursor. Misuse of the cursor or of
// an empty list is a programming error and ends the program: through the handler the owner gave
// (one that holds the terminal gives it back first), else through fatalError.
#pragma once

#include <functional>
#include <memory>
#include <new>

#include "game/fatal_error.h"

namespace zu {

template <typename T>
struct ListNode {
    T item;
    std::unique_ptr<ListNode> next;
};

// The cursor is the pair (currentNode, previousNode). currentNode == previousNode means there is no
// current item: before the first item (both null) or between two items after deleteCurrent.
// currentNode null with previousNode set is the end. Walking a list while deleting from it:
// reset(); while (!atEnd()) { ... maybe deleteCurrent(); ... advance(); }
// Called with the message of a misuse; the program ends after it whether or not it returns.
using ListMisuseHandler = std::function<void(const char* message)>;

template <typename T>
class List {
public:
    List() = default;
    explicit List(ListMisuseHandler onMisuse) : onMisuse(std::move(onMisuse)) {}
    List(const List& other) : onMisuse(other.onMisuse) { copyFrom(other); }
    List& operator=(const List& other) {
        if (this == &other) return *this;
        clear();
        onMisuse = other.onMisuse;
        copyFrom(other);
        return *this;
    }
    ~List() { clear(); }

    void append(const T& item) {
        std::unique_ptr<ListNode<T>> node = makeNode(item);
        ListNode<T>* added = node.get();
        if (head)
            tail->next = std::move(node);
        else
            head = std::move(node);
        tail = added;
    }

    void prepend(const T& item) {
        std::unique_ptr<ListNode<T>> node = makeNode(item);
        ListNode<T>* added = node.get();
        // Keeps a cursor on the old head valid: the new node is now the one before it.
        if (currentNode == head.get()) previousNode = added;
        node->next = std::move(head);
        head = std::move(node);
        if (!tail) tail = added;
    }

    void insertAfterCurrent(const T& item) {
        if (currentNode == previousNode) misuse("no current item (in insertAfterCurrent())");
        if (!currentNode) misuse("at end of list");
        std::unique_ptr<ListNode<T>> node = makeNode(item);
        ListNode<T>* added = node.get();
        node->next = std::move(currentNode->next);
        currentNode->next = std::move(node);
        if (currentNode == tail) tail = added;
    }

    void insertBeforeCurrent(const T& item) {
        if (!head) {
            prepend(item);
            return;
        }
        if (currentNode == previousNode) misuse("no current item (in insertBeforeCurrent())");
        if (!previousNode) {
            prepend(item);
            return;
        }
        std::unique_ptr<ListNode<T>> node = makeNode(item);
        ListNode<T>* added = node.get();
        node->next = std::move(previousNode->next);
        previousNode->next = std::move(node);
        if (previousNode == tail) tail = added;
        previousNode = added;
    }

    void deleteCurrent() {
        if (currentNode == previousNode) misuse("no current item (in deleteCurrent())");
        if (!currentNode) misuse("at end of list");
        if (currentNode == head.get()) {
            removeFirst();
            return;
        }
        if (!previousNode || !previousNode->next) misuse("no node to delete");
        std::unique_ptr<ListNode<T>> node = std::move(previousNode->next);
        previousNode->next = std::move(node->next);
        if (node.get() == tail) tail = previousNode;
        currentNode = previousNode;
    }

    void removeFirst() {
        if (!head) misuse("delete from empty list");
        std::unique_ptr<ListNode<T>> node = std::move(head);
        head = std::move(node->next);
        if (currentNode == node.get()) currentNode = nullptr;
        if (previousNode == node.get()) previousNode = nullptr;
        if (!head) tail = nullptr;
    }

    void removeLast() {
        if (!head) misuse("delete from empty list");
        ListNode<T>* old = tail;
        if (head.get() == tail) {
            tail = currentNode = previousNode = nullptr;
            head.reset();
            return;
        }
        ListNode<T>* before = head.get();
        while (before->next.get() != tail) before = before->next.get();
        tail = before;
        if (previousNode == old) previousNode = before;
        if (currentNode == old) currentNode = previousNode;
        before->next.reset();
    }

    void reset() {
        currentNode = head.get();
        previousNode = nullptr;
    }

    void advance() {
        if (currentNode == previousNode) {
            currentNode = previousNode ? previousNode->next.get() : head.get();
        } else if (currentNode) {
            previousNode = currentNode;
            currentNode = currentNode->next.get();
        } else {
            misuse("at end of list");
        }
    }

    bool atEnd() const { return !currentNode; }

    T& current() {
        if (!currentNode) misuse("no current item (in current())");
        return currentNode->item;
    }
    T currentValue() { return current(); }

    T& first() {
        if (!head) misuse("empty list");
        return head->item;
    }
    T& last() {
        if (!head) misuse("empty list");
        return tail->item;
    }

    bool isEmpty() const { return !head; }

    // One node at a time: a long chain let go at once would go as deep as it is long.
    void clear() {
        while (head) head = std::move(head->next);
        tail = currentNode = previousNode = nullptr;
    }

    // Moves the other list's cursor from its first item to its end, as reset and advance would.
    void copyFrom(const List& other) {
        other.currentNode = other.head.get();
        other.previousNode = nullptr;
        while (other.currentNode) {
            append(other.currentNode->item);
            other.previousNode = other.currentNode;
            other.currentNode = other.currentNode->next.get();
        }
    }

private:
    [[noreturn]] void misuse(const char* message) const {
        if (onMisuse) onMisuse(message);
        fatalError(message);
    }

    // Running out of memory is reported like any misuse, not thrown through the game.
    std::unique_ptr<ListNode<T>> makeNode(const T& item) {
        std::unique_ptr<ListNode<T>> node(new (std::nothrow) ListNode<T>{item, nullptr});
        if (!node) misuse("no memory for a list node");
        return node;
    }

    std::unique_ptr<ListNode<T>> head;
    ListNode<T>* tail = nullptr;
    // The cursor is a reading position: copying from a list moves it, though the items stay as they are.
    mutable ListNode<T>* currentNode = nullptr;
    mutable ListNode<T>* previousNode = nullptr;
    ListMisuseHandler onMisuse;
};

}  // namespace zu
