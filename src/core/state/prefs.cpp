/*
 * Reads and writes typed settings by key in the world's `Settings` service, choosing the store's
 * int, float or string call at compile time.
 */
#include "core/state/prefs.h"

#include "core/prelude.h"
#include "engine/platform/settings.h"

namespace game {

template <class T>
T Pref<T>::Get() const {
    const auto& store = World::Get<Settings>();
    if constexpr (std::is_same_v<T, bool>) {
        return store.GetInt(Key, Default) == 1;
    } else if constexpr (std::is_same_v<T, int>) {
        return store.GetInt(Key, Default);
    } else if constexpr (std::is_same_v<T, float>) {
        return store.GetFloat(Key, Default);
    } else {
        return store.GetString(Key, Default);
    }
}

template <class T>
void Pref<T>::Set(T value) const {
    auto& store = World::Get<Settings>();
    // This branch takes bool too, so true is stored as 1, which is what `Get` compares with.
    if constexpr (std::is_integral_v<T>) {
        store.SetInt(Key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        store.SetFloat(Key, value);
    } else {
        store.SetString(Key, std::move(value));
    }
}

// The bodies are visible only here, so a `Pref` of a further type needs its own line to link.
template struct Pref<bool>;
template struct Pref<int>;
template struct Pref<float>;
template struct Pref<std::string>;

}  // namespace game
