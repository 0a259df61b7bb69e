#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace model {

/// A map keyed by text that keeps insertion order and may be null, as it is until something is set or assigned.
/// A null map reads as an empty one; `Map<T>::Empty()` is an empty one that is not null.
template <class T>
class Map {
public:
    using Entry = std::pair<std::string, T>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Map() = default;
    Map(std::nullptr_t) {}
    Map(std::initializer_list<Entry> entries) : _created(true) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    static Map Empty() { return Map(std::initializer_list<Entry>()); }

    bool IsNull() const { return !_created; }
    int32_t Count() const { return static_cast<int32_t>(size()); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const T* Find(std::string_view key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    /// The value under the key, or the fallback when it is absent.
    T Get(std::string_view key, T fallback = T{}) const {
        const T* value = Find(key);
        return value ? *value : fallback;
    }

    /// The value under the key, added with its default when absent. The reference lasts until the next change.
    T& operator[](std::string_view key) {
        _created = true;
        const auto [position, added] = _positions.try_emplace(std::string(key), _entries.size());
        if (added) _entries.emplace_back(position->first, T{});
        return _entries[position->second].second;
    }
    bool Remove(std::string_view key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;
        const size_t removed = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [name, position] : _positions)
            if (position > removed) --position;
        return true;
    }
    void Clear() { *this = Empty(); }

    bool operator==(const Map& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    std::map<std::string, size_t, std::less<>> _positions;
    bool _created = false;
};

}  // namespace model
