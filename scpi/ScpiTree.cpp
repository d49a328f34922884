/*
 * Turns manual-style patterns into node lists as commands are added, and resolves a parsed header
 * against them. Resolve first tries the commands whose leading nodes equal the message's current
 * path, then every command from the root. TMatcher walks nodes and header together, backtracking
 * over optional nodes and recording each node's suffix. The first command in Add order that
 * matches wins. PathAfter derives the path from which the next header of the same message is
 * resolved.
 */
#include "scpi/ScpiTree.h"

#include <stdexcept>

#include "scpi/ScpiError.h"
#include "scpi/ScpiText.h"

namespace {

// Highest suffix per slot, indexed by kChannelSlot and kStepSlot: channels 1 to 2, keying steps 1
// to 4. The lowest is always 1.
constexpr int kSuffixMax[TScpiTree::kSlots] = {2, 4};

// Reads `[SOURce#:]FREQuency[:CW]` into its nodes.
std::vector<TScpiNode> ParsePattern(std::string_view pattern) {
    std::vector<TScpiNode> nodes;
    bool optional = false;
    TScpiNode node;
    // Pushes the node built so far with the current bracket state. An empty name, as after ']' or
    // at a ':' right after it, pushes nothing.
    auto finish = [&] {
        if (node.longName.empty()) return;
        node.optional = optional;
        nodes.push_back(node);
        node = TScpiNode();
    };
    // Example: "[SOURce#:]FREQuency[:CW]" gives SOURCE (short SOUR, optional, channel slot),
    // FREQUENCY (short FREQ) and CW (short CW, optional).
    for (char c : pattern) {
        if (c == '[') {
            finish();
            optional = true;
        } else if (c == ']') {
            finish();
            optional = false;
        } else if (c == ':') {
            finish();
        } else if (c == '#') {
            node.suffixSlot = TScpiTree::kChannelSlot;
        } else if (c == '&') {
            node.suffixSlot = TScpiTree::kStepSlot;
        } else {
            // The long name takes every letter in upper case; the short name takes only the
            // letters written in upper case. '#' and '&' add no letter.
            node.longName += ScpiUpper(std::string_view(&c, 1));
            if (c >= 'A' && c <= 'Z') node.shortName += c;
        }
    }
    finish();
    // An empty pattern is an error in registering commands, not a client's error, so it throws
    // logic_error and not TScpiError.
    if (nodes.empty()) throw std::logic_error("empty SCPI pattern");
    return nodes;
}

// Matches header mnemonics against a command's nodes from the given
// positions, skipping optional nodes where that helps.
class TMatcher {
  public:
    TMatcher(const std::vector<TScpiNode>& nodes, const std::vector<TScpiMnemonic>& header)
        : nodes_(nodes), header_(header) {}

    // Returns true only when nodes and header run out together. At each node it first tries to
    // consume the header mnemonic; if that fails and the node is optional, it skips the node with
    // suffix 1 and written false. The path grows and shrinks with each attempt, so on success it
    // holds one entry per node.
    bool Match(std::size_t n, std::size_t h, std::vector<TScpiPathNode>& path) {
        if (n == nodes_.size()) return h == header_.size();
        const TScpiNode& node = nodes_[n];
        if (h < header_.size()) {
            const TScpiMnemonic& m = header_[h];
            if (m.name == node.longName || m.name == node.shortName) {
                // A negative suffix means none was written and counts as 1. A written suffix is
                // allowed only on a node that takes one, and it must lie within its slot's range.
                const int suffix = m.suffix < 0 ? 1 : m.suffix;
                const bool allowed = m.suffix < 0 || node.suffixSlot >= 0;
                const bool inRange =
                    node.suffixSlot < 0 || (suffix >= 1 && suffix <= kSuffixMax[node.suffixSlot]);
                // Remembered so that Resolve reports -114 instead of -113 when, for example, SOUR3
                // matches a node by name but its suffix is out of range.
                if (allowed && !inRange) suffixOutOfRange = true;
                if (allowed && inRange) {
                    path.push_back({node.longName, suffix, true});
                    if (Match(n + 1, h + 1, path)) return true;
                    path.pop_back();
                }
            }
        }
        if (!node.optional) return false;
        path.push_back({node.longName, 1, false});
        if (Match(n + 1, h, path)) return true;
        path.pop_back();
        return false;
    }

    bool suffixOutOfRange = false;

  private:
    const std::vector<TScpiNode>& nodes_;
    const std::vector<TScpiMnemonic>& header_;
};

}  // namespace

void TScpiTree::Add(std::string_view pattern, std::function<void(TScpiCall&)> set,
                    std::function<std::string(TScpiCall&)> query,
                    std::vector<std::string> properties) {
    commands_.push_back(
        {ParsePattern(pattern), std::move(set), std::move(query), std::move(properties)});
}

TScpiTree::TMatch TScpiTree::Resolve(const std::vector<TScpiMnemonic>& header,
                                     const std::vector<TScpiPathNode>& current) const {
    bool suffixOutOfRange = false;
    auto find = [&](const std::vector<TScpiPathNode>& start, TMatch& match) {
        for (const auto& command : commands_) {
            // A command must go deeper than the start path, and its leading nodes must match that
            // path by long name only. So the suffixes already in the current path carry over
            // unchanged.
            if (command.nodes.size() <= start.size()) continue;
            bool prefix = true;
            for (std::size_t i = 0; i < start.size() && prefix; ++i)
                prefix = command.nodes[i].longName == start[i].longName;
            if (!prefix) continue;
            TMatcher matcher(command.nodes, header);
            std::vector<TScpiPathNode> path = start;
            // Matching resumes after the start nodes, with the path pre-filled from them.
            if (matcher.Match(start.size(), 0, path)) {
                match.command = &command;
                match.path = std::move(path);
                return true;
            }
            suffixOutOfRange = suffixOutOfRange || matcher.suffixOutOfRange;
        }
        return false;
    };
    TMatch match;
    // The current path is tried only when it is non-empty, and the root only when that fails.
    // Out-of-range suffixes seen in either attempt decide the error code.
    if (!(!current.empty() && find(current, match)) && !find({}, match)) {
        if (suffixOutOfRange) throw TScpiError{seHeaderSuffixOutOfRange, {}};
        throw TScpiError{seUndefinedHeader, {}};
    }
    // Slots the match never fills keep 1; if two nodes shared a slot, the later one would set it.
    for (std::size_t i = 0; i < match.path.size(); ++i) {
        const int slot = match.command->nodes[i].suffixSlot;
        if (slot >= 0) match.suffixes[slot] = match.path[i].suffix;
    }
    return match;
}

// Example: FREQ matched to "[SOURce#:]FREQuency[:CW]" gives SOURCE (left out), FREQUENCY and CW
// (left out). CW and then FREQUENCY are dropped, leaving SOURCE, so a following POW is looked up
// under it first.
std::vector<TScpiPathNode> TScpiTree::PathAfter(const TMatch& match) {
    std::vector<TScpiPathNode> path = match.path;
    while (!path.empty() && !path.back().written) path.pop_back();
    if (!path.empty()) path.pop_back();
    return path;
}
