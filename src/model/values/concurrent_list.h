#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "model/values/list.h"

namespace model {

/// A list that several threads may use at once. Each item has a key; keys increase and are never reused.
/// Searches walk a snapshot in key order, so a predicate may change the list. "None" is a default item.
template <class T>
class ConcurrentList {
public:
    ConcurrentList() = default;
    explicit ConcurrentList(const std::vector<T>& items) {
        for (const T& item : items) Add(item);
    }
    ConcurrentList(const ConcurrentList& other) { *this = other; }
    ConcurrentList& operator=(const ConcurrentList& other) {
        if (this == &other) return *this;
        const std::scoped_lock lock(_mutex, other._mutex);
        _entries = other._entries;
        _index = other._index;
        return *this;
    }

    /// Returns the item's key.
    int32_t Add(T item) {
        const std::lock_guard lock(_mutex);
        _entries.push_back({_index, std::move(item)});
        return _index++;
    }
    void RemoveKey(int32_t key) {
        RemoveFirst([key](const Entry& entry) { return entry.Key == key; });
    }
    void Remove(const T& item) {
        RemoveFirst([&item](const Entry& entry) { return entry.Item == item; });
    }
    void Clear() {
        const std::lock_guard lock(_mutex);
        _entries.clear();
    }

    int32_t Count() const {
        const std::lock_guard lock(_mutex);
        return static_cast<int32_t>(_entries.size());
    }
    /// The item at that position of the walk, which is not its key.
    T Get(int32_t position) const {
        const std::lock_guard lock(_mutex);
        return position >= 0 && static_cast<size_t>(position) < _entries.size() ? _entries[position].Item : T{};
    }
    /// A snapshot of the items, never null.
    List<T> Values() const {
        const std::lock_guard lock(_mutex);
        auto values = List<T>::Empty();
        for (const Entry& entry : _entries) values.push_back(entry.Item);
        return values;
    }

    template <class Predicate>
    T First(Predicate matches) const {
        return Values().Find(matches);
    }
    template <class Predicate>
    T FirstOrDefault(Predicate matches) const {
        return First(matches);
    }
    template <class Predicate>
    List<T> Where(Predicate matches) const {
        return Values().Where(matches);
    }

private:
    struct Entry {
        int32_t Key;
        T Item;
    };

    template <class Predicate>
    void RemoveFirst(Predicate matches) {
        const std::lock_guard lock(_mutex);
        const auto found = std::find_if(_entries.begin(), _entries.end(), matches);
        if (found != _entries.end()) _entries.erase(found);
    }

    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    int32_t _index = 0;
};

}  // namespace model
