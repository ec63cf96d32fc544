// A singly linked list of items held by value, with one built-in cursor. Misuse of the cursor or of
// an empty list is a programming error and ends the program: through the handler the owner gave
// (one that holds the terminal gives it back first), else through fatalError.
#pragma once

#include <functional>
#include <new>

#include "game/fatal_error.h"

namespace zu {

template <typename T>
struct ListNode {
    T item;
    ListNode* next;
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
        ListNode<T>* node = makeNode(item, nullptr);
        if (head)
            tail->next = node;
        else
            head = node;
        tail = node;
    }

    void prepend(const T& item) {
        ListNode<T>* node = makeNode(item, head);
        // Keeps a cursor on the old head valid: the new node is now the one before it.
        if (currentNode == head) previousNode = node;
        head = node;
        if (!tail) tail = node;
    }

    void insertAfterCurrent(const T& item) {
        if (currentNode == previousNode) misuse("no current item (in insertAfterCurrent())");
        if (!currentNode) misuse("at end of list");
        ListNode<T>* node = makeNode(item, currentNode->next);
        currentNode->next = node;
        if (currentNode == tail) tail = node;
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
        ListNode<T>* node = makeNode(item, previousNode->next);
        previousNode->next = node;
        if (previousNode == tail) tail = node;
        previousNode = node;
    }

    void deleteCurrent() {
        if (currentNode == previousNode) misuse("no current item (in deleteCurrent())");
        if (!currentNode) misuse("at end of list");
        if (currentNode == head) {
            removeFirst();
            return;
        }
        if (!previousNode || !previousNode->next) misuse("no node to delete");
        ListNode<T>* node = previousNode->next;
        previousNode->next = node->next;
        if (node == tail) tail = previousNode;
        delete node;
        currentNode = previousNode;
    }

    void removeFirst() {
        if (!head) misuse("delete from empty list");
        ListNode<T>* node = head;
        head = node->next;
        if (currentNode == node) currentNode = nullptr;
        if (previousNode == node) previousNode = nullptr;
        if (!head) tail = nullptr;
        delete node;
    }

    void removeLast() {
        if (!head) misuse("delete from empty list");
        ListNode<T>* old = tail;
        if (head == tail) {
            head = tail = currentNode = previousNode = nullptr;
            delete old;
            return;
        }
        ListNode<T>* before = head;
        while (before->next != tail) before = before->next;
        before->next = nullptr;
        tail = before;
        if (previousNode == old) previousNode = before;
        if (currentNode == old) currentNode = previousNode;
        delete old;
    }

    void reset() {
        currentNode = head;
        previousNode = nullptr;
    }

    void advance() {
        if (currentNode == previousNode) {
            currentNode = previousNode ? previousNode->next : head;
        } else if (currentNode) {
            previousNode = currentNode;
            currentNode = currentNode->next;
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

    void clear() {
        while (head) {
            ListNode<T>* node = head;
            head = node->next;
            delete node;
        }
        tail = currentNode = previousNode = nullptr;
    }

    // Moves the other list's cursor from its first item to its end, as reset and advance would.
    void copyFrom(const List& other) {
        other.currentNode = other.head;
        other.previousNode = nullptr;
        while (other.currentNode) {
            append(other.currentNode->item);
            other.previousNode = other.currentNode;
            other.currentNode = other.currentNode->next;
        }
    }

private:
    [[noreturn]] void misuse(const char* message) const {
        if (onMisuse) onMisuse(message);
        fatalError(message);
    }

    ListNode<T>* makeNode(const T& item, ListNode<T>* next) {
        ListNode<T>* node = new (std::nothrow) ListNode<T>{item, next};
        if (!node) misuse("no memory for a list node");
        return node;
    }

    ListNode<T>* head = nullptr;
    ListNode<T>* tail = nullptr;
    // The cursor is a reading position: copying from a list moves it, though the items stay as they are.
    mutable ListNode<T>* currentNode = nullptr;
    mutable ListNode<T>* previousNode = nullptr;
    ListMisuseHandler onMisuse;
};

}  // namespace zu
