// The configurations of open hydrants: drawn with a probability each, drawn as a fixed number
// uniformly, or read from a file.
#include <algorithm>
#include <cstdlib>

#include "engine/operation/operation.h"
#include "text/c_locale.h"

namespace qx::operation {

// The constructor sets up what Next then draws from. The plan is held by reference, so it has to
// outlive this object. The generator starts from the plan's seed, so the same plan and number of
// hydrants give the same sequence again. Only an OpenCount plan fills m_order, with 0 to hydrants
// - 1, and Next goes on shuffling it from call to call.
Configurations::Configurations(const ConfigurationPlan& plan, size_t hydrants)
    : m_plan(plan), m_random(plan.seed) {
    if (plan.draw == Draw::OpenCount)
        for (size_t h = 0; h < hydrants; ++h)
            m_order.push_back(static_cast<int>(h));
    m_hydrants = hydrants;
}

void Configurations::Next(std::vector<int>& open) {
    open.clear();
    switch (m_plan.draw) {
    case Draw::Probability:
        // One draw per hydrant, in ascending node number.
        for (size_t h = 0; h < m_hydrants; ++h)
            if (m_random.Bernoulli(m_plan.probability))
                open.push_back(static_cast<int>(h));
        break;
    case Draw::OpenCount: {
        // The first openCount places of a Fisher-Yates shuffle: a uniform subset, whatever
        // order the earlier draws left.
        const size_t k =
            std::min(m_order.size(), static_cast<size_t>(std::max(0, m_plan.openCount)));
        for (size_t i = 0; i < k; ++i) {
            // j has to fall between i and the last place: with 5 hydrants and i = 2 the offset is
            // 0, 1 or 2, so j is 2, 3 or 4 and the places already chosen stay put.
            const size_t j = i + static_cast<size_t>(m_random.Below(m_order.size() - i));
            std::swap(m_order[i], m_order[j]);
        }
        open.assign(m_order.begin(), m_order.begin() + static_cast<long>(k));
        // Only the copy is sorted, so open comes out ascending as in the Probability case while
        // m_order keeps its shuffle.
        std::sort(open.begin(), open.end());
        break;
    }
    case Draw::Given:
        // Past the last given configuration open stays empty, as cleared above.
        if (m_next < m_plan.given.size())
            open = m_plan.given[m_next];
        break;
    }
    ++m_next;
}

namespace {

// The node numbers of one line, split at blanks and commas.
bool LineNodes(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    // The added blank closes the last word: without it "12,15" would yield 12 alone.
    for (const char c : line + ' ') {
        // The carriage return counts as a separator, so lines ending in CR LF read the same.
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return true;
}

bool NodeNumber(const std::string& word, int32_t& node) {
    // Nine digits at most, so the value, up to 999999999, fits an int32_t. A sign or a decimal
    // point is refused as well.
    if (word.empty() || word.size() > 9 ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    node = static_cast<int32_t>(std::strtol(word.c_str(), nullptr, 10));
    return true;
}

} // namespace

bool ParseOpenFile(const std::string& bytes, const std::string& name, const Network& network,
                   std::vector<std::vector<int>>& configurations, std::string& error) {
    configurations.clear();
    std::vector<std::string> words;
    size_t at = 0;
    for (int line = 1; at < bytes.size(); ++line) {
        // Without a further line break find gives npos, which min turns into the end of the bytes.
        // "3 5\n\n7\n" gives three configurations, the second with none open: after the last break
        // at equals the size and the loop ends.
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        LineNodes(bytes.substr(at, end - at), words);
        at = end + 1;
        std::vector<int> open;
        for (const std::string& word : words) {
            int32_t node = 0;
            const auto fail = [&](const std::string& why) {
                error = FormatC("%s line %d: ", name.c_str(), line) + why;
                configurations.clear();
                return false;
            };
            if (!NodeNumber(word, node))
                return fail(FormatC("\"%s\" is not a node number", word.c_str()));
            // The configuration holds indexes into the hydrants, not node numbers, so the
            // network's hydrants have to be in place before this file is read.
            const int h = network.HydrantOf(node);
            if (h < 0)
                return fail(
                    FormatC("node %d is no hydrant (a node with a discharge above 0)", node));
            if (std::find(open.begin(), open.end(), h) != open.end())
                return fail(FormatC("node %d is named twice", node));
            open.push_back(h);
        }
        std::sort(open.begin(), open.end());
        configurations.push_back(std::move(open));
    }
    return true;
}

} // namespace qx::operation
