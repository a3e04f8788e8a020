// An ordered set in a red-black tree, whose nodes a caller may keep while the tree changes.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vx::RedBlack {

struct InternalError : std::logic_error {
    InternalError() : std::logic_error("The item is in the tree already, or the node is missing") {}
};

struct NotFoundError : std::out_of_range {
    NotFoundError() : std::out_of_range("There is no such item") {}
};

enum class NodeColor { Black, Red };

/// The root may be red. Less orders the items, and equal ones are refused.
template <class T, class Less = std::less<T>> class RedBlackTree {
public:
    struct TreeNode;
    /// After a Remove, a kept node may hold another item, or stand alone outside the tree.
    using Node = std::shared_ptr<TreeNode>;

    struct TreeNode {
        explicit TreeNode(T item) : Item(std::move(item)) {}

        Node Parent() const { return Above.lock(); }
        Node& Child(bool right) { return right ? RightChild : LeftChild; }
        bool IsRightChild() const { return Parent() && Parent()->RightChild.get() == this; }

        std::weak_ptr<TreeNode> Above;
        Node LeftChild;
        Node RightChild;
        NodeColor Color = NodeColor::Red;
        T Item;
    };

    explicit RedBlackTree(Less less = {}) : mLess(std::move(less)) {}
    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;

    int Count() const { return mCount; }
    const Node& Root() const { return mRoot; }
    void Clear() {
        mRoot.reset();
        mCount = 0;
    }
    /// Throws InternalError for an item that equals one in the tree.
    void Add(T item);
    /// Throws NotFoundError.
    void Remove(const T& item);

    // Each gives null when there is no such node.
    Node Find(const T& item) const {
        const Node node = FindGreaterEqual(item);
        return node && !mLess(item, node->Item) ? node : nullptr;
    }
    Node FindGreaterEqual(const T& item) const;
    Node First() const { return mRoot ? Outermost(mRoot, false) : nullptr; }
    static Node Next(Node node);

    /// Parents first; stops, and gives false, when the visitor does.
    bool TravelTree(const std::function<bool(const TreeNode&)>& visitor) const { return Travel(mRoot, visitor); }
    /// Checks the count, the links and the colours, but not the order.
    bool IsValid() const {
        int nodes = 0;
        return BlackHeight(mRoot, nullptr, nodes) >= 0 && nodes == mCount;
    }

private:
    static bool IsRed(const Node& node) { return node && node->Color == NodeColor::Red; }
    static Node Outermost(Node node, bool right) {
        while (node->Child(right)) {
            node = node->Child(right);
        }
        return node;
    }
    static void Attach(const Node& parent, bool right, const Node& child) {
        parent->Child(right) = child;
        if (child) {
            child->Above = parent;
        }
    }
    static bool Travel(const Node& node, const std::function<bool(const TreeNode&)>& visitor) {
        return !node || (visitor(*node) && Travel(node->LeftChild, visitor) && Travel(node->RightChild, visitor));
    }
    /// -1 for a subtree that breaks a rule.
    static int BlackHeight(const Node& node, const Node& parent, int& nodes);

    void Replace(const Node& node, const Node& substitute);
    /// Moves the node down to that side, and its other child up into its place.
    void Rotate(Node node, bool right);
    void FixAfterAdd(Node node);
    void FixAfterRemove(Node node, Node parent);

    Node mRoot;
    int mCount = 0;
    Less mLess;
};

template <class T, class Less> void RedBlackTree<T, Less>::Add(T item) {
    if (Find(item)) {
        throw InternalError();
    }
    const Node node = std::make_shared<TreeNode>(std::move(item));
    Node parent;
    bool right = false;
    for (Node at = mRoot; at; at = at->Child(right)) {
        parent = at;
        right = mLess(at->Item, node->Item);
    }
    if (parent) {
        Attach(parent, right, node);
        FixAfterAdd(node);
    } else {
        mRoot = node;
    }
    ++mCount;
}

template <class T, class Less> void RedBlackTree<T, Less>::Remove(const T& item) {
    Node node = Find(item);
    if (!node) {
        throw NotFoundError();
    }
    if (node->LeftChild && node->RightChild) {
        const Node predecessor = Outermost(node->LeftChild, true);
        node->Item = predecessor->Item;
        node = predecessor;
    }
    const Node substitute = std::exchange(node->LeftChild ? node->LeftChild : node->RightChild, nullptr);
    Replace(node, substitute);
    const Node parent = std::exchange(node->Above, {}).lock();
    if (IsRed(substitute)) {
        substitute->Color = NodeColor::Black;
    } else if (!IsRed(node)) {
        FixAfterRemove(substitute, parent);
    }
    --mCount;
}

template <class T, class Less> auto RedBlackTree<T, Less>::FindGreaterEqual(const T& item) const -> Node {
    Node best;
    for (Node at = mRoot; at;) {
        const bool isBelow = mLess(at->Item, item);
        best = isBelow ? best : at;
        at = at->Child(isBelow);
    }
    return best;
}

template <class T, class Less> auto RedBlackTree<T, Less>::Next(Node node) -> Node {
    if (!node) {
        throw InternalError();
    }
    if (node->RightChild) {
        return Outermost(node->RightChild, false);
    }
    while (node->IsRightChild()) {
        node = node->Parent();
    }
    return node->Parent();
}

template <class T, class Less>
int RedBlackTree<T, Less>::BlackHeight(const Node& node, const Node& parent, int& nodes) {
    if (!node) {
        return 0;
    }
    ++nodes;
    const int left = BlackHeight(node->LeftChild, node, nodes);
    const int right = BlackHeight(node->RightChild, node, nodes);
    const bool isSound = left >= 0 && left == right && node->Parent() == parent && !(IsRed(node) && IsRed(parent));
    return isSound ? left + (IsRed(node) ? 0 : 1) : -1;
}

template <class T, class Less> void RedBlackTree<T, Less>::Replace(const Node& node, const Node& substitute) {
    if (const Node parent = node->Parent()) {
        Attach(parent, node->IsRightChild(), substitute);
    } else if ((mRoot = substitute)) {
        mRoot->Above.reset();
    }
}

template <class T, class Less> void RedBlackTree<T, Less>::Rotate(Node node, bool right) {
    const Node risen = node->Child(!right);
    Replace(node, risen);
    Attach(node, !right, risen->Child(right));
    Attach(risen, right, node);
}

template <class T, class Less> void RedBlackTree<T, Less>::FixAfterAdd(Node node) {
    for (Node parent = node->Parent(); IsRed(parent); parent = node->Parent()) {
        const Node grandParent = parent->Parent();
        if (!grandParent) {
            parent->Color = NodeColor::Black;
            return;
        }
        const bool side = parent->IsRightChild();
        grandParent->Color = NodeColor::Red;
        if (const Node uncle = grandParent->Child(!side); IsRed(uncle)) {
            parent->Color = uncle->Color = NodeColor::Black;
            node = grandParent;
            continue;
        }
        if (node->IsRightChild() != side) {
            Rotate(parent, side);
            parent = node;
        }
        Rotate(grandParent, !side);
        parent->Color = NodeColor::Black;
        return;
    }
}

// The node, which may be null, has one black too few below its parent.
template <class T, class Less> void RedBlackTree<T, Less>::FixAfterRemove(Node node, Node parent) {
    for (; parent; node = parent, parent = node->Parent()) {
        const bool side = parent->LeftChild != node;
        if (IsRed(parent->Child(!side))) {
            std::swap(parent->Color, parent->Child(!side)->Color);
            Rotate(parent, side);
        }
        Node sibling = parent->Child(!side);
        if (!IsRed(sibling->LeftChild) && !IsRed(sibling->RightChild)) {
            sibling->Color = NodeColor::Red;
            if (std::exchange(parent->Color, NodeColor::Black) == NodeColor::Red) {
                return;
            }
            continue;
        }
        if (!IsRed(sibling->Child(!side))) {
            std::swap(sibling->Color, sibling->Child(side)->Color);
            Rotate(sibling, !side);
            sibling = sibling->Parent();
        }
        Rotate(parent, side);
        sibling->Color = parent->Color;
        parent->Color = sibling->Child(!side)->Color = NodeColor::Black;
        return;
    }
}

} // namespace vx::RedBlack
