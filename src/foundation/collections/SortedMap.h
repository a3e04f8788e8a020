// A dictionary in the order of its keys, which also answers for the entries at or above a key.
#pragma once

#include "foundation/collections/RedBlackTree.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>

namespace vx::RedBlack {

/// What asks for an entry that is not there throws NotFoundError.
template <class K, class V, class Less = std::less<K>> class SortedMap {
public:
    using Pair = std::pair<K, V>;

private:
    struct ByKey {
        bool operator()(const Pair& a, const Pair& b) const { return KeyLess(a.first, b.first); }

        Less KeyLess;
    };
    using Tree = RedBlackTree<Pair, ByKey>;
    using Node = typename Tree::Node;

public:
    /// Keeps its node alive, so a change to the map may cut a walk short but never leaves it dangling.
    struct Iterator {
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        const Pair& operator*() const {
            if (!At) {
                throw std::logic_error("No current object");
            }
            return At->Item;
        }
        Iterator& operator++() {
            At = At ? Tree::Next(At) : nullptr;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;

        Node At;
    };
    using Range = std::ranges::subrange<Iterator>;

    explicit SortedMap(Less less = {}) : mTree(ByKey{std::move(less)}) {}

    int Count() const { return mTree.Count(); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
    const V& At(const K& key) const { return ValueOf(Find(key)); }
    std::optional<V> TryGetValue(const K& key) const {
        const Node node = Find(key);
        return node ? std::optional(node->Item.second) : std::nullopt;
    }

    /// Throws InternalError for a key that is there already.
    void Add(K key, V value) { mTree.Add({std::move(key), std::move(value)}); }
    void Set(K key, V value) {
        if (const Node node = Find(key)) {
            node->Item.second = std::move(value);
        } else {
            Add(std::move(key), std::move(value));
        }
    }
    bool Remove(const K& key) {
        const bool isThere = ContainsKey(key);
        if (isThere) {
            mTree.Remove({key, V{}});
        }
        return isThere;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { mTree.Clear(); }

    /// From the first key that is not below this one.
    const V& LowerBound(const K& key) const { return ValueOf(LowerBoundNode(key)); }
    Range LowerBoundItems(const K& key) const { return {Iterator{LowerBoundNode(key)}, end()}; }
    /// From the first key above this one.
    const V& UpperBound(const K& key) const { return ValueOf(UpperBoundNode(key)); }
    Range UpperBoundItems(const K& key) const { return {Iterator{UpperBoundNode(key)}, end()}; }

    Iterator begin() const { return {mTree.First()}; }
    Iterator end() const { return {}; }
    auto Keys() const { return std::views::keys(*this); }
    auto Values() const { return std::views::values(*this); }
    /// Writes nothing unless all of it fits.
    void CopyTo(std::span<Pair> pairs, int index) const {
        if (index < 0) {
            throw std::out_of_range("index");
        }
        if (std::ssize(pairs) - index < Count()) {
            throw std::invalid_argument("Array Too Small");
        }
        std::ranges::copy(*this, pairs.begin() + index);
    }

private:
    static const V& ValueOf(const Node& node) {
        if (!node) {
            throw NotFoundError();
        }
        return node->Item.second;
    }
    Node Find(const K& key) const { return mTree.Find({key, V{}}); }
    Node LowerBoundNode(const K& key) const { return mTree.FindGreaterEqual({key, V{}}); }
    Node UpperBoundNode(const K& key) const {
        const Node equal = Find(key);
        return equal ? Tree::Next(equal) : LowerBoundNode(key);
    }

    Tree mTree;
};

} // namespace vx::RedBlack
