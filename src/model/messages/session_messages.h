#pragma once

#include "model/messages/message.h"

namespace model {

/// The server's error text, shown as it came.
struct ErrorModel : Message<ErrorModel> {
    String Message;

    FIELDS(Message)
};

/// Every server's first message.
struct ConnectionStateModel : Message<ConnectionStateModel> {
    bool IsConnected = false;

    FIELDS(IsConnected)
};

/// A player's bug report.
struct BugEncounteredModel : Message<BugEncounteredModel> {
    String PlayerId;
    String Message;
    List<String> StackTrace;  // recent log lines, oldest first
    int64_t GameId = 0;       // 0 outside a battle

    FIELDS(PlayerId, Message, StackTrace, GameId)
};

namespace LoginModels {
/// The sign-in at the login server.
struct LoginModel : Message<LoginModel> {
    String Auth;
    int32_t LoginType = 0;  // 1 guest, 2 the phone's game sign-in, 3 Apple sign-in
    bool Success = false;
    bool NewPlayer = false;
    String Token;
    int32_t VersionCode = 0;
    bool Update = false;  // the client must be updated; holds over Success
    ErrorType Error{};

    FIELDS(Auth, LoginType, Success, NewPlayer, Token, VersionCode, Update, Error)
};
}  // namespace LoginModels

namespace IdleModels {
/// The opening message at the main server.
struct LoginModel : Message<LoginModel> {
    String LoginId;  // the token of the sign-in reply

    FIELDS(LoginId)
};
}  // namespace IdleModels

/// Between servers only.
struct TokenConvertModel : Message<TokenConvertModel> {
    String Token;
    String PlayerId;
    bool Success = false;

    FIELDS(Token, PlayerId, Success)
};

/// Asks whether the client and its cached tables are current.
struct VersionCheckModel : Message<VersionCheckModel> {
    int32_t ClientBuildVersionCode = 0;
    String ClientBigDataVersion;  // empty when nothing is cached
    bool IsUpdateClient = false;
    bool IsUpdateBigData = false;  // the five table messages follow
    int32_t ServerBuildVersionCode = 0;

    FIELDS(ClientBuildVersionCode, ClientBigDataVersion, IsUpdateClient, IsUpdateBigData, ServerBuildVersionCode)
};

/// The card table.
struct BigDataCardModel : Message<BigDataCardModel> {
    model::List<Shared<Card>> List;
    String Version;

    FIELDS(List, Version)
};

/// The equipment table.
struct BigDataEquipModel : Message<BigDataEquipModel> {
    model::List<Shared<Equipment>> List;
    String Version;

    FIELDS(List, Version)
};

/// The hero and costume tables.
struct BigDataHeroModel : Message<BigDataHeroModel> {
    model::List<Shared<Hero>> List;
    model::List<Shared<Costume>> CostumeList;
    String Version;

    FIELDS(List, CostumeList, Version)
};

/// The opponents of the story.
struct BigDataNpcModel : Message<BigDataNpcModel> {
    model::List<Shared<Player>> List;
    String Version;

    FIELDS(List, Version)
};

/// The quest table.
struct BigDataQuestModel : Message<BigDataQuestModel> {
    model::List<Shared<Quest>> List;
    String Version;

    FIELDS(List, Version)
};

/// Records a completed tutorial step.
struct TutorialSaveModel : Message<TutorialSaveModel> {
    String PlayerId;
    String Key;

    FIELDS(PlayerId, Key)
};

/// Records a watched cutscene.
struct CutsceneSaveModel : Message<CutsceneSaveModel> {
    String PlayerId;
    String Key;

    FIELDS(PlayerId, Key)
};

/// The whole account; as a request, asks for it again.
struct ResumePlayerProgressModel : Message<ResumePlayerProgressModel> {
    bool NewPlayer = false;
    Shared<model::Player> Player;
    bool FirstLoad = false;
    int32_t BannerType = 0;
    List<int32_t> BannerHeroes;  // heroes whose chance the premium pack doubles
    String BannerIcon;
    bool SeasonalEventActive = false;

    FIELDS(NewPlayer, Player, FirstLoad, BannerType, BannerHeroes, BannerIcon, SeasonalEventActive)
};

/// Gives the player a new name.
struct ChangeUsernameModel : Message<ChangeUsernameModel> {
    String PlayerId;
    String NewName;
    bool IsSuccessfull = false;

    FIELDS(PlayerId, NewName, IsSuccessfull)
};

/// Obsolete: the player's balances.
struct CurrencyStatusModel : Message<CurrencyStatusModel> {
    String PlayerId;
    int32_t Gold = 0;
    int32_t Diamonds = 0;
    int32_t Stamina = 0;

    FIELDS(PlayerId, Gold, Diamonds, Stamina)
};

/// The player has gained a level.
struct LevelUpModel : Message<LevelUpModel> {};

/// Drops the player's queued messages once they have been replayed.
struct ClearPlayerEventsModel : Message<ClearPlayerEventsModel> {
    String PlayerId;

    FIELDS(PlayerId)
};

/// Links the account to a sign-in service.
struct LinkAccountModel : Message<LinkAccountModel> {
    int32_t AccountType = 0;  // 2 the phone's game sign-in, 3 Apple sign-in
    String DeviceId;
    String LinkAccountAuth;
    bool Overwrite = false;
    int32_t ReturnCode = 0;  // 200 linked, 400 refused, 500 server error, 1011 linked to another account

    FIELDS(AccountType, DeviceId, LinkAccountAuth, Overwrite, ReturnCode)
};

}  // namespace model
