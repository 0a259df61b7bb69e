#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace model {

/// A vector that may be null, as it is until something is added or assigned. A null list reads as an empty one;
/// `List<T>::Empty()` is an empty one that is not null. Indexing is checked. A copy is a new list of the same items.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    List() = default;
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) : Vector(items), _created(true) {}
    List(Vector items) : Vector(std::move(items)), _created(true) {}

    static List Empty() { return List(Vector()); }

    bool IsNull() const { return !_created && this->empty(); }
    int32_t Count() const { return static_cast<int32_t>(this->size()); }

    decltype(auto) operator[](size_t index) { return this->at(index); }
    decltype(auto) operator[](size_t index) const { return this->at(index); }
    decltype(auto) front() { return this->at(0); }
    decltype(auto) front() const { return this->at(0); }
    decltype(auto) back() { return this->at(this->size() - 1); }
    decltype(auto) back() const { return this->at(this->size() - 1); }

    void Add(T item) {
        _created = true;
        this->push_back(std::move(item));
    }
    void AddRange(Vector items) {
        _created = true;
        for (auto& item : items) this->push_back(std::move(item));
    }
    void Clear() { *this = Empty(); }

    /// Removes the first item equal to this one, and says whether there was one.
    bool Remove(const T& item) {
        const auto found = std::find(this->begin(), this->end(), item);
        if (found == this->end()) return false;
        _created = true;
        this->erase(found);
        return true;
    }
    template <class Predicate>
    int32_t RemoveAll(Predicate matches) {
        _created = !IsNull();
        return static_cast<int32_t>(std::erase_if(static_cast<Vector&>(*this), matches));
    }

    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }
    template <class Predicate>
    bool Any(Predicate matches) const {
        for (const T& item : *this)
            if (matches(item)) return true;
        return false;
    }
    /// The first match, or a default item (a null record) when there is none.
    template <class Predicate>
    T Find(Predicate matches) const {
        for (const T& item : *this)
            if (matches(item)) return item;
        return T{};
    }
    template <class Predicate>
    List Where(Predicate matches) const {
        List found = Empty();
        for (const T& item : *this)
            if (matches(item)) found.push_back(item);
        return found;
    }

private:
    bool _created = false;
};

}  // namespace model
