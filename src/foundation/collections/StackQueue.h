// A double-ended queue whose reads by position never fail.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace vx {

/// Popping or peeking at an empty queue throws.
template <class T> class StackQueue {
public:
    void Push_front(T item) { mItems.push_front(std::move(item)); }
    void Push_back(T item) { mItems.push_back(std::move(item)); }
    T Pop_front() {
        T item = Peek_front();
        mItems.pop_front();
        return item;
    }
    T Pop_back() {
        T item = Peek_back();
        mItems.pop_back();
        return item;
    }
    const T& Peek_front() const { return NotEmpty().front(); }
    const T& Peek_back() const { return NotEmpty().back(); }
    /// Counted from the front and held to the ends; an empty T when the queue is empty.
    T At(int index) const { return mItems.empty() ? T{} : mItems[size_t(std::clamp(index, 0, Count() - 1))]; }
    int Count() const { return int(mItems.size()); }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    const std::deque<T>& NotEmpty() const {
        if (mItems.empty()) {
            throw std::out_of_range("The queue is empty");
        }
        return mItems;
    }

    std::deque<T> mItems;
};

} // namespace vx
