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
        Node GrandParent() const {
            const Node parent = Parent();
            return parent ? parent->Parent() : nullptr;
        }
        /// The parent's sibling.
        Node Uncle() const {
            const Node grandParent = GrandParent();
            return grandParent ? grandParent->Child(!Parent()->IsRightChild()) : nullptr;
        }
        bool IsBlack() const { return Color == NodeColor::Black; }
        bool IsRed() const { return Color == NodeColor::Red; }
        bool IsLeftChild() const { return Parent() && Parent()->LeftChild.get() == this; }
        bool IsRightChild() const { return Parent() && Parent()->RightChild.get() == this; }
        Node& Child(bool right) { return right ? RightChild : LeftChild; }
        const Node& Child(bool right) const { return right ? RightChild : LeftChild; }

        std::weak_ptr<TreeNode> Above;
        Node LeftChild;
        Node RightChild;
        NodeColor Color = NodeColor::Red;
        T Item;
    };

    /// Called for each node of a walk; false ends it.
    struct ITreeVisitor {
        virtual ~ITreeVisitor() = default;
        virtual bool Visit(const TreeNode& node) = 0;
    };
    struct CountVisitor : ITreeVisitor {
        bool Visit(const TreeNode&) override {
            ++Count;
            return true;
        }

        int Count = 0;
    };
    /// Checks the links, that no red node has a red parent, and that every path up from a node that lacks a child
    /// meets as many black nodes.
    struct ValidatorVisitor : ITreeVisitor {
        bool Visit(const TreeNode& node) override;

    private:
        int mBlackHeight = -1;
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
    /// Throws InternalError for an item that equals one in the tree, and leaves the tree as it was.
    void Add(T item);
    /// Throws NotFoundError.
    void Remove(const T& item);

    // Each gives null when there is no such node.
    Node Find(const T& item) const { return FindNode(item, true); }
    /// The node of the smallest item that is not below this one.
    Node FindGreaterEqual(const T& item) const { return FindNode(item, false); }
    Node First() const { return mRoot ? FindLeftmostNode(mRoot) : nullptr; }
    static Node Next(Node node);

    /// Parents first; stops, and gives false, when the visitor does.
    bool TravelTree(ITreeVisitor& visitor) const { return TravelTree(mRoot, visitor); }
    /// Checks the count, the links and the colours, but not the order.
    bool IsValid() const;

private:
    [[noreturn]] static void ThrowInternalException() { throw InternalError(); }
    /// Below zero when a comes first, zero when the two are equal.
    int Compare(const T& a, const T& b) const { return mLess(a, b) ? -1 : (mLess(b, a) ? 1 : 0); }
    static Node FindRightmostNode(Node node) { return Outermost(std::move(node), true); }
    static Node FindLeftmostNode(Node node) { return Outermost(std::move(node), false); }
    static Node Outermost(Node node, bool right) {
        while (node->Child(right)) {
            node = node->Child(right);
        }
        return node;
    }
    /// Exact: the equal item's node. Otherwise the node of the smallest item not below it.
    Node FindNode(const T& item, bool exact) const;
    static void Attach(const Node& parent, bool right, const Node& child) {
        parent->Child(right) = child;
        if (child) {
            child->Above = parent;
        }
    }
    /// Moves x down to the left, and its right child up into its place.
    void LeftRotate(const Node& x) { Rotate(x, false); }
    /// Moves y down to the right, and its left child up into its place.
    void RightRotate(const Node& y) { Rotate(y, true); }
    void Rotate(Node node, bool right);
    /// The parent's other child; null without a parent. The node itself may be null.
    static Node FindSibling(const Node& node, const Node& parent) {
        return parent ? parent->Child(parent->LeftChild == node) : nullptr;
    }
    /// A missing node counts as black.
    static bool NodeIsBlack(const Node& node) { return !node || node->IsBlack(); }
    void FixAfterRemove(Node node, Node parent);
    /// Puts the substitute, which may be null, in the node's place, and mends the colours.
    void RemoveNode(const Node& nodeToRemove, Node childSubstitute);
    void FixAfterAdd(Node node);
    static bool TravelTree(const Node& node, ITreeVisitor& visitor) {
        return !node ||
               (visitor.Visit(*node) && TravelTree(node->LeftChild, visitor) && TravelTree(node->RightChild, visitor));
    }

    Node mRoot;
    int mCount = 0;
    Less mLess;
};

template <class T, class Less> void RedBlackTree<T, Less>::Add(T item) {
    const Node node = std::make_shared<TreeNode>(std::move(item));
    if (!mRoot) {
        mRoot = node;
        ++mCount;
        return;
    }
    Node parent = mRoot;
    for (;;) {
        const int order = Compare(node->Item, parent->Item);
        if (order == 0) {
            ThrowInternalException();
        }
        const Node next = parent->Child(order > 0);
        if (!next) {
            Attach(parent, order > 0, node);
            break;
        }
        parent = next;
    }
    FixAfterAdd(node);
    ++mCount;
}

template <class T, class Less> void RedBlackTree<T, Less>::Remove(const T& item) {
    const Node node = Find(item);
    if (!node) {
        throw NotFoundError();
    }
    if (!node->LeftChild || !node->RightChild) {
        RemoveNode(node, node->LeftChild ? node->LeftChild : node->RightChild);
    } else {
        // The node keeps its place with its predecessor's item, and the predecessor's node leaves the tree.
        const Node predecessor = FindRightmostNode(node->LeftChild);
        node->Item = predecessor->Item;
        RemoveNode(predecessor, predecessor->LeftChild);
    }
    --mCount;
}

template <class T, class Less> auto RedBlackTree<T, Less>::FindNode(const T& item, bool exact) const -> Node {
    if (!mRoot) {
        return nullptr;
    }
    Node node = mRoot;
    for (;;) {
        const int order = Compare(item, node->Item);
        if (order == 0) {
            return node;
        }
        const Node next = node->Child(order > 0);
        if (!next) {
            break;
        }
        node = next;
    }
    if (exact) {
        return nullptr;
    }
    return Compare(item, node->Item) < 0 ? node : Next(node);
}

template <class T, class Less> auto RedBlackTree<T, Less>::Next(Node node) -> Node {
    if (!node) {
        ThrowInternalException();
    }
    if (node->RightChild) {
        return FindLeftmostNode(node->RightChild);
    }
    while (node->IsRightChild()) {
        node = node->Parent();
    }
    return node->Parent();
}

template <class T, class Less> bool RedBlackTree<T, Less>::IsValid() const {
    CountVisitor counter;
    TravelTree(counter);
    if (counter.Count != mCount || (mRoot && mRoot->Parent())) {
        return false;
    }
    ValidatorVisitor validator;
    return TravelTree(validator);
}

template <class T, class Less> bool RedBlackTree<T, Less>::ValidatorVisitor::Visit(const TreeNode& node) {
    for (const Node& child : {node.LeftChild, node.RightChild}) {
        if (child && child->Parent().get() != &node) {
            return false;
        }
    }
    const Node parent = node.Parent();
    if (node.IsRed() && parent && parent->IsRed()) {
        return false;
    }
    if (node.LeftChild && node.RightChild) {
        return true;
    }
    int blackHeight = node.IsBlack() ? 1 : 0;
    for (Node above = parent; above; above = above->Parent()) {
        blackHeight += above->IsBlack() ? 1 : 0;
    }
    if (mBlackHeight < 0) {
        mBlackHeight = blackHeight;
    }
    return blackHeight == mBlackHeight;
}

template <class T, class Less> void RedBlackTree<T, Less>::Rotate(Node node, bool right) {
    const Node risen = node->Child(!right);
    if (!risen) {
        ThrowInternalException();
    }
    if (const Node parent = node->Parent()) {
        Attach(parent, node->IsRightChild(), risen);
    } else {
        mRoot = risen;
        risen->Above.reset();
    }
    Attach(node, !right, risen->Child(right));
    Attach(risen, right, node);
}

template <class T, class Less> void RedBlackTree<T, Less>::RemoveNode(const Node& nodeToRemove, Node childSubstitute) {
    const Node parent = nodeToRemove->Parent();
    if (parent) {
        Attach(parent, nodeToRemove->IsRightChild(), childSubstitute);
    } else if (nodeToRemove != mRoot) {
        ThrowInternalException();
    } else if ((mRoot = childSubstitute)) {
        mRoot->Above.reset();
    }
    // The node leaves the tree whole: a caller that kept it finds it alone.
    nodeToRemove->Above.reset();
    nodeToRemove->Child(nodeToRemove->RightChild == childSubstitute).reset();
    if (!nodeToRemove->IsBlack()) {
        return;
    }
    if (childSubstitute && childSubstitute->IsRed()) {
        childSubstitute->Color = NodeColor::Black;
    } else {
        FixAfterRemove(childSubstitute, parent);
    }
}

template <class T, class Less> void RedBlackTree<T, Less>::FixAfterAdd(Node node) {
    for (Node parent = node->Parent(); parent && parent->IsRed(); parent = node->Parent()) {
        if (parent == mRoot) {
            parent->Color = NodeColor::Black;
            return;
        }
        const Node uncle = node->Uncle();
        const Node grandParent = node->GrandParent();
        if (uncle && uncle->IsRed()) {
            parent->Color = uncle->Color = NodeColor::Black;
            grandParent->Color = NodeColor::Red;
            node = grandParent;
            continue;
        }
        if (node->IsRightChild() && parent->IsLeftChild()) {
            node = parent;
            LeftRotate(node);
        } else if (node->IsLeftChild() && parent->IsRightChild()) {
            node = parent;
            RightRotate(node);
        }
        if (node->IsLeftChild() != node->Parent()->IsLeftChild()) {
            ThrowInternalException();
        }
        if (node->IsLeftChild()) {
            RightRotate(grandParent);
        } else {
            LeftRotate(grandParent);
        }
        grandParent->Color = NodeColor::Red;
        node->Parent()->Color = NodeColor::Black;
        return;
    }
}

// The node, which may be null, has one black too few below its parent.
template <class T, class Less> void RedBlackTree<T, Less>::FixAfterRemove(Node node, Node parent) {
    while (parent) {
        Node sibling = FindSibling(node, parent);
        if (!NodeIsBlack(sibling)) {
            const bool isRight = sibling->IsRightChild();
            isRight ? LeftRotate(parent) : RightRotate(parent);
            sibling->Color = NodeColor::Black;
            parent->Color = NodeColor::Red;
            sibling = FindSibling(node, parent);
        }
        if (NodeIsBlack(sibling->LeftChild) && NodeIsBlack(sibling->RightChild)) {
            sibling->Color = NodeColor::Red;
            if (parent->IsRed()) {
                parent->Color = NodeColor::Black;
                return;
            }
            node = parent;
            parent = node->Parent();
            continue;
        }
        const bool isRight = sibling->IsRightChild();
        if (NodeIsBlack(sibling->Child(isRight))) {
            isRight ? RightRotate(sibling) : LeftRotate(sibling);
            sibling->Color = NodeColor::Red;
            sibling = sibling->Parent();
            sibling->Color = NodeColor::Black;
        }
        isRight ? LeftRotate(parent) : RightRotate(parent);
        sibling->Child(isRight)->Color = NodeColor::Black;
        sibling->Color = parent->Color;
        parent->Color = NodeColor::Black;
        return;
    }
    if (node != mRoot) {
        ThrowInternalException();
    }
}

} // namespace vx::RedBlack
