#pragma once

#include "core/prelude.h"

namespace game {

class GameManager;
class MainScreenManager;

/// The peer that a message came from; none when a held message is replayed.
using Sender = std::optional<TNetPeer>;

/// Handles the messages of one type. A scene's manager makes one object of the class and keeps it.
class IEventFactory {
public:
    virtual ~IEventFactory() = default;
    virtual void Construct(const BaseModel2& baseObj, const Sender& peer, MainScreenManager& manager) = 0;
    virtual void Construct(const BaseModel2& baseObj, const Sender& peer, GameManager& manager) = 0;
};

[[noreturn]] void ThrowNotImplemented(ModelType type, std::string_view scene);

/// The usual handler: it is given the parsed message, and refuses it in a scene whose entry it does not override.
template <class Message>
class ReplyEvent : public IEventFactory {
public:
    using Model = Message;

    void Construct(const BaseModel2& baseObj, const Sender& peer, MainScreenManager& manager) final {
        OnHome(baseObj.GetJsonObject<Model>(), peer, manager);
    }
    void Construct(const BaseModel2& baseObj, const Sender& peer, GameManager& manager) final {
        OnBattle(baseObj.GetJsonObject<Model>(), peer, manager);
    }

private:
    virtual void OnHome(const Model&, const Sender&, MainScreenManager&) {
        ThrowNotImplemented(Model::ModelType, "home");
    }
    virtual void OnBattle(const Model&, const Sender&, GameManager&) {
        ThrowNotImplemented(Model::ModelType, "battle");
    }
};

/// A handler for a message that the home scene accepts and has no use for.
template <class Message>
class IgnoredAtHomeEvent : public ReplyEvent<Message> {
    void OnHome(const Message&, const Sender&, MainScreenManager&) override {}
};

/// The same in both scenes.
template <class Message>
class IgnoredEvent : public IgnoredAtHomeEvent<Message> {
    void OnBattle(const Message&, const Sender&, GameManager&) override {}
};

/// Which class handles each type of message.
class ReplyHandlers : public Service {
public:
    template <class... Events>
    void Add() {
        (AddMaker(Events::Model::ModelType, []() -> IEventFactory* { return new Events; }), ...);
    }

    /// Names the `Register...` function that adds the next classes, for the message about a type added twice.
    void SetRegistering(std::string_view function) { _registering = function; }

    bool Has(ModelType type) const { return _makers.contains(type); }
    /// Throws for a type that has no class.
    std::unique_ptr<IEventFactory> Make(ModelType type) const;

private:
    using Maker = IEventFactory* (*)();
    struct Registered {
        Maker Make;
        std::string By;
    };

    void AddMaker(ModelType type, Maker maker);

    std::map<ModelType, Registered> _makers;
    std::string _registering;
};

}  // namespace game
