#pragma once

// Writing and reading records, and lists and maps of them. For source files only: a use instantiates the tables of
// the record and of every record inside it, which must be complete types there. Messages have their tables compiled
// once, so they need nothing but their own header.

#include <type_traits>

#include "model/json/codec.h"
#include "model/json/fields.h"

namespace model {
namespace json {

template <class T>
struct Form;

template <class T>
inline constexpr Codec CodecOf{
    [](Writer& writer, const void* source) { Form<T>::Write(writer, *static_cast<const T*>(source)); },
    [](const Value& value, void* target) { Form<T>::Read(value, *static_cast<T*>(target)); }};

/// Collects what a FIELDS(...) declares, as offsets into one sample record.
class FieldTable {
public:
    explicit FieldTable(const void* sample) : _sample(sample) {}

    template <class... Entries>
    void Declare(const char* names, Entries&&... entries) {
        Append(names, {Describe(entries)...});
    }

    template <class T>
    Fields Stored(const char* key, T& member) const {
        return One(key, &member, CodecOf<T>);
    }
    template <class T>
    Fields WriteOnly(const char* key, T& member) const {
        static constexpr Codec codec{CodecOf<T>.Write, nullptr};
        return One(key, &member, codec);
    }
    template <class Owner, class Get>
    Fields Property(const char* key, Owner& owner, Get) const {
        static constexpr Codec codec{WriteProperty<Owner, Get>, nullptr};
        return One(key, &owner, codec);
    }
    template <class Owner, class Get, class Set>
    Fields Property(const char* key, Owner& owner, Get, Set) const {
        static constexpr Codec codec{WriteProperty<Owner, Get>, ReadProperty<Owner, Get, Set>};
        return One(key, &owner, codec);
    }
    template <class Base>
    Fields Inherited(Base& base) const {
        FieldTable table(_sample);
        base.DeclareFields(table);
        return table.Take();
    }

    Fields Take() { return std::move(_fields); }

private:
    /// A plain member, or the fields that one of the other forms has described.
    struct Entry {
        const void* Member;
        const Codec* Form;
        const Fields* Described;
    };

    template <class T>
    static Entry Describe(T& member) {
        return {&member, &CodecOf<T>, nullptr};
    }
    static Entry Describe(Fields& fields) { return {nullptr, nullptr, &fields}; }

    template <class Owner, class Get>
    using PropertyType = std::remove_cvref_t<std::invoke_result_t<Get, Owner&>>;

    // A getter need not be const: some refresh a cache.
    template <class Owner, class Get>
    static void WriteProperty(Writer& writer, const void* owner) {
        Form<PropertyType<Owner, Get>>::Write(writer, Get{}(*static_cast<Owner*>(const_cast<void*>(owner))));
    }
    template <class Owner, class Get, class Set>
    static void ReadProperty(const Value& value, void* owner) {
        PropertyType<Owner, Get> read{};
        Form<decltype(read)>::Read(value, read);
        Set{}(*static_cast<Owner*>(owner), std::move(read));
    }

    Fields One(std::string_view key, const void* member, const Codec& codec) const;
    void Append(const char* names, std::initializer_list<Entry> entries);

    const void* _sample;
    Fields _fields;
};

template <class T>
const Fields& FieldsOf() {
    static const Fields fields = [] {
        T sample{};
        FieldTable table(&sample);
        sample.DeclareFields(table);
        return table.Take();
    }();
    return fields;
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_base_of_v<std::string, T> || std::is_same_v<T, DateTime>;

/// The JSON form of a type; of a record, unless a specialisation below says otherwise.
template <class T>
struct Form {
    static void Write(Writer& writer, const T& record) { WriteRecord(writer, FieldsOf<T>(), &record); }
    static void Read(const Value& value, T& record) { ReadRecord(value, FieldsOf<T>(), &record); }
};

/// A type whose codec is compiled once, elsewhere: a message.
template <class T>
concept Precompiled = requires {
    T::JsonCodec();
};

template <Precompiled T>
struct Form<T> {
    static void Write(Writer& writer, const T& source) { T::JsonCodec().Write(writer, &source); }
    static void Read(const Value& value, T& target) { T::JsonCodec().Read(value, &target); }
};

template <Scalar T>
struct Form<T> {
    static void Write(Writer& writer, const T& source) { json::Write(writer, source); }
    static void Read(const Value& value, T& target) { json::Read(value, target); }
};

template <class T>
requires std::is_enum_v<T>
struct Form<T> {
    static void Write(Writer& writer, T source) { json::Write(writer, static_cast<int32_t>(source)); }
    static void Read(const Value& value, T& target) {
        int32_t number = 0;
        json::Read(value, number);
        target = static_cast<T>(number);
    }
};

template <class T>
struct Form<Shared<T>> {
    static void Write(Writer& writer, const Shared<T>& record) {
        record ? Form<T>::Write(writer, *record) : WriteRaw(writer, "null");
    }
    static void Read(const Value& value, Shared<T>& record) {
        record = IsNull(value) ? nullptr : Make<T>();
        if (record) Form<T>::Read(value, *record);
    }
};

template <class T>
struct Form<List<T>> {
    static void Write(Writer& writer, const List<T>& list) {
        if (list.empty()) return WriteRaw(writer, list.IsNull() ? "null" : "[]");
        const char* separator = "[";
        for (const T& item : list) {
            WriteRaw(writer, {std::exchange(separator, ","), 1});
            Form<T>::Write(writer, item);
        }
        WriteRaw(writer, "]");
    }
    static void Read(const Value& value, List<T>& list) {
        if (IsNull(value)) {
            list = nullptr;
            return;
        }
        if (list.IsNull()) list.Clear();
        ReadItems(value, &list, [](const Value& item, void* target) {
            T read{};
            Form<T>::Read(item, read);
            static_cast<List<T>*>(target)->push_back(std::move(read));
        });
    }
};

template <class T>
struct Form<Map<T>> {
    static void Write(Writer& writer, const Map<T>& map) {
        if (map.empty()) return WriteRaw(writer, map.IsNull() ? "null" : "{}");
        const char* separator = "{";
        for (const auto& [key, item] : map) {
            WriteRaw(writer, {std::exchange(separator, ","), 1});
            json::Write(writer, key);
            WriteRaw(writer, ":");
            Form<T>::Write(writer, item);
        }
        WriteRaw(writer, "}");
    }
    static void Read(const Value& value, Map<T>& map) {
        if (IsNull(value)) {
            map = nullptr;
            return;
        }
        if (map.IsNull()) map.Clear();
        ReadEntries(value, &map, [](std::string_view key, const Value& item, void* target) {
            T read{};
            Form<T>::Read(item, read);
            (*static_cast<Map<T>*>(target))[key] = std::move(read);
        });
    }
};

}  // namespace json

template <class T>
std::string ToJson(const T& value) {
    return json::WriteText(json::CodecOf<T>, &value);
}

/// Throws JsonError. `FromJson<Card>` gives a plain record, `FromJson<Shared<Card>>` a shared one or null.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    json::ReadText(text, json::CodecOf<T>, &value);
    return value;
}

/// A copy that shares nothing with the original, as a peer would receive it: what is off the wire is left behind.
template <class T>
T DeepClone(const T& value) {
    return FromJson<T>(ToJson(value));
}

/// The text form of a List or Map in a column or a text twin: a null one is written as an empty one.
template <class Container>
std::string ToBlob(const Container& container) {
    return container.IsNull() ? ToJson(Container::Empty()) : ToJson(container);
}

/// The text form of a record: a null one is written as a new one.
template <class T>
std::string ToBlob(const Shared<T>& record) {
    return ToJson(record ? record : Make<T>());
}

/// Reads a text form back; an empty text gives null.
template <class T>
T FromBlob(std::string_view text) {
    return text.empty() ? T{} : FromJson<T>(text);
}

}  // namespace model
