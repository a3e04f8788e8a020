// A dictionary in the order of its keys, which also answers for the entries at or above a key.
#pragma once

#include "foundation/collections/GenericEnumerator.h"
#include "foundation/collections/RedBlackTree.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

namespace vx::RedBlack {

/// What asks for an entry that is not there throws NotFoundError.
template <class K, class V, class Less = std::less<K>> class SortedMap {
public:
    using Pair = std::pair<K, V>;

    /// Orders the entries by their keys alone, so that a key is in the map once.
    struct KeyValuePairComparer {
        bool operator()(const Pair& x, const Pair& y) const { return Comparer(x.first, y.first); }

        Less Comparer;
    };
    using Tree = RedBlackTree<Pair, KeyValuePairComparer>;
    using Node = typename Tree::Node;

    /// Keeps its node alive, so a change to the map may cut a walk short but never leaves it dangling.
    struct Iterator {
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        const Pair& operator*() const {
            if (!At) {
                throw std::logic_error(NoCurrentObject);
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

    /// Walks the entries from a first node, which is fixed when the walk is made.
    class KeyValuePairEnumeratorProvider : public IGenericEnumeratorProvider<Pair> {
    public:
        explicit KeyValuePairEnumeratorProvider(const Tree& tree) : mFirstNode(tree.First()) {}
        explicit KeyValuePairEnumeratorProvider(Node firstNode) : mFirstNode(std::move(firstNode)) {}

        const Pair& Current() const override { return *Iterator{mCurrentNode}; }
        /// The current entry stays until the next MoveNext.
        void Reset() override { mAfterReset = true; }
        bool MoveNext() override {
            if (std::exchange(mAfterReset, false)) {
                mCurrentNode = mFirstNode;
            } else if (mCurrentNode) {
                mCurrentNode = Tree::Next(mCurrentNode);
            }
            return mCurrentNode != nullptr;
        }

    private:
        Node mCurrentNode;
        Node mFirstNode;
        bool mAfterReset = false;
    };

    /// The entries with their keys and values apart.
    class KeyValuePairEnumerator : public GenericEnumerator<Pair> {
    public:
        /// From this entry on; none walks nothing.
        explicit KeyValuePairEnumerator(Node firstNode)
            : GenericEnumerator<Pair>(std::make_unique<KeyValuePairEnumeratorProvider>(std::move(firstNode))) {}

        const K& Key() const { return this->GetCurrentItem().first; }
        const V& Value() const { return this->GetCurrentItem().second; }
    };

    /// Walks one part of each entry: its key or its value.
    template <class T, T Pair::*Part> class PartEnumeratorProvider : public IGenericEnumeratorProvider<T> {
    public:
        explicit PartEnumeratorProvider(const Tree& tree) : mKeyValuePairProvider(tree) {}

        const T& Current() const override { return mKeyValuePairProvider.Current().*Part; }
        void Reset() override { mKeyValuePairProvider.Reset(); }
        bool MoveNext() override { return mKeyValuePairProvider.MoveNext(); }

    private:
        KeyValuePairEnumeratorProvider mKeyValuePairProvider;
    };
    using KeyEnumeratorProvider = PartEnumeratorProvider<K, &Pair::first>;
    using ValueEnumeratorProvider = PartEnumeratorProvider<V, &Pair::second>;

    struct KeyEnumerator : GenericEnumerator<K> {
        explicit KeyEnumerator(const Tree& tree)
            : GenericEnumerator<K>(std::make_unique<KeyEnumeratorProvider>(tree)) {}
    };
    struct ValueEnumerator : GenericEnumerator<V> {
        explicit ValueEnumerator(const Tree& tree)
            : GenericEnumerator<V>(std::make_unique<ValueEnumeratorProvider>(tree)) {}
    };

    /// What the key and the value collections share: a view of the map that cannot change it.
    template <class E> class SortedMapCollectionBase {
    public:
        explicit SortedMapCollectionBase(const SortedMap& sortedMap) : mSortedMap(&sortedMap) {}

        int Count() const { return mSortedMap->Count(); }

    protected:
        /// In the order of the keys, from index on; nothing is written unless all of it fits.
        template <class Project> void CopyElements(std::span<E> elements, int index, Project project) const {
            mSortedMap->ValidateCopyToParameters(elements.size(), index);
            std::ranges::copy(*mSortedMap | std::views::transform(project), elements.begin() + index);
        }

        const SortedMap* mSortedMap;
    };

    class SortedMapKeyCollection : public SortedMapCollectionBase<K> {
    public:
        using SortedMapCollectionBase<K>::SortedMapCollectionBase;

        bool Contains(const K& key) const { return this->mSortedMap->FindByKey(key) != nullptr; }
        void CopyTo(std::span<K> keys, int arrayIndex) const { this->CopyElements(keys, arrayIndex, &Pair::first); }
        KeyEnumerator GetEnumerator() const { return KeyEnumerator(this->mSortedMap->mTree); }
        auto begin() const { return std::views::keys(*this->mSortedMap).begin(); }
        auto end() const { return std::views::keys(*this->mSortedMap).end(); }
    };

    class SortedMapValueCollection : public SortedMapCollectionBase<V> {
    public:
        using SortedMapCollectionBase<V>::SortedMapCollectionBase;

        /// Walks every entry.
        bool Contains(const V& value) const { return std::ranges::find(*this, value) != end(); }
        void CopyTo(std::span<V> values, int arrayIndex) const {
            this->CopyElements(values, arrayIndex, &Pair::second);
        }
        ValueEnumerator GetEnumerator() const { return ValueEnumerator(this->mSortedMap->mTree); }
        auto begin() const { return std::views::values(*this->mSortedMap).begin(); }
        auto end() const { return std::views::values(*this->mSortedMap).end(); }
    };

    /// A walk that is made once: a second pass over it finds it at its end, until its enumerator is Reset.
    using Items = GenericEnumerable<Pair, KeyValuePairEnumerator>;

    explicit SortedMap(Less less = {}) : mTree(KeyValuePairComparer{std::move(less)}) {}

    int Count() const { return mTree.Count(); }
    bool ContainsKey(const K& key) const { return FindByKey(key) != nullptr; }
    /// An entry with this key and this value.
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
    const V& At(const K& key) const { return NodeValue(FindByKey(key)); }
    std::optional<V> TryGetValue(const K& key) const {
        const Node node = FindByKey(key);
        return node ? std::optional(node->Item.second) : std::nullopt;
    }

    /// Throws InternalError for a key that is there already, and leaves its value.
    void Add(K key, V value) { mTree.Add({std::move(key), std::move(value)}); }
    /// The entry keeps its key and takes the value, or is added.
    void Set(K key, V value) {
        if (const Node node = FindByKey(key)) {
            node->Item.second = std::move(value);
        } else {
            Add(std::move(key), std::move(value));
        }
    }
    bool Remove(const K& key) {
        const bool isThere = ContainsKey(key);
        if (isThere) {
            mTree.Remove(DefaultItem(key));
        }
        return isThere;
    }
    /// Only when the value is the entry's too.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { mTree.Clear(); }

    /// From the first key that is not below this one.
    const V& LowerBound(const K& key) const { return NodeValue(LowerBoundEqual(key)); }
    Items LowerBoundItems(const K& key) const { return Items(KeyValuePairEnumerator(LowerBoundEqual(key))); }
    /// From the first key above this one.
    const V& UpperBound(const K& key) const { return NodeValue(UpperBoundNode(key)); }
    Items UpperBoundItems(const K& key) const { return Items(KeyValuePairEnumerator(UpperBoundNode(key))); }

    /// A new walk over every entry, standing before the first.
    KeyValuePairEnumerator GetEnumerator() const { return KeyValuePairEnumerator(mTree.First()); }
    Iterator begin() const { return {mTree.First()}; }
    Iterator end() const { return {}; }
    /// Made once, and kept.
    const SortedMapKeyCollection& Keys() const {
        if (!mKeys) {
            mKeys = std::make_unique<SortedMapKeyCollection>(*this);
        }
        return *mKeys;
    }
    const SortedMapValueCollection& Values() const {
        if (!mValues) {
            mValues = std::make_unique<SortedMapValueCollection>(*this);
        }
        return *mValues;
    }
    /// Writes nothing unless all of it fits.
    void CopyTo(std::span<Pair> pairs, int arrayIndex) const {
        ValidateCopyToParameters(pairs.size(), arrayIndex);
        std::ranges::copy(*this, pairs.begin() + arrayIndex);
    }

private:
    /// The tree compares keys only, so any value will do.
    static Pair DefaultItem(const K& key) { return {key, V{}}; }
    Node FindByKey(const K& key) const { return mTree.Find(DefaultItem(key)); }
    Node LowerBoundEqual(const K& key) const { return mTree.FindGreaterEqual(DefaultItem(key)); }
    /// Past an entry that the map's own order holds equal to the key, so that a bound never gives it back.
    Node UpperBoundNode(const K& key) const {
        const Node equal = FindByKey(key);
        return equal ? Tree::Next(equal) : LowerBoundEqual(key);
    }
    static const V& NodeValue(const Node& node) {
        if (!node) {
            throw NotFoundError();
        }
        return node->Item.second;
    }
    void ValidateCopyToParameters(std::size_t length, int index) const {
        if (index < 0) {
            throw std::out_of_range("index");
        }
        if (std::ptrdiff_t(length) - index < Count()) {
            throw std::invalid_argument("Array Too Small");
        }
    }

    Tree mTree;
    mutable std::unique_ptr<SortedMapKeyCollection> mKeys;
    mutable std::unique_ptr<SortedMapValueCollection> mValues;
};

} // namespace vx::RedBlack
