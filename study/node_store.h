// The nodes of a network by number, kept flat: the records side by side in the order they
// were first stored, and an array by node number that gives each one's place, so that a
// lookup is two array reads whatever the network's size. Numbers outside the array's reach
// (negative ones, or ones far above any network's node count, which only a faulty table
// holds until its check refuses it) find their place through a small map instead.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qx {

template <typename Record> class NodeStore {
public:
    using value_type = std::pair<const int32_t, Record>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    NodeStore() = default;
    // As a map takes them: a number given twice keeps its first record.
    NodeStore(std::initializer_list<value_type> records) {
        reserve(records.size());
        for (const value_type& r : records)
            if (Place(r.first) < 0)
                Append(r.first, r.second);
    }
    NodeStore(const NodeStore& other) = default;
    NodeStore(NodeStore&&) noexcept = default;
    NodeStore& operator=(NodeStore&&) noexcept = default;
    // The records' numbers are constant, so the copy is made record by record.
    NodeStore& operator=(const NodeStore& other) {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const value_type& r : other)
                Append(r.first, r.second);
        }
        return *this;
    }

    iterator begin() { return m_records.begin(); }
    iterator end() { return m_records.end(); }
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    void clear() {
        m_records.clear();
        m_place.clear();
        m_far.clear();
    }
    void reserve(size_t records) { m_records.reserve(records); }

    iterator find(int32_t number) {
        const int32_t place = Place(number);
        return place < 0 ? end() : begin() + place;
    }
    const_iterator find(int32_t number) const {
        const int32_t place = Place(number);
        return place < 0 ? end() : begin() + place;
    }
    size_t count(int32_t number) const { return Place(number) < 0 ? 0 : 1; }

    const Record& at(int32_t number) const {
        const int32_t place = Place(number);
        if (place < 0)
            throw std::out_of_range("NodeStore::at: no such node");
        return m_records[static_cast<size_t>(place)].second;
    }
    Record& at(int32_t number) { return const_cast<Record&>(std::as_const(*this).at(number)); }

    // The node's record, a zero one stored first for a node that has none. Storing a node
    // moves the records: a reference taken before does not outlive it.
    Record& operator[](int32_t number) {
        const int32_t place = Place(number);
        if (place >= 0)
            return m_records[static_cast<size_t>(place)].second;
        return Append(number, Record{});
    }

private:
    // Numbers below this have their place in the array by number.
    static constexpr int32_t kNear = 1 << 22;

    static bool Near(int32_t number) { return number >= 0 && number < kNear; }

    // The record's index, or -1.
    int32_t Place(int32_t number) const {
        if (Near(number)) {
            const size_t n = static_cast<size_t>(number);
            return n < m_place.size() ? m_place[n] - 1 : -1;
        }
        const auto far = m_far.find(number);
        return far == m_far.end() ? -1 : far->second;
    }

    Record& Append(int32_t number, const Record& record) {
        const int32_t place = static_cast<int32_t>(m_records.size());
        if (Near(number)) {
            const size_t n = static_cast<size_t>(number);
            if (n >= m_place.size())
                m_place.resize(std::clamp(2 * m_place.size(), n + 1, size_t{kNear}), 0);
            m_place[n] = place + 1;
        } else {
            m_far.emplace(number, place);
        }
        return m_records.emplace_back(number, record).second;
    }

    std::vector<value_type> m_records;
    std::vector<int32_t> m_place;               // by number: the record's index + 1; 0: none
    std::unordered_map<int32_t, int32_t> m_far; // the index of a number outside the array
};

} // namespace qx
