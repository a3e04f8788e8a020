/*
 * Keeps one list of nodes per channel and pushes each value straight through to them. The SetData
 * overloads share Deliver, which passes the value on in its own type so that the node's matching
 * overload does the conversion.
 */
#include "ui/output/OutputManager.h"

#include "ui/output/OutputNode.h"

#include <algorithm>

namespace vx {

void OutputManager::RegisterOutputNode(OutputNode& node) {
    // There are 21 lists, for channels 0 to 20; a node on a later channel is not registered.
    if (size_t(node.channel) >= mOutputNodes.size()) {
        return;
    }
    auto& nodes = mOutputNodes[size_t(node.channel)];
    // A node registered twice would receive each value twice.
    if (std::find(nodes.begin(), nodes.end(), &node) == nodes.end()) {
        nodes.emplace_back(node);
    }
}

template <class... Value> void OutputManager::Deliver(EOutputChannel channel, const Value&... value) {
    if (size_t(channel) >= mOutputNodes.size()) {
        return;
    }
    // Nodes register on their first frame, never inside a setter, so the list stays as it is.
    for (const Ref<OutputNode>& node : mOutputNodes[size_t(channel)]) {
        // Nothing is ever removed from the lists, so empty references are skipped here.
        if (node && node->IsEnabled()) {
            node->SetData(value...);
        }
    }
}

void OutputManager::SetData(EOutputChannel channel, float value) { Deliver(channel, value); }
void OutputManager::SetData(EOutputChannel channel, int value) { Deliver(channel, value); }
void OutputManager::SetData(EOutputChannel channel, bool value) { Deliver(channel, value); }
void OutputManager::SetData(EOutputChannel channel, const std::string& value) { Deliver(channel, value); }
void OutputManager::SetData(EOutputChannel channel) { Deliver(channel); }

} // namespace vx
