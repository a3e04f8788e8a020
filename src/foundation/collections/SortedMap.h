// A dictionary in the order of its keys, which also answers for the entries at or above a key.
#pragma once

#include "foundation/collections/GenericEnumerator.h"
#include "foundation/collections/RedBlackTree.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <span>
#include <typeinfo>

namespace vx::RedBlack {

/// An argument that a caller of the untyped face left empty; what() names it.
struct ArgumentMissingError : std::invalid_argument {
    explicit ArgumentMissingError(const char* name) : std::invalid_argument(name) {}
};
/// A change asked of a collection that only shows the map.
struct NotSupportedError : std::logic_error {
    NotSupportedError() : std::logic_error("Not supported") {}
};

/// One entry as the untyped face hands it out.
struct DictionaryEntry {
    std::any Key, Value;
};

/// What the untyped Current of a walk over the entries gives: a DictionaryEntry, or the pair itself.
enum class EnumeratorObjectType : std::int32_t { DictionaryEntryType = 0, KeyValuePairType = 1 };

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
        explicit KeyValuePairEnumerator(Node firstNode,
                                        EnumeratorObjectType type = EnumeratorObjectType::KeyValuePairType)
            : GenericEnumerator<Pair>(std::make_unique<KeyValuePairEnumeratorProvider>(std::move(firstNode))),
              mType(type) {}

        /// The pair or its DictionaryEntry, as the walk was made to give.
        std::any UntypedCurrent() const override {
            return mType == EnumeratorObjectType::KeyValuePairType ? std::any(this->GetCurrentItem())
                                                                   : std::any(Entry());
        }
        const K& Key() const { return this->GetCurrentItem().first; }
        const V& Value() const { return this->GetCurrentItem().second; }
        DictionaryEntry Entry() const { return {Key(), Value()}; }

    private:
        EnumeratorObjectType mType;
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
    template <class E, E Pair::*Part> class SortedMapCollectionBase {
    public:
        explicit SortedMapCollectionBase(const SortedMap& sortedMap) : mSortedMap(&sortedMap) {}

        int Count() const { return mSortedMap->Count(); }
        static bool IsReadOnly() { return true; }
        [[noreturn]] static void Add(const E& /*element*/) { throw NotSupportedError(); }
        [[noreturn]] static void Clear() { throw NotSupportedError(); }
        [[noreturn]] static bool Remove(const E& /*element*/) { throw NotSupportedError(); }
        std::mutex& SyncRoot() const { return mSortedMap->mSyncRoot; }
        static bool IsSynchronized() { return false; }

        /// In the order of the keys, from index on; nothing is written unless all of it fits.
        void CopyTo(std::span<E> elements, int arrayIndex) const {
            mSortedMap->ValidateCopyToParameters(elements.size(), arrayIndex);
            std::ranges::copy(*mSortedMap | std::views::transform(Part), elements.begin() + arrayIndex);
        }
        /// The untyped face: the array is a std::span<E> in a std::any.
        void CopyTo(const std::same_as<std::any> auto& array, int index) const { CopyTo(CastArray<E>(array), index); }

    protected:
        const SortedMap* mSortedMap;
    };

    class SortedMapKeyCollection : public SortedMapCollectionBase<K, &Pair::first> {
    public:
        using SortedMapCollectionBase<K, &Pair::first>::SortedMapCollectionBase;

        bool Contains(const K& key) const { return this->mSortedMap->FindByKey(key) != nullptr; }
        KeyEnumerator GetEnumerator() const { return KeyEnumerator(this->mSortedMap->mTree); }
        auto begin() const { return std::views::keys(*this->mSortedMap).begin(); }
        auto end() const { return std::views::keys(*this->mSortedMap).end(); }
    };

    class SortedMapValueCollection : public SortedMapCollectionBase<V, &Pair::second> {
    public:
        using SortedMapCollectionBase<V, &Pair::second>::SortedMapCollectionBase;

        /// Walks every entry.
        bool Contains(const V& value) const { return std::ranges::find(*this, value) != end(); }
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
    void Add(K key, V value) { Add(Pair(std::move(key), std::move(value))); }
    /// The collection of pairs adds as the dictionary does.
    void Add(Pair pair) { mTree.Add(std::move(pair)); }
    /// The entry keeps its key and takes the value, or is added.
    void Set(K key, V value) {
        if (const Node node = FindByKey(key)) {
            node->Item.second = std::move(value);
        } else {
            Add(std::move(key), std::move(value));
        }
    }
    /// False for a key that is not there, and for a removal that failed, which never throws.
    bool Remove(const K& key) noexcept {
        try {
            const bool isThere = ContainsKey(key);
            if (isThere) {
                mTree.Remove(DefaultItem(key));
            }
            return isThere;
        } catch (...) {
            return false;
        }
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
    static bool IsReadOnly() { return false; }

    /// The map for a caller that knows neither K nor V: keys and values come as std::any, and one of another type
    /// is refused before anything changes.
    class UntypedDictionary {
    public:
        explicit UntypedDictionary(SortedMap& sortedMap) : mSortedMap(&sortedMap) {}

        /// Empty for a key that is not there.
        std::any Get(const std::any& key) const {
            ValidateKey(key);
            const std::optional<V> value = mSortedMap->TryGetValue(std::any_cast<const K&>(key));
            return value ? std::any(*value) : std::any();
        }
        /// An empty value fails as a V.
        void Set(const std::any& key, const std::any& value) {
            ValidateKey(key);
            ValidateValue(value);
            mSortedMap->Set(std::any_cast<K>(key), std::any_cast<V>(value));
        }
        const SortedMapKeyCollection& Keys() const { return mSortedMap->Keys(); }
        const SortedMapValueCollection& Values() const { return mSortedMap->Values(); }
        bool Contains(const std::any& key) const {
            ValidateKey(key);
            return mSortedMap->ContainsKey(std::any_cast<const K&>(key));
        }
        void Add(const std::any& key, const std::any& value) {
            ValidateKey(key);
            ValidateValue(value);
            mSortedMap->Add(std::any_cast<K>(key), std::any_cast<V>(value));
        }
        void Clear() { mSortedMap->Clear(); }
        static bool IsReadOnly() { return false; }
        static bool IsFixedSize() { return false; }
        /// A new walk whose untyped Current gives a DictionaryEntry.
        KeyValuePairEnumerator GetEnumerator() const {
            return KeyValuePairEnumerator(mSortedMap->mTree.First(), EnumeratorObjectType::DictionaryEntryType);
        }
        void Remove(const std::any& key) {
            ValidateKey(key);
            mSortedMap->Remove(std::any_cast<const K&>(key));
        }
        /// The array is a std::span of pairs, or of std::any that each take a pair.
        void CopyTo(const std::any& array, int index) const {
            if (const auto* anything = std::any_cast<std::span<std::any>>(&array)) {
                mSortedMap->ValidateCopyToParameters(anything->size(), index);
                std::ranges::copy(*mSortedMap, anything->begin() + index);
            } else {
                mSortedMap->CopyTo(CastArray<Pair>(array), index);
            }
        }
        int Count() const { return mSortedMap->Count(); }
        /// For callers who share the map between threads; the map itself never locks it.
        std::mutex& SyncRoot() const { return mSortedMap->mSyncRoot; }
        static bool IsSynchronized() { return false; }

    private:
        SortedMap* mSortedMap;
    };
    UntypedDictionary Untyped() { return UntypedDictionary(*this); }

private:
    static constexpr const char* InvalidArrayType = "Invalid Array Type";

    /// An array of the untyped face.
    template <class E> static std::span<E> CastArray(const std::any& array) {
        if (!array.has_value()) {
            throw ArgumentMissingError("array");
        }
        const auto* elements = std::any_cast<std::span<E>>(&array);
        if (!elements) {
            throw std::invalid_argument(InvalidArrayType);
        }
        return *elements;
    }
    static bool ValidateKey(const std::any& key) {
        if (!key.has_value()) {
            throw ArgumentMissingError("key");
        }
        if (key.type() != typeid(K)) {
            throw std::invalid_argument("Wrong Key Type");
        }
        return true;
    }
    /// An empty value passes here, to fail in its conversion to V.
    static bool ValidateValue(const std::any& value) {
        if (value.has_value() && value.type() != typeid(V)) {
            throw std::invalid_argument("Wrong Value Type");
        }
        return true;
    }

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
    mutable std::mutex mSyncRoot;
};

} // namespace vx::RedBlack
